#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

#include <vector>

namespace eng {

// Keys an IK constraint's mix and softness (two curved channels) and its bend direction,
// compress and stretch (held from each key to the next).
class IkConstraintTimeline : public SkeletonTimeline {
public:
    struct Switches {
        int bendDirection;
        bool compress;
        bool stretch;
    };

    // One set of switches per key.
    IkConstraintTimeline(int constraintIndex, Keyframes keys, std::vector<Switches> switches);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.getDuration(); }

private:
    int _constraintIndex;
    Keyframes _keys;
    std::vector<Switches> _switches;
};

} // namespace eng
