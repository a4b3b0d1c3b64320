/*
 * Maps a rectangle to its bounding box under an affine transform and computes a transform's
 * inverse.
 */
#include "engine/base/AffineTransform.hpp"

#include <algorithm>

namespace eng {

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation or skew can make any corner the extreme one, so all four are mapped.
    const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                             apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) {
        return IDENTITY;
    }
    const float k = 1.0f / det;
    // With a=2, d=4, tx=6, ty=8 and b=c=0, det is 8 and the inverse has a=0.5, d=0.25, tx=-3,
    // ty=-2.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace eng
