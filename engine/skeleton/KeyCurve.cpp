#include "engine/skeleton/KeyCurve.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Newton steps from s = p converge in two or three steps on the curves editors write; the
// halving fallback covers flat spots, where the slope gives no direction.
constexpr int kNewtonSteps = 8;
constexpr float kSolvedWithin = 1e-6f;
constexpr float kFlatSlope = 1e-4f;
// Halving steps: the error in s stays below 2^-24, finer than a float.
constexpr int kHalvingSteps = 24;

// One coordinate of the curve from 0 through the handles h1, h2 to 1: ((a s + b) s + c) s.
struct Cubic {
    float a, b, c;

    Cubic(float h1, float h2) : a(3.0f * h1 - 3.0f * h2 + 1.0f), b(3.0f * h2 - 6.0f * h1), c(3.0f * h1) {}
    float at(float s) const { return ((a * s + b) * s + c) * s; }
    float slopeAt(float s) const { return (3.0f * a * s + 2.0f * b) * s + c; }
};

// s with x(s) = p; x never decreases on [0, 1] when both handle x values lie in [0, 1].
float solve(const Cubic& x, float p) {
    float s = p;
    for (int i = 0; i < kNewtonSteps; ++i) {
        const float error = x.at(s) - p;
        if (std::fabs(error) < kSolvedWithin) {
            return s;
        }
        const float slope = x.slopeAt(s);
        if (std::fabs(slope) < kFlatSlope) {
            break;
        }
        s = std::clamp(s - error / slope, 0.0f, 1.0f);
    }
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < kHalvingSteps; ++i) {
        const float middle = (low + high) * 0.5f;
        if (x.at(middle) < p) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return (low + high) * 0.5f;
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
    return Cubic(y1, y2).at(solve(Cubic(x1, x2), p));
}

} // namespace eng
