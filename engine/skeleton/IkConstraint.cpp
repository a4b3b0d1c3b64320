/*
 * Turns one bone, or a parent and its child, so that the end of the chain reaches toward a target
 * bone. apply() reads world positions, so the bones' world transforms must be current. The solvers
 * find a world angle, convert it to a local rotation, blend it with the applied pose by the mix
 * and rebuild the world transform. In the two-bone case the parent is finished first, because the
 * child's angle depends on where the parent puts it.
 */
#include "engine/skeleton/IkConstraint.hpp"

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonMath.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kTinyLength = 0.0001f;

// The local rotation that turns the bone's x axis toward the world direction, under its parent.
float localRotationFor(const Bone& bone, float worldDegrees) {
    const float radians = worldDegrees * kDegreesToRadians;
    float x = std::cos(radians);
    float y = std::sin(radians);
    if (const Bone* parent = bone.getParent()) {
        // Multiplies the direction by the inverse of the parent's 2x2 matrix. Under a parent
        // turned by 90 degrees (a 0, b -1, c 1, d 0) the world direction (0, 1) becomes (1, 0), a
        // local angle of 0. A collapsed parent has no inverse, so the world direction is used as
        // it is.
        const float determinant = parent->getA() * parent->getD() - parent->getB() * parent->getC();
        if (determinant != 0.0f) {
            const float localX = (x * parent->getD() - y * parent->getB()) / determinant;
            const float localY = (y * parent->getA() - x * parent->getC()) / determinant;
            x = localX;
            y = localY;
        }
    }
    return std::atan2(y, x) * kRadiansToDegrees - bone.getApplied().shearX;
}

float mixedRotation(float from, float to, float mix) {
    // The difference is wrapped so that the bone turns the short way: from 170 to -170 at mix 0.5
    // gives 180, not 0.
    return from + wrapDegrees(to - from) * mix;
}

// Distance the chain stretches to: the target's, eased toward full reach over the last
// `softness` so that a straightening chain slows down instead of snapping.
float softened(float distance, float reach, float softness) {
    // With reach 100 and softness 20 the easing starts at 80; a target at 100 gives about 92.6,
    // and farther ones approach 100.
    const float start = reach - softness;
    if (softness <= 0.0f || distance <= start) {
        return distance;
    }
    return start + softness * (1.0f - std::exp(-(distance - start) / softness));
}
} // namespace

// Keeps a pointer to the data, which must outlive the constraint; the animated values are copies.
IkConstraint::IkConstraint(const IkConstraintData& data) : _data(&data) {
    setToSetupPose();
}

void IkConstraint::setToSetupPose() {
    mix = _data->mix;
    softness = _data->softness;
    bendDirection = _data->bendDirection;
    compress = _data->compress;
    stretch = _data->stretch;
}

void IkConstraint::apply(Skeleton& skeleton) {
    // At mix 0 the bones keep the transforms they already have.
    if (mix == 0.0f) {
        return;
    }
    std::vector<Bone>& bones = skeleton.getBones();
    const Bone& target = bones[static_cast<std::size_t>(_data->targetIndex)];
    Bone& first = bones[static_cast<std::size_t>(_data->bones[0])];
    if (_data->bones.size() == 1) {
        applyOne(first, target.getWorldX(), target.getWorldY());
    } else {
        applyTwo(first, bones[static_cast<std::size_t>(_data->bones[1])], target.getWorldX(),
                 target.getWorldY());
    }
}

void IkConstraint::applyOne(Bone& bone, float targetX, float targetY) const {
    const Bone::AppliedPose pose = bone.getApplied();
    const float dx = targetX - bone.getWorldX();
    const float dy = targetY - bone.getWorldY();
    float rotation = mixedRotation(pose.rotation, localRotationFor(bone, degreesOf(dx, dy)), mix);
    if (pose.scaleX < 0.0f) {
        rotation += 180.0f;
    }
    float scaleX = pose.scaleX;
    float scaleY = pose.scaleY;
    const float length = bone.getData().length * bone.getWorldScaleX();
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Compress and stretch act on opposite sides of the bone's length, and the length test guards
    // the division. A length of 100, a distance of 150 and mix 0.5 give a factor of 1.25.
    if (length > kTinyLength && ((compress && distance < length) || (stretch && distance > length))) {
        const float factor = (distance / length - 1.0f) * mix + 1.0f;
        scaleX *= factor;
        if (_data->uniform) {
            scaleY *= factor;
        }
    }
    bone.updateWorldTransformWith(pose.x, pose.y, rotation, scaleX, scaleY, pose.shearX, pose.shearY);
}

