/*
 * Pins the edge rules of Rect and the order in which AffineTransform combines, using small numbers
 * that can be followed by hand.
 */
#include "engine/base/AffineTransform.hpp"
#include "engine/base/Rect.hpp"

#include <gtest/gtest.h>

namespace {

using eng::AffineTransform;
using eng::Rect;
using eng::Vec2;

TEST(Rect, ContainsEdgesButTouchingRectsDoNotIntersect) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_TRUE(r.intersectsRect(Rect(39, 59, 5, 5)));
    // The right edge of r is 10 + 30 = 40, exactly where this rectangle begins.
    EXPECT_FALSE(r.intersectsRect(Rect(40, 20, 5, 5)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 5, 5)), Rect(0, 0, 40, 60));
}

TEST(AffineTransform, ComposesAndInverts) {
    const AffineTransform rotate90{0, -1, 1, 0, 0, 0}; // clockwise quarter turn
    const AffineTransform move = AffineTransform::translation(5, 7);
    // The right operand applies first: (1, 0) turns to (0, -1), then moves to (5, 6).
    const AffineTransform both = move * rotate90;
    const Vec2 p = both.apply(Vec2(1, 0));
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 6.0f);
    const Vec2 back = both.inverse().apply(p);
    EXPECT_NEAR(back.x, 1.0f, 1e-6f);
    EXPECT_NEAR(back.y, 0.0f, 1e-6f);
    EXPECT_EQ(rotate90.apply(Rect(0, 0, 2, 1)), Rect(0, -2, 1, 2));
}

} // namespace
