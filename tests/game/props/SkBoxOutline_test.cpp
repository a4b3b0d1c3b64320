/*
 * Checks an outline taken from a named box of a skeleton, which can be asked whether it contains a
 * point or whether a segment crosses its edges. The fixture loads one button skeleton and sets its
 * first animation, and the tests take outlines from it.
 */
#include "props/SkBoxOutline.hpp"

#include "engine/skeleton/SkeletonAnimation.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

// The machine's button: a 112-point square box "001" centred on (0, 78).
class SkBoxOutlineTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        button = eng::SkeletonAnimation::createWithJsonFile("Ani/bingshaji_anniu.json",
                                                            "Ani/bingshaji_anniu.atlas");
        ASSERT_NE(button, nullptr);
        button->setAnimation(0, "off_anniu", false);
    }

    eng::SkeletonAnimation* button = nullptr;
};

// The size is added to the point to give the segment's far end, and only a crossing of an edge
// counts. The box spans -56 to 56 across and 22 to 134 up: from x = -100, a width of 50 ends at
// -50, past the left edge, while a width of 20 ends at -80.
TEST_F(SkBoxOutlineTest, ToolTestMeetsTheSegmentFromThePointToThePointPlusTheSize) {
    const SkBoxOutline outline = SkBoxOutline::take(button, "001", "001");
    ASSERT_FALSE(outline.isEmpty());
    struct Case {
        eng::Vec2 point;
        eng::Size size;
        bool meets;
    };
    const Case cases[] = {
        {{-100, 78}, {50, 0}, true},   // reaches over the left edge
        {{-100, 78}, {20, 0}, false},  // stops short of it
        {{-30, 70}, {60, 20}, false},  // wholly inside: no edge is crossed
        {{0, 78}, {0, 100}, true},     // from inside out through the top
        {{-100, 0}, {200, 200}, true}, // the diagonal of a rectangle around the box
        {{200, 78}, {50, 50}, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(outline.intersectsFromPoint(row.point, row.size), row.meets)
            << row.point.x << "," << row.point.y << " + " << row.size.width << "x" << row.size.height;
    }
    EXPECT_TRUE(outline.containsPoint({0, 78}));
    // Six points above the top edge at 134.
    EXPECT_FALSE(outline.containsPoint({0, 140}));
}

// The outline holds its own points, so neither a new pose nor the skeleton's end may change its
// answers.
TEST_F(SkBoxOutlineTest, KeepsItsPointsWhenTheSkeletonMovesOrGoes) {
    SkBoxOutline outline = SkBoxOutline::take(button, "001", "001");
    button->setAnimation(0, "on_anniu", true);
    // The button is in no scene, so it is advanced by hand.
    button->update(0.5f);
    button = nullptr;
    driver.step(); // the autoreleased skeleton is freed
    EXPECT_TRUE(outline.containsPoint({0, 78}));
    EXPECT_TRUE(outline.intersectsFromPoint({-100, 78}, {50, 0}));
}

TEST_F(SkBoxOutlineTest, MissingBoxOrSkeletonGivesAnOutlineThatMeetsNothing) {
    for (const SkBoxOutline& outline :
         {SkBoxOutline::take(button, "001", "no-such"), SkBoxOutline::take(button, "button", "button_off"),
          SkBoxOutline::take(nullptr, "001", "001"), SkBoxOutline()}) {
        EXPECT_TRUE(outline.isEmpty());
        EXPECT_FALSE(outline.containsPoint({0, 78}));
        // This segment runs from x = -100 to 100, right through the real box, so a false answer
        // can only come from the outline being empty.
        EXPECT_FALSE(outline.intersectsFromPoint({-100, 78}, {200, 0}));
    }
}

} // namespace
