#pragma once

namespace eng {

class Skeleton;

// One animated property of an animation. Applying poses the skeleton as the animation has it at
// `time` (seconds into the animation); before the first key the timeline leaves the setup value.
class SkeletonTimeline {
public:
    virtual ~SkeletonTimeline() = default;
    virtual void apply(Skeleton& skeleton, float time) const = 0;
    // Time of the last key.
    virtual float getDuration() const = 0;
};

} // namespace eng
