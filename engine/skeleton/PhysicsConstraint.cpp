/*
 * Makes a bone lag behind its pose by simulating two damped springs, one at the bone's origin and
 * one at its tip. Each apply works out how many fixed steps the skeleton's time has reached, runs
 * the ones still due, and then adds the spring offsets to the pose, blended between the last two
 * steps. The springs and the step count carry over between calls, so results depend on earlier
 * frames until a reset makes the next apply start again from the current pose.
 */
#include "engine/skeleton/PhysicsConstraint.hpp"

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonMath.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Velocity lost per second at damping 1: the spring swings a few times and settles.
constexpr float kDragPerDamping = 5.0f;
// After a longer pause the simulation catches up this many steps at most.
constexpr long long kMaxStepsPerApply = 600;
// Guards the step count against float error in the accumulated time.
constexpr double kStepEpsilon = 1e-6;
// Beyond this many steps the count would lose whole steps to rounding (or overflow).
constexpr double kMaxStepCount = 1e15;
} // namespace

PhysicsConstraint::PhysicsConstraint(const PhysicsConstraintData& data)
    : _data(&data), _bones{data.boneIndex} {
    setToSetupPose();
}

// Restores the tunable values; the springs and the step count keep running.
void PhysicsConstraint::setToSetupPose() {
    inertia = _data->inertia;
    strength = _data->strength;
    damping = _data->damping;
    massInverse = _data->massInverse;
    wind = _data->wind;
    gravity = _data->gravity;
    mix = _data->mix;
}

void PhysicsConstraint::reset() {
    _started = false;
}

// Keys count when they lie after the previous check and up to the present time, so a key hit
// exactly is not counted twice. When time has jumped back, as from 1.8 to 0.2 in a loop, keys
// after 1.8 or up to 0.2 count.
void PhysicsConstraint::resetOnKeysPassed(const Keyframes& keys, float time) {
    const bool wrapped = time < _lastResetCheck;
    for (std::size_t i = 0; i < keys.getFrameCount(); ++i) {
        const float key = keys.getTime(i);
        const bool passed =
            wrapped ? key > _lastResetCheck || key <= time : key > _lastResetCheck && key <= time;
        if (passed) {
            reset();
            break;
        }
    }
    _lastResetCheck = time;
}

void PhysicsConstraint::apply(Skeleton& skeleton) {
    Bone& bone = skeleton.getBones()[static_cast<std::size_t>(_data->boneIndex)];
    // A minimum length of 1 keeps the tip apart from the origin, so a bone without length still
    // has a direction.
    const float length = std::max(bone.getData().length, 1.0f);
    const Vec2 tip = bone.localToWorld(length, 0.0f);
    const double stepLength = static_cast<double>(_data->step);
    const double steps = stepLength > 0.0 ? skeleton.getTime() / stepLength : 0.0;
    // Written as a negated comparison so that NaN is rejected too, before the cast to an integer.
    if (!(steps < kMaxStepCount)) {
        return;
    }
    // A quotient of 2.9999999 counts as 3 steps instead of 2.
    const long long stepsDue = static_cast<long long>(std::floor(steps + kStepEpsilon));
    // The first apply just records the pose and the step count, so time that passed earlier is not
    // simulated and the bone does not jump.
    if (!_started) {
        _started = true;
        _stepsDone = stepsDue;
        _origin = {};
        _tip = {};
        _origin.lastX = bone.getWorldX();
        _origin.lastY = bone.getWorldY();
        _tip.lastX = tip.x;
        _tip.lastY = tip.y;
        return;
    }
    // Negative when time has gone back, in which case the loop runs no steps.
    const long long toDo = std::min(stepsDue - _stepsDone, kMaxStepsPerApply);
    // The pose's movement since the last step goes into the first step; the rest see none.
    for (long long i = 0; i < toDo; ++i) {
        step(_origin, bone.getWorldX(), bone.getWorldY());
        step(_tip, tip.x, tip.y);
    }
    // Steps over the cap are dropped, not postponed: of 1000 due, 600 run and 400 are forgotten.
    // The max keeps the count from going back.
    _stepsDone = std::max(_stepsDone, stepsDue);
    if (mix != 0.0f) {
        // At 12.25 steps the fraction is 0.25. The clamp covers a slightly negative result when
        // the epsilon rounded the count up.
        applyOffsets(bone, std::clamp(static_cast<float>(steps - static_cast<double>(stepsDue)), 0.0f, 1.0f));
    }
}

