/*
 * Checks eng::KeyCurve::apply against a table of curves, each sampled at one point between two
 * keys. Linear, stepped and bezier curves go through the same parameterised test, so a new curve
 * needs just another row.
 */
#include "engine/skeleton/KeyCurve.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct CurveCase {
    const char* name;
    eng::KeyCurve curve;
    // Fraction of the time between two keys, from 0 at the first to 1 at the next.
    float p;
    // May leave the 0 to 1 range: with handles (0, 2) and (1, 2), p = 0.5 falls at the curve's
    // middle, giving 0.375 * 2 + 0.375 * 2 + 0.125 = 1.625.
    float expected;
};

class KeyCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(KeyCurveTest, GivesTheFractionOfTheValueChange) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.apply(c.p), c.expected, 1e-4f) << c.name;
}

// Bezier references solved independently (bisection in double precision).
INSTANTIATE_TEST_SUITE_P(
    EndsAndMiddles, KeyCurveTest,
    ::testing::Values(
        CurveCase{"linear start", eng::KeyCurve{}, 0.0f, 0.0f},
        CurveCase{"linear middle", eng::KeyCurve{}, 0.3f, 0.3f},
        CurveCase{"linear end", eng::KeyCurve{}, 1.0f, 1.0f},
        CurveCase{"stepped holds", eng::KeyCurve::stepped(), 0.999f, 0.0f},
        CurveCase{"stepped at the next key", eng::KeyCurve::stepped(), 1.0f, 1.0f},
        CurveCase{"bezier start", eng::KeyCurve::bezier(0.25f, 0.0f, 0.75f, 1.0f), 0.0f, 0.0f},
        CurveCase{"bezier symmetric middle", eng::KeyCurve::bezier(0.25f, 0.0f, 0.75f, 1.0f), 0.5f, 0.5f},
        CurveCase{"bezier quarter", eng::KeyCurve::bezier(0.25f, 0.0f, 0.75f, 1.0f), 0.25f, 0.1823561f},
        CurveCase{"bezier end", eng::KeyCurve::bezier(0.25f, 0.0f, 0.75f, 1.0f), 1.0f, 1.0f},
        CurveCase{"bezier asymmetric", eng::KeyCurve::bezier(0.5f, 0.0f, 1.0f, 0.5f), 0.25f, 0.0400827f},
        CurveCase{"overshooting handle", eng::KeyCurve::bezier(0.0f, 2.0f, 1.0f, 2.0f), 0.5f, 1.625f},
        CurveCase{"handle x clamped into the unit range", eng::KeyCurve::bezier(-3.0f, 0.0f, 4.0f, 1.0f),
                  0.5f, 0.5f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "linear
        // start" becomes "linear_start". Names must still differ after this replacement.
        std::string name = info.param.name;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

} // namespace
