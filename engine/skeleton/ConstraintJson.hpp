#pragma once

#include "engine/skeleton/JsonFields.hpp"

namespace eng {
struct SkeletonData;
}

namespace eng::detail {

// The file's "ik", "transform", "path" and "physics" arrays, after its bones and slots. A
// constraint naming a missing bone or slot, or with a bone chain that does not fit, is logged and
// left out.
void readConstraints(JsonContext& context, SkeletonData& data, const rapidjson::Value& root);

} // namespace eng::detail
