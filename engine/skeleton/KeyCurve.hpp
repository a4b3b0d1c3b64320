#pragma once

#include <cstdint>

namespace eng {

enum class CurveType : std::uint8_t { Linear, Stepped, Bezier };

// How a key's value moves toward the next key: straight, held until the next key, or along a
// cubic Bezier over the unit square (x = fraction of the time between the keys, y = fraction of
// the value change) from (0, 0) through the handles to (1, 1).
struct KeyCurve {
    CurveType type = CurveType::Linear;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 1.0f;
    float y2 = 1.0f;

    static KeyCurve stepped() { return {CurveType::Stepped, 0.0f, 0.0f, 1.0f, 1.0f}; }
    // Handle x values are clamped into [0, 1] so that time never runs backwards.
    static KeyCurve bezier(float x1, float y1, float x2, float y2);

    // Fraction of the value change at the fraction p (0..1) of the time between the keys.
    float apply(float p) const;
};

} // namespace eng
