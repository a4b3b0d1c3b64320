#pragma once

#include <cmath>

// Angle helpers shared by the skeleton runtime. Skeleton angles are degrees, counter-clockwise.
namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegreesToRadians = kPi / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / kPi;

// The same turn brought into [-180, 180].
inline float wrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) {
        return wrapped - 360.0f;
    }
    if (wrapped < -180.0f) {
        return wrapped + 360.0f;
    }
    return wrapped;
}

} // namespace eng
