/*
 * Samples six mix channels at a given time and writes them over the live values of one transform
 * constraint, chosen by its index in the skeleton.
 */
#include "engine/skeleton/TransformConstraintTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

namespace eng {

TransformConstraintTimeline::TransformConstraintTimeline(int constraintIndex, Keyframes keys)
    : _constraintIndex(constraintIndex), _keys(std::move(keys)) {}

void TransformConstraintTimeline::apply(Skeleton& skeleton, float time) const {
    const int frame = _keys.findFrame(time);
    // Before the first key the constraint keeps the mixes it already has.
    if (frame < 0) {
        return;
    }
    TransformConstraint& constraint =
        skeleton.getTransformConstraints()[static_cast<std::size_t>(_constraintIndex)];
    // The keys passed in must hold their channels in this order.
    constraint.mixRotate = _keys.valueAt(frame, 0, time);
    constraint.mixX = _keys.valueAt(frame, 1, time);
    constraint.mixY = _keys.valueAt(frame, 2, time);
    constraint.mixScaleX = _keys.valueAt(frame, 3, time);
    constraint.mixScaleY = _keys.valueAt(frame, 4, time);
    constraint.mixShearY = _keys.valueAt(frame, 5, time);
}

} // namespace eng
