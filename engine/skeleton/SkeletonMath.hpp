#pragma once

#include "engine/base/MathConstants.hpp"

#include <cmath>

// Angle helpers shared by the skeleton runtime. Skeleton angles are degrees, counter-clockwise.
namespace eng {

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

// Direction of the vector (x, y), degrees counter-clockwise from +x.
inline float degreesOf(float x, float y) {
    return std::atan2(y, x) * kRadiansToDegrees;
}

} // namespace eng