void IkConstraint::applyTwo(Bone& parent, Bone& child, float targetX, float targetY) const {
    // Both poses are copied before either bone is changed, so the blends start from the pose this
    // constraint found.
    const Bone::AppliedPose parentPose = parent.getApplied();
    const Bone::AppliedPose childPose = child.getApplied();
    const float originX = parent.getWorldX();
    const float originY = parent.getWorldY();
    // The joint need not lie on the parent's x axis: keep its angle off the axis.
    const float jointX = child.getWorldX() - originX;
    const float jointY = child.getWorldY() - originY;
    const float jointOffAxis = wrapDegrees(degreesOf(jointX, jointY) - parent.getWorldRotationX());
    const float upper = std::sqrt(jointX * jointX + jointY * jointY);
    const float lower = child.getData().length * child.getWorldScaleX();
    const float toTargetX = targetX - originX;
    const float toTargetY = targetY - originY;
    const float targetDistance = std::sqrt(toTargetX * toTargetX + toTargetY * toTargetY);
    const float reach = upper + lower;
    // Without a usable upper length the triangle cannot be solved and the divisions below would
    // fail, so the parent alone is aimed at the target.
    if (upper < kTinyLength || reach < kTinyLength) {
        applyOne(parent, targetX, targetY);
        return;
    }
    float stretchFactor = 1.0f;
    // Both lengths grow by one factor, so the chain keeps its proportions; at mix 1 its reach
    // equals the target's distance.
    if (stretch && targetDistance > reach) {
        stretchFactor = (targetDistance / reach - 1.0f) * mix + 1.0f;
    }
    const float scaledUpper = upper * stretchFactor;
    const float scaledLower = lower * stretchFactor;
    const float distance =
        std::max(softened(targetDistance, scaledUpper + scaledLower, softness), kTinyLength);
    // Law of cosines for the angle at the parent between the target and the joint.
    const float cosine =
        std::clamp((distance * distance + scaledUpper * scaledUpper - scaledLower * scaledLower) /
                       (2.0f * distance * scaledUpper),
                   -1.0f, 1.0f);
    // Lengths 3 and 4 with distance 5 give a cosine of 0.6, about 53.1 degrees. When no triangle
    // closes, the clamp leaves the angle at 0 or 180, a straight or folded chain.
    const float atParent = std::acos(cosine) * kRadiansToDegrees;
    const float towardTarget = degreesOf(toTargetX, toTargetY);
    // The bend direction chooses which side of the target line the joint lies on: with the target
    // at 0 degrees, 1 puts it at -53.1 and -1 at 53.1.
    const float jointAngle = towardTarget - static_cast<float>(bendDirection) * atParent;
    // What is rotated is the parent's x axis, so the joint's angle off that axis is taken away
    // first.
    const float parentRotation =
        mixedRotation(parentPose.rotation, localRotationFor(parent, jointAngle - jointOffAxis), mix);
    float scaleX = parentPose.scaleX * stretchFactor;
    float scaleY = _data->uniform ? parentPose.scaleY * stretchFactor : parentPose.scaleY;
    parent.updateWorldTransformWith(parentPose.x, parentPose.y, parentRotation, scaleX, scaleY,
                                    parentPose.shearX, parentPose.shearY);
    // The child turns toward the softened reach point on the line to the target.
    child.updateWorldTransformFromApplied();
    // The minimum length avoids dividing by zero when the target sits on the parent's origin; the
    // reach point is then that origin.
    const float reachX = originX + toTargetX / std::max(targetDistance, kTinyLength) * distance;
    const float reachY = originY + toTargetY / std::max(targetDistance, kTinyLength) * distance;
    const float childAngle = degreesOf(reachX - child.getWorldX(), reachY - child.getWorldY());
    const float childRotation = mixedRotation(childPose.rotation, localRotationFor(child, childAngle), mix);
    child.updateWorldTransformWith(childPose.x, childPose.y, childRotation, childPose.scaleX,
                                   childPose.scaleY, childPose.shearX, childPose.shearY);
}

} // namespace eng
