/*
 * A plain value type for 2D positions and directions, whose arithmetic operators return new
 * vectors while the compound assignments change the object in place. Larger operations build on
 * smaller ones, such as distance on subtraction and length. Equality comes in two forms: exact
 * through == and within a tolerance through fuzzyEquals.
 */
#pragma once

#include <cmath>

namespace eng {

// A point or a vector in points; y grows upwards.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact float comparison; computed positions that may differ by rounding need fuzzyEquals.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root, which is enough for comparing lengths: 3, 4 gives 25 where length()
    // gives 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector: (1, 0) with (0, 1) gives 1, and the
    // reverse gives -1.
    constexpr float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        const float l = length();
        // The test keeps a zero length from becoming a divisor.
        return l > 0.0f ? Vec2(x / l, y / l) : Vec2();
    }
    // Angle of the vector in radians, counter-clockwise from +x.
    float getAngle() const { return std::atan2(y, x); }
    // Rotated counter-clockwise by the angle in radians.
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const {
        // Rotates the offset from the pivot and adds the pivot back: (2, 1) about (1, 1) by a
        // quarter turn has offset (1, 0), which becomes (0, 1), so the result is about (1, 2).
        const float c = std::cos(radians), s = std::sin(radians);
        const Vec2 d = *this - pivot;
        return pivot + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    bool fuzzyEquals(const Vec2& o, float tolerance) const {
        // Each axis is tested by itself, so the accepted area is a square, its edges included, and
        // not a circle.
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }
};

inline constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}

inline const Vec2 Vec2::ZERO{0.0f, 0.0f};
inline const Vec2 Vec2::ONE{1.0f, 1.0f};
inline const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};

} // namespace eng
