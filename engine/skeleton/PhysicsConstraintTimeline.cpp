/*
 * Feeds keyed values into physics constraints as an animation plays. apply looks up the value at
 * the given time once, then hands it to applyTo for the one indexed constraint, or, with a
 * negative index, for each constraint that reaches accepts. It writes the constraint's live fields
 * and leaves the shared data untouched, so a value lasts until another write or the return to the
 * setup pose.
 */
#include "engine/skeleton/PhysicsConstraintTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

namespace eng {

PhysicsConstraintTimeline::PhysicsConstraintTimeline(PhysicsConstraintProperty property, int constraintIndex,
                                                     Keyframes keys)
    : _property(property), _constraintIndex(constraintIndex), _keys(std::move(keys)) {}

void PhysicsConstraintTimeline::apply(Skeleton& skeleton, float time) const {
    const int frame = _keys.findFrame(time);
    const bool reset = _property == PhysicsConstraintProperty::Reset;
    // A negative frame leaves the constraint as it was. Reset goes on regardless, because the
    // constraint compares this time with that of the previous call: with a key at 0.95 and calls
    // at 0.9 and then 0.1 after a loop, the second call must still notice the key.
    if (frame < 0 && !reset) {
        return;
    }
    const float value = reset ? 0.0f : _keys.valueAt(frame, 0, time);
    std::vector<PhysicsConstraint>& constraints = skeleton.getPhysicsConstraints();
    if (_constraintIndex >= 0) {
        applyTo(constraints[static_cast<std::size_t>(_constraintIndex)], value, time);
        return;
    }
    for (PhysicsConstraint& constraint : constraints) {
        if (reaches(constraint)) {
            applyTo(constraint, value, time);
        }
    }
}

bool PhysicsConstraintTimeline::reaches(const PhysicsConstraint& constraint) const {
    const PhysicsConstraintData& data = constraint.getData();
    switch (_property) {
    case PhysicsConstraintProperty::Inertia:
        return data.inertiaGlobal;
    case PhysicsConstraintProperty::Strength:
        return data.strengthGlobal;
    case PhysicsConstraintProperty::Damping:
        return data.dampingGlobal;
    case PhysicsConstraintProperty::Mass:
        return data.massGlobal;
    case PhysicsConstraintProperty::Wind:
        return data.windGlobal;
    case PhysicsConstraintProperty::Gravity:
        return data.gravityGlobal;
    case PhysicsConstraintProperty::Mix:
        return data.mixGlobal;
    case PhysicsConstraintProperty::Reset:
        return true;
    }
    return false;
}

void PhysicsConstraintTimeline::applyTo(PhysicsConstraint& constraint, float value, float time) const {
    switch (_property) {
    case PhysicsConstraintProperty::Inertia:
        constraint.inertia = value;
        break;
    case PhysicsConstraintProperty::Strength:
        constraint.strength = value;
        break;
    case PhysicsConstraintProperty::Damping:
        constraint.damping = value;
        break;
    case PhysicsConstraintProperty::Mass:
        // Keyed as mass but stored inverted, so a key of 4 gives 0.25. Zero or less would have no
        // usable inverse and keeps the current one.
        constraint.massInverse = value > 0.0f ? 1.0f / value : constraint.massInverse;
        break;
    case PhysicsConstraintProperty::Wind:
        constraint.wind = value;
        break;
    case PhysicsConstraintProperty::Gravity:
        constraint.gravity = value;
        break;
    case PhysicsConstraintProperty::Mix:
        constraint.mix = value;
        break;
    case PhysicsConstraintProperty::Reset:
        constraint.resetOnKeysPassed(_keys, time);
        break;
    }
}

} // namespace eng
