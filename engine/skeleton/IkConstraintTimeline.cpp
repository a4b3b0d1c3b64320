/*
 * Writes one IK constraint's live settings for a given time: mix and softness are interpolated
 * from channels 0 and 1, while the switches are taken unblended from the key that findFrame picks.
 */
#include "engine/skeleton/IkConstraintTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

namespace eng {

IkConstraintTimeline::IkConstraintTimeline(int constraintIndex, Keyframes keys,
                                           std::vector<Switches> switches)
    : _constraintIndex(constraintIndex), _keys(std::move(keys)), _switches(std::move(switches)) {}

void IkConstraintTimeline::apply(Skeleton& skeleton, float time) const {
    const int frame = _keys.findFrame(time);
    // Before the first key the constraint keeps the values it already has.
    if (frame < 0) {
        return;
    }
    IkConstraint& constraint = skeleton.getIkConstraints()[static_cast<std::size_t>(_constraintIndex)];
    const Switches& switches = _switches[static_cast<std::size_t>(frame)];
    constraint.mix = _keys.valueAt(frame, 0, time);
    constraint.softness = _keys.valueAt(frame, 1, time);
    constraint.bendDirection = switches.bendDirection;
    constraint.compress = switches.compress;
    constraint.stretch = switches.stretch;
}

} // namespace eng
