#pragma once

#include "engine/skeleton/Constraint.hpp"
#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/PhysicsConstraintData.hpp"

namespace eng {

class Bone;

// Lets a bone lag behind its pose and swing back: two damped springs, one holding the bone's
// origin and one its tip, pulled by how the pose moves. The simulation advances in fixed steps of
// the data's `step` over the skeleton's time, so its result does not depend on the frame rate;
// between steps the offsets are interpolated.
class PhysicsConstraint : public Constraint {
public:
    explicit PhysicsConstraint(const PhysicsConstraintData& data);

    const PhysicsConstraintData& getData() const { return *_data; }
    const ConstraintData& getConstraintData() const override { return *_data; }
    void apply(Skeleton& skeleton) override;
    void setToSetupPose() override;
    const std::vector<int>& getConstrainedBones() const override { return _bones; }
    // Forgets the motion: the bone follows its pose until the pose moves again.
    void reset();
    // Resets when a key lies between the time this was last called with and `time` (past the
    // loop end and round again when time went back).
    void resetOnKeysPassed(const Keyframes& keys, float time);

    float inertia = 1.0f;
    float strength = 100.0f;
    float damping = 1.0f;
    float massInverse = 1.0f;
    float wind = 0.0f;
    float gravity = 0.0f;
    float mix = 1.0f;

private:
    struct Spring {
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float velocityX = 0.0f;
        float velocityY = 0.0f;
        // Offsets of the step before, to interpolate between steps.
        float previousX = 0.0f;
        float previousY = 0.0f;
        // Where the pose had the point at the last step.
        float lastX = 0.0f;
        float lastY = 0.0f;
    };

    void step(Spring& spring, float x, float y) const;
    void applyOffsets(Bone& bone, float fraction) const;

    const PhysicsConstraintData* _data;
    std::vector<int> _bones;
    Spring _origin;
    Spring _tip;
    long long _stepsDone = 0;
    float _lastResetCheck = -1.0f;
    bool _started = false;
};

} // namespace eng
