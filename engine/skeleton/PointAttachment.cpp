#include "engine/skeleton/PointAttachment.hpp"

#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/SkeletonMath.hpp"

#include <cmath>

namespace eng {

Vec2 PointAttachment::computeWorldPosition(const Bone& bone) const {
    return bone.localToWorld(x, y);
}

float PointAttachment::computeWorldRotation(const Bone& bone) const {
    const float radians = rotation * kDegreesToRadians;
    const float localX = std::cos(radians);
    const float localY = std::sin(radians);
    // The direction through the bone's axes, not the point: translation does not turn it.
    const float worldX = bone.getA() * localX + bone.getB() * localY;
    const float worldY = bone.getC() * localX + bone.getD() * localY;
    return std::atan2(worldY, worldX) * kRadiansToDegrees;
}

} // namespace eng
