/*
 * Stores one corner and a size and derives the other edges on demand. The point test, the overlap
 * test and the union all work on those derived edges. They expect a width and height that are not
 * negative, since a maximum would otherwise lie below its minimum.
 */
#pragma once

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"

#include <algorithm>

namespace eng {

// An axis-aligned rectangle: origin is the lower-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    static const Rect ZERO;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    // Edges count as inside.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge do not intersect.
    constexpr bool intersectsRect(const Rect& r) const {
        // One gap on either axis is enough to rule out overlap: x ranges 0 to 10 and 10 to 20 give
        // 10 <= 10, so the result is false.
        return !(getMaxX() <= r.getMinX() || r.getMaxX() <= getMinX() || getMaxY() <= r.getMinY() ||
                 r.getMaxY() <= getMinY());
    }
    // The smallest rectangle covering both, gap included. An empty one still counts by its origin:
    // ZERO with (5, 5, 2, 2) gives (0, 0, 7, 7).
    Rect unionWithRect(const Rect& r) const {
        const float minX = std::min(getMinX(), r.getMinX());
        const float minY = std::min(getMinY(), r.getMinY());
        const float maxX = std::max(getMaxX(), r.getMaxX());
        const float maxY = std::max(getMaxY(), r.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

inline const Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace eng
