/*
 * Drives the hint hand through its tap, drag, circle, tilt and fade-in hints in a running scene
 * and checks the result. The tests start a hint, step the driver by frames, 60 to the second, and
 * then read the hand's position, visibility, opacity and current animation. A start listener set
 * up by the fixture counts drag runs by the starts of one animation. Separate completion flags for
 * click, move and rotate decide whether later hints are accepted, so a test that sets a flag must
 * allow for it in the hints that follow.
 */
#include "engine/actions/CallFunc.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "props/SkHand.hpp"
#include "support/GameFixture.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// 400 points apart: a one-second glide.
const eng::Vec2 kBegin(120, 300);
const eng::Vec2 kEnd(520, 300);
// Away from both ends of the drag, so a hint that goes here cannot be mistaken for one that stayed
// put.
const eng::Vec2 kElsewhere(300, 700);

class SkHandTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        hand = eng::makeAutoreleased<SkHand>();
        ASSERT_NE(hand, nullptr);
        scene->addChild(hand);
        // A run is counted when its animation starts, not when it ends, so a run cut short by a
        // stop still counts.
        hand->getSkHandAni()->setStartListener(
            [this](eng::TrackEntry& entry) { runs += entry.getAnimationName() == "dianxiaqu" ? 1 : 0; });
    }

    // An empty track gives an empty name, so a comparison fails with a readable message instead of
    // dereferencing null.
    std::string animation() const {
        const eng::TrackEntry* entry = hand->getSkHandAni()->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }

    SkHand* hand = nullptr;
    int runs = 0;
};

