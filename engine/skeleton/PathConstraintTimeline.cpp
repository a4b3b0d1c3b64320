/*
 * Writes one keyed property of a path constraint for a given time. The property chosen at
 * construction decides which fields change and how many channels of the keys are read.
 */
#include "engine/skeleton/PathConstraintTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

namespace eng {

// apply reads this many channels, so the keys must be built with at least that count.
std::size_t PathConstraintTimeline::channelsOf(PathConstraintProperty property) {
    return property == PathConstraintProperty::Mix ? 3 : 1;
}

PathConstraintTimeline::PathConstraintTimeline(PathConstraintProperty property, int constraintIndex,
                                               Keyframes keys)
    : _property(property), _constraintIndex(constraintIndex), _keys(std::move(keys)) {}

void PathConstraintTimeline::apply(Skeleton& skeleton, float time) const {
    const int frame = _keys.findFrame(time);
    // Before the first key the constraint keeps its current values.
    if (frame < 0) {
        return;
    }
    PathConstraint& constraint = skeleton.getPathConstraints()[static_cast<std::size_t>(_constraintIndex)];
    switch (_property) {
    case PathConstraintProperty::Position:
        constraint.position = _keys.valueAt(frame, 0, time);
        break;
    case PathConstraintProperty::Spacing:
        constraint.spacing = _keys.valueAt(frame, 0, time);
        break;
    case PathConstraintProperty::Mix:
        // The channel order is fixed: 0 is rotate, 1 is x and 2 is y.
        constraint.mixRotate = _keys.valueAt(frame, 0, time);
        constraint.mixX = _keys.valueAt(frame, 1, time);
        constraint.mixY = _keys.valueAt(frame, 2, time);
        break;
    }
}

} // namespace eng
