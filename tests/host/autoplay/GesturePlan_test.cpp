#include "autoplay/GesturePlan.hpp"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptEvent::Kind;

std::vector<Kind> kindsAt(GesturePlan& plan, int frame) {
    std::vector<Kind> kinds;
    for (const ScriptEvent& event : plan.take(frame)) {
        kinds.push_back(event.kind);
    }
    return kinds;
}

// A drag goes down, moves once a frame along the line and lifts at its end; the plan stays busy
// until the lift has been taken.
TEST(GesturePlan, DragsMoveOnceAFrameUntilTheLift) {
    GesturePlan plan;
    plan.drag(10, {0.0f, 0.0f}, {40.0f, 80.0f}, 4);
    EXPECT_FALSE(plan.busy(15));
    EXPECT_EQ(kindsAt(plan, 10), std::vector<Kind>{Kind::Down});
    const std::vector<ScriptEvent> second = plan.take(12);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].kind, Kind::Move);
    EXPECT_FLOAT_EQ(second[0].x, 20.0f);
    EXPECT_FLOAT_EQ(second[0].y, 40.0f);
    EXPECT_TRUE(plan.busy(13));
    EXPECT_EQ(kindsAt(plan, 11), std::vector<Kind>{Kind::Move});
    EXPECT_EQ(kindsAt(plan, 13), std::vector<Kind>{Kind::Move});
    const std::vector<ScriptEvent> lift = plan.take(14);
    ASSERT_EQ(lift.size(), 1u);
    EXPECT_EQ(lift[0].kind, Kind::Up);
    EXPECT_FLOAT_EQ(lift[0].x, 40.0f);
    EXPECT_FALSE(plan.busy(14));
}

// A tap holds still: no moves between its press and its lift.
TEST(GesturePlan, TapsPressAndLiftOnTheSamePoint) {
    GesturePlan plan;
    plan.tap(1, {5.0f, 6.0f});
    EXPECT_EQ(kindsAt(plan, 1), std::vector<Kind>{Kind::Down});
    for (int frame = 2; frame < 1 + GesturePlan::kTapFrames - 1; ++frame) {
        EXPECT_TRUE(plan.take(frame).empty());
    }
    EXPECT_EQ(kindsAt(plan, GesturePlan::kTapFrames), std::vector<Kind>{Kind::Up});
}

// A finger held over several turns: each glide moves once a frame from where the finger is,
// the first move on its frame and the last on its end, with no press or lift of its own.
TEST(GesturePlan, GlidesContinueAHeldFingerUntilItsLift) {
    GesturePlan plan;
    plan.press(1, {0.0f, 0.0f});
    plan.glide(2, {0.0f, 0.0f}, {30.0f, 0.0f}, 3);
    plan.glide(5, {30.0f, 0.0f}, {30.0f, 20.0f}, 2);
    plan.lift(7, {30.0f, 20.0f});
    EXPECT_EQ(kindsAt(plan, 1), std::vector<Kind>{Kind::Down});
    const float expected[][2] = {{10.0f, 0.0f}, {20.0f, 0.0f}, {30.0f, 0.0f}, {30.0f, 10.0f}, {30.0f, 20.0f}};
    for (int frame = 2; frame < 7; ++frame) {
        const std::vector<ScriptEvent> events = plan.take(frame);
        ASSERT_EQ(events.size(), 1u) << frame;
        EXPECT_EQ(events[0].kind, Kind::Move);
        EXPECT_FLOAT_EQ(events[0].x, expected[frame - 2][0]) << frame;
        EXPECT_FLOAT_EQ(events[0].y, expected[frame - 2][1]) << frame;
    }
    EXPECT_EQ(kindsAt(plan, 7), std::vector<Kind>{Kind::Up});
}

TEST(GesturePlan, HoldingKeepsThePlanBusyWithoutInput) {
    GesturePlan plan;
    plan.holdUntil(30);
    EXPECT_TRUE(plan.busy(29));
    EXPECT_TRUE(plan.take(29).empty());
    EXPECT_FALSE(plan.busy(30));
}

} // namespace
