#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng::ui {

class Widget;

// Builds widget trees from our JSON layout files (the format is described in docs/ui-layout.md).
// Unknown fields are logged and ignored; a field of the wrong shape is logged and left at its
// default; a widget of an unknown type is logged and left out with its subtree; a missing
// picture is logged and draws nothing. Nothing is thrown.
class LayoutReader {
public:
    // The root widget of the layout file (resolved through FileUtils). Autoreleased; null, with a
    // logged reason, when the file is missing, not JSON, or has no usable root widget.
    static Widget* widgetFromJsonFile(const std::string& path);
    // The same from the text of a layout; `source` names it in log lines.
    static Widget* widgetFromJsonString(const std::string& text, const std::string& source);
    // The picture files (not atlas frames) the layout file names, in file order, each once; empty
    // when the file is missing or not JSON. For reading pictures ahead of the layout.
    static std::vector<std::string> picturesOf(const std::string& path);
    // The "tag" of each child of the first widget named `widgetName`, in file order (children
    // without one are passed over); empty when the file is missing or not JSON, or has no such
    // widget. For knowing ahead what a step makes from its placeholders.
    static std::vector<int> childTagsOf(const std::string& path, const std::string& widgetName);
    // The fonts and sizes the layout's texts and button titles are drawn in, each pair once, led by
    // the default font every text is made in before its own is set; empty when the layout has no
    // text or the file is missing or not JSON. For making their glyph atlases ahead.
    static std::vector<std::pair<std::string, float>> fontsOf(const std::string& path);
};

} // namespace eng::ui
