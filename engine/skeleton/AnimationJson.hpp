#pragma once

#include "engine/skeleton/AnimationClip.hpp"
#include "engine/skeleton/JsonFields.hpp"

#include <memory>
#include <string>

namespace eng {
struct SkeletonData;
}

namespace eng::detail {

// One animation of the file's "animations" object. Keys that name unknown bones, slots,
// attachments or events are logged and left out; the rest of the animation still loads.
std::unique_ptr<AnimationClip> readAnimation(JsonContext& context, const SkeletonData& data,
                                             const std::string& name, const rapidjson::Value& map);

} // namespace eng::detail
