/*
 * Blends each constrained bone toward a target bone, either by editing its world axes and position
 * or by recomputing its world transform from a blended applied pose. The mixes are live copies of
 * the setup values, so they can change while the data stays untouched, and setToSetupPose restores
 * them. Bones are handled in list order and read the target as it stands, so the target's
 * transform must be current before apply runs.
 */
#include "engine/skeleton/TransformConstraint.hpp"

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonMath.hpp"

#include <cmath>

namespace eng {

namespace {
float lengthOf(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// The y axis's turn beyond a quarter turn from the x axis, degrees.
float worldShearY(const Bone& bone) {
    // Axes at 0 and 120 degrees give 30; perpendicular axes give 0.
    return wrapDegrees(degreesOf(bone.getB(), bone.getD()) - degreesOf(bone.getA(), bone.getC()) - 90.0f);
}
} // namespace

TransformConstraint::TransformConstraint(const TransformConstraintData& data) : _data(&data) {
    setToSetupPose();
}

void TransformConstraint::setToSetupPose() {
    mixRotate = _data->mixRotate;
    mixX = _data->mixX;
    mixY = _data->mixY;
    mixScaleX = _data->mixScaleX;
    mixScaleY = _data->mixScaleY;
    mixShearY = _data->mixShearY;
}

void TransformConstraint::apply(Skeleton& skeleton) {
    std::vector<Bone>& bones = skeleton.getBones();
    const Bone& target = bones[static_cast<std::size_t>(_data->targetIndex)];
    for (const int index : _data->bones) {
        Bone& bone = bones[static_cast<std::size_t>(index)];
        if (_data->local) {
            applyLocal(bone, target);
        } else {
            applyWorld(bone, target);
        }
    }
}

// Rotation and position go through the bone, then scale and shear work on a copy of its axes that
// is written back.
void TransformConstraint::applyWorld(Bone& bone, const Bone& target) const {
    const bool relative = _data->relative;
    if (mixRotate != 0.0f) {
        const float targetTurn = target.getWorldRotationX() + _data->offsetRotation;
        // Relative mode adds the target's whole turn, so 30 degrees at mix 0.5 turns the bone by
        // 15 whatever its own angle. Otherwise only the wrapped difference counts.
        const float turn = relative ? targetTurn : wrapDegrees(targetTurn - bone.getWorldRotationX());
        bone.rotateWorld(turn * mixRotate);
    }
    if (mixX != 0.0f || mixY != 0.0f) {
        const Vec2 point = target.localToWorld(_data->offsetX, _data->offsetY);
        const float toX = relative ? point.x : point.x - bone.getWorldX();
        const float toY = relative ? point.y : point.y - bone.getWorldY();
        bone.setWorldPosition(bone.getWorldX() + toX * mixX, bone.getWorldY() + toY * mixY);
    }
    // Read after the rotation, so that scaling starts from the turned axes.
    float a = bone.getA();
    float b = bone.getB();
    float c = bone.getC();
    float d = bone.getD();
    const float scaleX = lengthOf(a, c);
    // The length is a divisor below, so a collapsed axis is left as it is.
    if (mixScaleX != 0.0f && scaleX > 0.0f) {
        const float targetScale = target.getWorldScaleX() + _data->offsetScaleX;
        // For a bone scale of 2, a target scale of 1.5 and a mix of 0.5, relative gives 2 * 1.25 =
        // 2.5 and absolute gives 1.75.
        const float wanted = relative ? scaleX * ((targetScale - 1.0f) * mixScaleX + 1.0f)
                                      : scaleX + (targetScale - scaleX) * mixScaleX;
        a *= wanted / scaleX;
        c *= wanted / scaleX;
    }
    const float scaleY = lengthOf(b, d);
    if (mixScaleY != 0.0f && scaleY > 0.0f) {
        const float targetScale = target.getWorldScaleY() + _data->offsetScaleY;
        const float wanted = relative ? scaleY * ((targetScale - 1.0f) * mixScaleY + 1.0f)
                                      : scaleY + (targetScale - scaleY) * mixScaleY;
        b *= wanted / scaleY;
        d *= wanted / scaleY;
    }
    // Written back before the shear step because worldShearY reads the axes from the bone.
    bone.setWorldAxes(a, b, c, d);
    if (mixShearY != 0.0f) {
        const float targetShear = worldShearY(target) + _data->offsetShearY;
        const float shear = worldShearY(bone);
        const float turn = relative ? targetShear : wrapDegrees(targetShear - shear);
        // Only the y axis turns and it keeps its length. With the x axis at 20 degrees, a shear of
        // 10 and a turn of 20 at mix 0.5, it ends at 130.
        const float yAngle = (degreesOf(a, c) + 90.0f + shear + turn * mixShearY) * kDegreesToRadians;
        const float length = lengthOf(b, d);
        bone.setWorldAxes(a, std::cos(yAngle) * length, c, std::sin(yAngle) * length);
    }
    // applyLocal works from applied poses, so this bone's must follow its new world transform.
    bone.updateAppliedTransform();
}

void TransformConstraint::applyLocal(Bone& bone, const Bone& target) const {
    const Bone::AppliedPose pose = bone.getApplied();
    const Bone::AppliedPose& from = target.getApplied();
    const TransformConstraintData& d = *_data;
    float rotation = pose.rotation;
    float x = pose.x;
    float y = pose.y;
    float scaleX = pose.scaleX;
    float scaleY = pose.scaleY;
    float shearY = pose.shearY;
    if (d.relative) {
        rotation += (from.rotation + d.offsetRotation) * mixRotate;
        x += (from.x + d.offsetX) * mixX;
        y += (from.y + d.offsetY) * mixY;
        // Mixes the factor rather than the scale: a target scale of 1.5 at mix 0.5 multiplies by
        // 1.25, and mix 0 multiplies by 1.
        scaleX *= (from.scaleX - 1.0f + d.offsetScaleX) * mixScaleX + 1.0f;
        scaleY *= (from.scaleY - 1.0f + d.offsetScaleY) * mixScaleY + 1.0f;
        shearY += (from.shearY + d.offsetShearY) * mixShearY;
    } else {
        rotation += wrapDegrees(from.rotation + d.offsetRotation - rotation) * mixRotate;
        x += (from.x + d.offsetX - x) * mixX;
        y += (from.y + d.offsetY - y) * mixY;
        scaleX += (from.scaleX + d.offsetScaleX - scaleX) * mixScaleX;
        scaleY += (from.scaleY + d.offsetScaleY - scaleY) * mixScaleY;
        shearY += wrapDegrees(from.shearY + d.offsetShearY - shearY) * mixShearY;
    }
    // Shear x has no mix, so the bone's own value passes through.
    bone.updateWorldTransformWith(x, y, rotation, scaleX, scaleY, pose.shearX, shearY);
}

} // namespace eng
