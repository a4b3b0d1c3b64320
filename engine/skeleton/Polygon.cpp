/*
 * Tests a point and a segment against a closed outline. Both tests walk the edges with j one
 * vertex behind i, starting at the last vertex so that the closing edge is included. On an empty
 * outline count - 1 wraps round, but the loop ends before j is used.
 */
#include "engine/skeleton/Polygon.hpp"

#include <cstddef>

namespace eng {

namespace {
// Sign of the turn from (a -> b) to (a -> c).
float cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool between(float value, float a, float b) {
    return a < b ? a <= value && value <= b : b <= value && value <= a;
}

// c lies on the segment ab, given that the three are collinear.
bool onSegment(float ax, float ay, float bx, float by, float cx, float cy) {
    return between(cx, ax, bx) && between(cy, ay, by);
}

bool segmentsMeet(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    // d1 and d2 tell on which side of cd the points a and b lie, d3 and d4 on which side of ab c
    // and d lie. Opposite signs in both pairs mean a true crossing.
    const float d1 = cross(cx, cy, dx, dy, ax, ay);
    const float d2 = cross(cx, cy, dx, dy, bx, by);
    const float d3 = cross(ax, ay, bx, by, cx, cy);
    const float d4 = cross(ax, ay, bx, by, dx, dy);
    if (((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
        ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f))) {
        return true;
    }
    // A zero turn puts an end on the other segment's line; it touches only if it also lies within
    // that segment's extent.
    return (d1 == 0.0f && onSegment(cx, cy, dx, dy, ax, ay)) ||
           (d2 == 0.0f && onSegment(cx, cy, dx, dy, bx, by)) ||
           (d3 == 0.0f && onSegment(ax, ay, bx, by, cx, cy)) ||
           (d4 == 0.0f && onSegment(ax, ay, bx, by, dx, dy));
}
} // namespace

bool Polygon::containsPoint(float x, float y) const {
    const std::size_t count = vertices.size() / 2;
    bool inside = false;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const float xi = vertices[i * 2];
        const float yi = vertices[i * 2 + 1];
        const float xj = vertices[j * 2];
        const float yj = vertices[j * 2 + 1];
        // Counts edges crossed by a ray going right from the point. The first test skips
        // horizontal edges, so yj - yi is not zero here. In a square from 0 to 4, the point (1, 2)
        // crosses only the edge at x = 4, and one flip means inside.
        if ((yi > y) != (yj > y) && x < xi + (y - yi) / (yj - yi) * (xj - xi)) {
            inside = !inside;
        }
    }
    return inside;
}

bool Polygon::intersectsSegment(float x1, float y1, float x2, float y2) const {
    const std::size_t count = vertices.size() / 2;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        if (segmentsMeet(x1, y1, x2, y2, vertices[j * 2], vertices[j * 2 + 1], vertices[i * 2],
                         vertices[i * 2 + 1])) {
            return true;
        }
    }
    return false;
}

} // namespace eng
