#pragma once

#include <string>

namespace eng {

class Node;

namespace ui {

class Widget;

// Look-up of widgets anywhere below a root, depth first in child order, the root included. The
// first match wins; null when none matches or the root is null. Borrowed.
class Helper {
public:
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);
};

} // namespace ui
} // namespace eng
