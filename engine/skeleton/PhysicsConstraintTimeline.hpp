#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

#include <vector>

namespace eng {

class PhysicsConstraint;

// What of a physics constraint a timeline keys (one channel each); Reset keys only times.
enum class PhysicsConstraintProperty { Inertia, Strength, Damping, Mass, Wind, Gravity, Mix, Reset };

// Keys one physics constraint, or (index -1) every one whose data marks the property global.
// Reset keys restart the simulation when the animation passes them.
class PhysicsConstraintTimeline : public SkeletonTimeline {
public:
    PhysicsConstraintTimeline(PhysicsConstraintProperty property, int constraintIndex, Keyframes keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.getDuration(); }

private:
    bool reaches(const PhysicsConstraint& constraint) const;
    void applyTo(PhysicsConstraint& constraint, float value, float time) const;

    PhysicsConstraintProperty _property;
    int _constraintIndex;
    Keyframes _keys;
};

} // namespace eng
