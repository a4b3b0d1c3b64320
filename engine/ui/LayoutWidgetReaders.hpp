#pragma once

#include "engine/ui/LayoutFields.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace eng::ui::detail {

// A fresh widget of a layout type name ("Panel", "Button", ...); null for an unknown type.
// Autoreleased.
Widget* createWidgetOfType(const std::string& type);
// The fields of the widget's own type, then the ones every widget has.
void readWidgetFields(Widget* widget, const std::string& type, LayoutFields& fields);
// Fields that need the children in place (a page view's current page).
void readFieldsAfterChildren(Widget* widget, LayoutFields& fields);

} // namespace eng::ui::detail
