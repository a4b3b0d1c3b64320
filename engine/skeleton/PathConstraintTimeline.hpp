#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

namespace eng {

// What of a path constraint a timeline keys; Mix has three channels (rotate, x, y).
enum class PathConstraintProperty { Position, Spacing, Mix };

class PathConstraintTimeline : public SkeletonTimeline {
public:
    static std::size_t channelsOf(PathConstraintProperty property);

    PathConstraintTimeline(PathConstraintProperty property, int constraintIndex, Keyframes keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.getDuration(); }

private:
    PathConstraintProperty _property;
    int _constraintIndex;
    Keyframes _keys;
};

} // namespace eng
