#pragma once

#include "engine/base/AffineTransform.hpp"

namespace eng {

// Column-major 4x4 matrix, as GL uniforms take it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 fromAffine(const AffineTransform& t);
    Mat4 operator*(const Mat4& o) const;
};

} // namespace eng