TEST_F(SkHandTest, CountedDragHintsPlayTheirRunsAndThenHideOrStay) {
    struct Case {
        const char* name;
        // No value selects the overload without a count, which has to behave like a count of zero.
        std::optional<int> count;
        int runs;
        bool visibleAfter;
    };
    // Only the positive count hides the hand at the end. Zero and no count both play a single run
    // and leave the hand showing at the end point.
    const Case cases[] = {{"three", 3, 3, false}, {"zero", 0, 1, true}, {"no count", std::nullopt, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runs = 0;
        if (c.count) {
            hand->playReminderMoveAniFromBeginToEnd(kBegin, kEnd, *c.count, 0.5f);
        } else {
            hand->playReminderMoveAniFromBeginToEnd(kBegin, kEnd);
        }
        EXPECT_TRUE(hand->isVisible());
        // Checked before any frame is stepped: the hint must show the hand and put it at the start
        // within the call itself.
        EXPECT_EQ(hand->getPosition(), kBegin);
        // Ten seconds is far more than three one-second glides need, so a surplus run would be
        // counted as well.
        driver.step(60 * 10);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(hand->isVisible(), c.visibleAfter);
        EXPECT_EQ(hand->getPosition(), kEnd);
        // The cases share one hand. Hiding it here makes the next case prove that its hint shows
        // the hand again.
        hand->stopReminderAniAndHide();
    }
}

TEST_F(SkHandTest, TheDragGlidesAtFourHundredPointsPerSecond) {
    hand->playReminderMoveAniFromBeginToEnd(kBegin, kEnd);
    // The hand rests at the start before it moves, so timing begins at the first frame in which
    // its position differs.
    ASSERT_TRUE(driver.runUntil([&] { return hand->getPosition() != kBegin; }, 120));
    const int glideStart = driver.frame();
    ASSERT_TRUE(driver.runUntil([&] { return hand->getPosition() == kEnd; }, 120));
    // 400 points at 400 points a second take 60 frames. The start is noticed only after the first
    // movement, hence the tolerance of one frame.
    EXPECT_NEAR(driver.frame() - glideStart, 60, 1);
    EXPECT_EQ(animation(), "taiqilai");
}

TEST_F(SkHandTest, AnEndlessDragHintRunsUntilStoppedNotUntilTheFlagIsSet) {
    // A count of -2 repeats without end; six seconds must bring at least three runs.
    hand->playReminderMoveAniFromBeginToEnd(kBegin, kEnd, -2, 0.0f);
    driver.step(60 * 6);
    EXPECT_GE(runs, 3);
    // The flag alone does not interrupt a drag that is already running: four seconds later there
    // are more runs and the hand is still visible.
    hand->setReminderMoveComplete(true);
    const int runsBeforeFlag = runs;
    driver.step(60 * 4);
    EXPECT_GT(runs, runsBeforeFlag);
    EXPECT_TRUE(hand->isVisible());

    // This setter also stops the drag, and the hand is hidden at once, without a frame being
    // stepped.
    hand->setReminderMoveCompleteAndStopAni(true);
    EXPECT_FALSE(hand->isVisible());
    const int runsAtStop = runs;
    // The move flag is still set, so neither the drag with points nor the replay may start a run
    // or show the hand.
    hand->playReminderMoveAniFromBeginToEnd(kBegin, kEnd, -2, 0.0f);
    hand->playReminderMoveAniFromBeginToEnd();
    driver.step(60 * 4);
    EXPECT_EQ(runs, runsAtStop);
    EXPECT_FALSE(hand->isVisible());
    // The click hint depends on a flag of its own, so a finished drag does not hold it back.
    hand->playReminderClickAni(kElsewhere);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(animation(), "dianji");
}

TEST_F(SkHandTest, ARefusedHintChangesNothing) {
    struct Case {
        const char* name;
        // Sets the flag that belongs to the hint under test; the hint is then called on the same
        // hand.
        std::function<void(SkHand*)> complete;
        std::function<void(SkHand*)> hint;
    };
    const auto click = [](SkHand* h) { h->setReminderClickComplete(true); };
    const auto drag = [](SkHand* h) { h->setReminderMoveComplete(true); };
    const auto stir = [](SkHand* h) { h->setReminderRotateComplete(true); };
    const auto callback = [] { return eng::CallFunc::create([] {}); };
    const Case cases[] = {
        {"tap", click, [](SkHand* h) { h->playReminderClickAni(); }},
        {"tap at", click, [](SkHand* h) { h->playReminderClickAni(kElsewhere); }},
        {"tap fading in", click,
         [](SkHand* h) { h->playReminderClickAniWithFadeIn(kElsewhere, 0.1f, 0.1f); }},
        {"fade in", click, [&](SkHand* h) { h->playFadeIn(0.1f, 0.1f, callback()); }},
        {"fade in at", click, [&](SkHand* h) { h->playFadeIn(0.1f, 0.1f, kElsewhere, callback()); }},
        {"circles", stir, [](SkHand* h) { h->playReminderRotatePoint(kElsewhere); }},
        {"drag", drag, [](SkHand* h) { h->playReminderMoveAniFromBeginToEnd(kBegin, kEnd); }},
        {"counted drag", drag,
         [](SkHand* h) { h->playReminderMoveAniFromBeginToEnd(kBegin, kEnd, 3, 0.0f); }},
        {"replayed drag", drag, [](SkHand* h) { h->playReminderMoveAniFromBeginToEnd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hand for each case, because a flag set by an earlier case would otherwise still be
        // in force.
        SkHand* fresh = eng::makeAutoreleased<SkHand>();
        ASSERT_NE(fresh, nullptr);
        scene->addChild(fresh);
        // Tilt hints are not gated by the flags, so this gives the hand a known place, animation
        // and opacity that an accepted hint would disturb.
        fresh->playReminderRotateDeviceToLeft({100, 100});
        c.complete(fresh);
        c.hint(fresh);
        // Half a second outlasts the two fades of 0.1 seconds, so a change that came late would
        // show too.
        driver.step(30);
        EXPECT_TRUE(fresh->isVisible());
        EXPECT_EQ(fresh->getPosition(), eng::Vec2(100, 100));
        EXPECT_EQ(fresh->getSkHandAni()->getCurrent(0)->getAnimationName(), "zhishi_l");
        EXPECT_EQ(fresh->getSkHandAni()->getOpacity(), 255);
        fresh->removeFromParent();
    }
}

TEST_F(SkHandTest, TiltHintsIgnoreTheFlags) {
    hand->setReminderClickComplete(true);
    hand->setReminderMoveComplete(true);
    hand->setReminderRotateComplete(true);
    hand->stopReminderAniAndHide();
    hand->playReminderRotateDeviceToLeft(kElsewhere);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), kElsewhere);
    EXPECT_EQ(animation(), "zhishi_l");
    hand->stopReminderAniAndHide();
    hand->playReminderRotateDeviceToRight();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(animation(), "zhishi_r");
    // The right animation name does not prove that the hand moves, since a stopped track keeps its
    // name. The track time has to grow.
    const float before = hand->getSkHandAni()->getCurrent(0)->getTrackTime();
    driver.step(10);
    EXPECT_GT(hand->getSkHandAni()->getCurrent(0)->getTrackTime(), before) << "a stopped hand plays again";
}

TEST_F(SkHandTest, TypesOutsideTheTableDoNothing) {
    hand->playReminderRotatePoint(kElsewhere);
    hand->stopHandAni();
    // The frozen track time is the reference: a type that restarted or resumed the animation would
    // change it, even if the name stayed the same.
    const float stoppedAt = hand->getSkHandAni()->getCurrent(0)->getTrackTime();
    for (int type : {8, -1}) {
        hand->playHandAniByType(static_cast<ESKHAND_ANI_TYPE>(type));
        driver.step(5);
        EXPECT_EQ(animation(), "huaquan");
        EXPECT_EQ(hand->getSkHandAni()->getCurrent(0)->getTrackTime(), stoppedAt) << type;
    }
}

TEST_F(SkHandTest, TheFadeInPreludeShowsTheHandClearThenRunsItsCallbackOnce) {
    int callbacks = 0;
    hand->playFadeIn(0.5f, 0.5f, kElsewhere, eng::CallFunc::create([&] { ++callbacks; }));
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), kElsewhere);
    EXPECT_EQ(hand->getSkHandAni()->getOpacity(), 0);
    EXPECT_EQ(animation(), "zhengchang");
    // The two halves of 0.5 seconds make 60 frames. The callback must not have come at frame 58
    // and must have come once by frame 62.
    driver.step(58);
    EXPECT_EQ(callbacks, 0);
    driver.step(4);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(hand->getSkHandAni()->getOpacity(), 255);

    hand->playReminderClickAniWithFadeIn(kBegin, 0.2f, 0.2f);
    // Two times 0.2 seconds is 24 frames, so after 30 the prelude is over and the tap animation
    // has taken its place.
    driver.step(30);
    EXPECT_EQ(animation(), "dianji");
}

TEST_F(SkHandTest, AHandStoppedDuringThePreludeNeverFinishesIt) {
    int callbacks = 0;
    hand->playFadeIn(0.5f, 0.5f, eng::CallFunc::create([&] { ++callbacks; }));
    driver.step(10);
    hand->stopReminderAniAndHide();
    // Sets the stopped hand going again. A prelude that was only paused would resume here and
    // reach its callback within the 120 frames.
    hand->playReminderRotateDeviceToLeft();
    driver.step(120);
    EXPECT_EQ(callbacks, 0);
}

} // namespace
