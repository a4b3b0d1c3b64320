#include "engine/skeleton/KeyCurve.hpp"

#include <algorithm>

namespace eng {

namespace {
// Halving steps for solving x(s) = p: the error in s stays below 2^-24, finer than a float.
constexpr int kBezierSolveSteps = 24;

float cubic(float p1, float p2, float s) {
    const float r = 1.0f - s;
    return 3.0f * r * r * s * p1 + 3.0f * r * s * s * p2 + s * s * s;
}
} // namespace

KeyCurve KeyCurve::bezier(float x1, float y1, float x2, float y2) {
    return {CurveType::Bezier, std::clamp(x1, 0.0f, 1.0f), y1, std::clamp(x2, 0.0f, 1.0f), y2};
}

float KeyCurve::apply(float p) const {
    switch (type) {
    case CurveType::Linear:
        return p;
    case CurveType::Stepped:
        return p >= 1.0f ? 1.0f : 0.0f;
    case CurveType::Bezier:
        break;
    }
    // With both handle x values inside [0, 1] x(s) never decreases, so bisection finds s.
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < kBezierSolveSteps; ++i) {
        const float middle = (low + high) * 0.5f;
        if (cubic(x1, x2, middle) < p) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return cubic(y1, y2, (low + high) * 0.5f);
}

} // namespace eng