void PhysicsConstraint::step(Spring& spring, float x, float y) const {
    const float seconds = _data->step;
    float moveX = x - spring.lastX;
    float moveY = y - spring.lastY;
    spring.lastX = x;
    spring.lastY = y;
    const float moved = std::sqrt(moveX * moveX + moveY * moveY);
    // Turns a speed limit into a distance per step: 500 at a step of 0.02 allows 10, so a move of
    // 40 is scaled to a quarter.
    const float limit = _data->limit * seconds;
    if (moved > limit && moved > 0.0f) {
        moveX *= limit / moved;
        moveY *= limit / moved;
    }
    // Saved before the offset changes, as applyOffsets blends from here to the new offset.
    spring.previousX = spring.offsetX;
    spring.previousY = spring.offsetY;
    // The point keeps its place while the pose moves on, then is pulled back.
    spring.offsetX -= moveX * inertia;
    spring.offsetY -= moveY * inertia;
    const float drag = damping * kDragPerDamping;
    // The spring rests where its pull equals the wind: wind 50 with strength 100 settles at an
    // offset of 0.5. The mass scales these forces but not the drag.
    const float accelerationX = (wind - strength * spring.offsetX) * massInverse - drag * spring.velocityX;
    const float accelerationY =
        (-gravity - strength * spring.offsetY) * massInverse - drag * spring.velocityY;
    spring.velocityX += accelerationX * seconds;
    spring.velocityY += accelerationY * seconds;
    // Uses the velocity just updated; this order keeps the spring steadier than moving by the old
    // velocity.
    spring.offsetX += spring.velocityX * seconds;
    spring.offsetY += spring.velocityY * seconds;
    if (!std::isfinite(spring.offsetX) || !std::isfinite(spring.offsetY)) {
        spring = Spring{};
        // The cleared spring gets the pose position back, so the next step measures movement from
        // here.
        spring.lastX = x;
        spring.lastY = y;
    }
}

void PhysicsConstraint::applyOffsets(Bone& bone, float fraction) const {
    const auto offsetOf = [fraction](const Spring& spring) {
        return Vec2{spring.previousX + (spring.offsetX - spring.previousX) * fraction,
                    spring.previousY + (spring.offsetY - spring.previousY) * fraction};
    };
    const Vec2 origin = offsetOf(_origin);
    const Vec2 tipOffset = offsetOf(_tip);
    const float moveX = origin.x * _data->x * mix;
    const float moveY = origin.y * _data->y * mix;
    bone.setWorldPosition(bone.getWorldX() + moveX, bone.getWorldY() + moveY);
    // The bone turns (and stretches) toward where its lagging tip is.
    const float length = std::max(bone.getData().length, 1.0f);
    const float poseX = bone.getA() * length;
    const float poseY = bone.getC() * length;
    // The tip's offset relative to the origin's, since the origin has already been moved by moveX
    // and moveY.
    const float laggingX = poseX + tipOffset.x - moveX;
    const float laggingY = poseY + tipOffset.y - moveY;
    // Taken before the axes change and used for both rotation and shear. A pose tip at (10, 0)
    // lagging at (10, 10) gives 45 degrees, of which rotate 0.5 at full mix applies 22.5.
    const float turn = wrapDegrees(degreesOf(laggingX, laggingY) - degreesOf(poseX, poseY));
    if (_data->rotate != 0.0f) {
        bone.rotateWorld(turn * _data->rotate * mix);
    }
    const float poseLength = std::sqrt(poseX * poseX + poseY * poseY);
    if (_data->scaleX != 0.0f && poseLength > 0.0f) {
        const float stretch = std::sqrt(laggingX * laggingX + laggingY * laggingY) / poseLength;
        const float factor = (stretch - 1.0f) * _data->scaleX * mix + 1.0f;
        bone.setWorldAxes(bone.getA() * factor, bone.getB(), bone.getC() * factor, bone.getD());
    }
    // Turns the x axis alone and leaves B and D, which changes the angle between the axes.
    if (_data->shearX != 0.0f) {
        const float radians = turn * _data->shearX * mix * kDegreesToRadians;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        bone.setWorldAxes(cosine * bone.getA() - sine * bone.getC(), bone.getB(),
                          sine * bone.getA() + cosine * bone.getC(), bone.getD());
    }
    bone.updateAppliedTransform();
}

} // namespace eng
