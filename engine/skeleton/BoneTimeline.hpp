#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

namespace eng {

// Which part of a bone's local pose a timeline keys; the two-channel ones key x and y.
enum class BoneProperty {
    Rotate,
    Translate,
    TranslateX,
    TranslateY,
    Scale,
    ScaleX,
    ScaleY,
    Shear,
    ShearX,
    ShearY
};

// Rotation, translation and shear add to the setup pose; scale multiplies it.
class BoneTimeline : public SkeletonTimeline {
public:
    static std::size_t channelsOf(BoneProperty property);

    // The keys must have channelsOf(property) channels.
    BoneTimeline(BoneProperty property, int boneIndex, Keyframes keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.getDuration(); }

private:
    BoneProperty _property;
    int _boneIndex;
    Keyframes _keys;
};

} // namespace eng
