#pragma once

#include <string>
#include <typeinfo>

namespace eng {

// The readable name of a type ("eng::Sprite"), for logs and reports.
std::string readableTypeName(const std::type_info& type);

} // namespace eng
