/*
 * Finds a widget by walking a node tree recursively with the match test that the public look-up
 * supplies.
 */
#include "engine/ui/Helper.hpp"

#include "engine/ui/Widget.hpp"

namespace eng::ui {

namespace {
template <typename Matches> Widget* seekWidget(Node* node, const Matches& matches) {
    if (!node) {
        return nullptr;
    }
    // A node that is not a widget cannot match, but its children are still searched, so widgets
    // below plain nodes are found too.
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && matches(widget)) {
        return widget;
    }
    for (Node* child : node->getChildren()) {
        if (Widget* found = seekWidget(child, matches)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    return seekWidget(root, [&name](const Widget* widget) { return widget->getName() == name; });
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) {
    return seekWidget(root, [tag](const Widget* widget) { return widget->getTag() == tag; });
}

} // namespace eng::ui
