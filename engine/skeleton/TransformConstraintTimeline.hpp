#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

namespace eng {

// Keys a transform constraint's six mixes: rotate, x, y, scale x, scale y, shear y.
class TransformConstraintTimeline : public SkeletonTimeline {
public:
    static constexpr std::size_t kChannels = 6;

    TransformConstraintTimeline(int constraintIndex, Keyframes keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.getDuration(); }

private:
    int _constraintIndex;
    Keyframes _keys;
};

} // namespace eng
