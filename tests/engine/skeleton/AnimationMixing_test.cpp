/*
 * Checks how animations on a track blend into one another and over lower tracks, and in which
 * order the listeners hear of it. Each test sets entries on a shared fixture, moves it on with
 * step() and reads the pose back from the skeleton. The clips hold constant values, so an expected
 * number depends on the mix weights and not on the time within a clip. Listener calls gather in
 * one list, which take() empties between checks.
 */
#include "engine/skeleton/AnimationState.hpp"

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
constexpr float kTolerance = 1e-3f;

// "left" and "right" (1 s each) hold bone b at x 10 and 30, turned 20 and 60 degrees, slot s red
// and blue, and the IK mix at 1 and 0; "side" keys only the bone's y. Setup: x 0, no turn, white,
// IK mix 0.5.
constexpr const char* kMixingSkeleton = R"({"skeleton": {"spine": "4.2.11"},
  "bones": [{"name": "root"}, {"name": "b", "parent": "root"}, {"name": "t", "parent": "root", "y": 5}],
  "slots": [{"name": "s", "bone": "b", "attachment": "one"}],
  "ik": [{"name": "look", "bones": ["b"], "target": "t", "mix": 0.5}],
  "skins": [{"name": "default", "attachments": {"s": {"one": {"width": 2, "height": 2},
                                                       "two": {"width": 2, "height": 2}}}}],
  "animations": {
    "left": {"bones": {"b": {"translatex": [{"value": 10}], "rotate": [{"value": 20}, {"time": 1, "value": 20}]}},
             "slots": {"s": {"rgba": [{"color": "ff0000ff"}]}}, "ik": {"look": [{"mix": 1}]}},
    "right": {"bones": {"b": {"translatex": [{"value": 30}], "rotate": [{"value": 60}, {"time": 1, "value": 60}]}},
              "slots": {"s": {"rgba": [{"color": "0000ffff"}], "attachment": [{"name": "two"}]}},
              "ik": {"look": [{"mix": 0}]}},
    "side": {"bones": {"b": {"translatey": [{"value": 8}]}}}
  }})";

class AnimationMixingTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = eng::SkeletonJson::read(kMixingSkeleton, "mixing.json", 1.0f, {});
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests use these
        // members without checking them again.
        ASSERT_NE(data, nullptr);
        mixes = std::make_shared<eng::AnimationStateData>(data);
        state = std::make_unique<eng::AnimationState>(mixes);
        skeleton = std::make_unique<eng::Skeleton>(data);
        // The listeners go in before a test sets its first entry, so that entry's start is
        // recorded too.
        state->setStartListener(recorder("start"));
        state->setInterruptListener(recorder("interrupt"));
        state->setCompleteListener(recorder("complete"));
        state->setEndListener(recorder("end"));
        state->setDisposeListener(recorder("dispose"));
    }

    // Each call is stored as kind and animation name, such as "start:left", so one list shows the
    // order across kinds. The listener holds a pointer to the fixture.
    eng::TrackEntryListener recorder(const std::string& kind) {
        return
            [this, kind](eng::TrackEntry& entry) { calls.push_back(kind + ":" + entry.getAnimationName()); };
    }

    // Plays one frame. The reset to the setup pose must come before apply(): it clears the last
    // frame's values, so whatever no entry keys any more shows its setup value.
    void step(float dt) {
        state->update(dt);
        skeleton->setToSetupPose();
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
        state->deliverEvents();
    }
    // Leaves the list empty, so the next check sees only the calls made since this one.
    Calls take() { return std::exchange(calls, {}); }
    const eng::Bone& bone() const { return *skeleton->findBone("b"); }
    const eng::Slot& slot() const { return *skeleton->findSlot("s"); }
    float ikMix() const { return skeleton->getIkConstraints()[0].mix; }

    std::shared_ptr<eng::SkeletonData> data;
    // Shared with the state, so a mix duration changed in the middle of a test counts for the
    // entries set after it.
    std::shared_ptr<eng::AnimationStateData> mixes;
    std::unique_ptr<eng::AnimationState> state;
    std::unique_ptr<eng::Skeleton> skeleton;
    Calls calls;
};

TEST_F(AnimationMixingTest, ACrossfadePassesThroughTheMidPoseHalfway) {
    mixes->setDefaultMix(0.2f);
    state->setAnimation(0, "left", true);
    step(0.5f);
    state->setAnimation(0, "right", true);
    // Half of the 0.2 s mix: x is 10 + (30 - 10) * 0.5 = 20 and the turn 20 + (60 - 20) * 0.5 =
    // 40, while red falls and blue rises to 0.5.
    step(0.1f);
    EXPECT_NEAR(bone().getX(), 20.0f, kTolerance);
    EXPECT_NEAR(bone().getRotation(), 40.0f, kTolerance);
    EXPECT_NEAR(slot().getColor().r, 0.5f, kTolerance);
    EXPECT_NEAR(slot().getColor().b, 0.5f, kTolerance);
    EXPECT_NEAR(ikMix(), 0.5f, kTolerance);
    EXPECT_EQ(slot().getAttachment()->getName(), "two") << "the incoming entry's attachment shows at once";
    ASSERT_NE(state->getCurrent(0)->getMixingFrom(), nullptr);

    step(0.1f);
    EXPECT_NEAR(bone().getX(), 30.0f, kTolerance);
    EXPECT_NEAR(bone().getRotation(), 60.0f, kTolerance);
    EXPECT_EQ(state->getCurrent(0)->getMixingFrom(), nullptr);
}

TEST_F(AnimationMixingTest, PairDurationsOverrideTheDefaultOneWayAndEntriesOverrideBoth) {
    mixes->setDefaultMix(0.4f);
    ASSERT_TRUE(mixes->setMix("left", "right", 0.2f));
    // An animation name that the skeleton data lacks is refused with false.
    EXPECT_FALSE(mixes->setMix("left", "nowhere", 0.2f));
    EXPECT_NEAR(state->setAnimation(0, "left", true)->getMixDuration(), 0.0f, kTolerance) << "empty track";
    step(0.1f);
    EXPECT_NEAR(state->setAnimation(0, "right", true)->getMixDuration(), 0.2f, kTolerance);
    // Longer than the 0.2 s mix, so "right" stands alone before the next change.
    step(0.3f);
    EXPECT_NEAR(state->setAnimation(0, "left", true)->getMixDuration(), 0.4f, kTolerance) << "one way only";
    step(0.5f);
    eng::TrackEntry* entry = state->setAnimation(0, "right", true);
    entry->setMixDuration(1.0f);
    // A quarter of the entry's own 1 s mix: 10 + 20 * 0.25 = 15. The pair's 0.2 s would already
    // have reached 30.
    step(0.25f);
    EXPECT_NEAR(bone().getX(), 15.0f, kTolerance);
}

TEST_F(AnimationMixingTest, WhatOnlyTheOldEntryKeysFadesToTheTracksBelowUnlessHeld) {
    mixes->setDefaultMix(0.2f);
    for (const bool hold : {false, true}) {
        state->setAnimation(0, "left", true);
        step(0.5f);
        // "side" does not key x, so "left" alone decides it. Unheld, its 10 fades towards the
        // setup 0 and is 5 halfway; held, it keeps full weight until the mix ends. The new y fades
        // in either way, 8 * 0.5 = 4.
        state->setAnimation(0, "side", true)->setHoldPrevious(hold);
        step(0.1f);
        EXPECT_NEAR(bone().getX(), hold ? 10.0f : 5.0f, kTolerance) << "hold " << hold;
        EXPECT_NEAR(bone().getY(), 4.0f, kTolerance) << "hold " << hold;
        step(0.2f);
        EXPECT_NEAR(bone().getX(), 0.0f, kTolerance) << "hold " << hold;
        // Empties the track, so the second round starts "left" with nothing to mix from.
        state->clearTracks();
    }
}

TEST_F(AnimationMixingTest, AnEmptyAnimationFadesTheTrackOutToWhatLiesBelow) {
    state->setAnimation(0, "left", true);
    state->setAnimation(1, "right", true);
    step(0.5f);
    // Track 1 lies over track 0, so fading it out moves x from 30 back to the 10 that "left" gives
    // below, by way of 20.
    state->setEmptyAnimation(1, 0.2f);
    step(0.1f);
    EXPECT_NEAR(bone().getX(), 20.0f, kTolerance);
    step(0.1f);
    EXPECT_NEAR(bone().getX(), 10.0f, kTolerance);
    step(0.1f);
    EXPECT_EQ(state->getCurrent(1), nullptr) << "the empty entry ends once the fade is over";
    EXPECT_NEAR(bone().getX(), 10.0f, kTolerance);

    state->addEmptyAnimation(0, 0.5f, 0.0f);
    // Half of the 0.5 s fade, although "left" has already played for 0.8 s. With no lower track, x
    // falls towards the setup 0.
    step(0.25f);
    EXPECT_NEAR(bone().getX(), 5.0f, kTolerance) << "added: fades from the moment it starts";
}

TEST_F(AnimationMixingTest, AlphaAndAddLayerAnEntryOverTheTracksBelow) {
    state->setAnimation(0, "left", true);
    // Alpha weighs the entry against the track below: 10 + (30 - 10) * 0.5 = 20.
    state->setAnimation(1, "right", true)->setAlpha(0.5f);
    step(0.1f);
    EXPECT_NEAR(bone().getX(), 20.0f, kTolerance);
    EXPECT_NEAR(bone().getRotation(), 40.0f, kTolerance);

    eng::TrackEntry* added = state->setAnimation(1, "left", true);
    // Add puts the entry's offset from setup on top of the track below, 10 + 10 = 20; at alpha 0.5
    // it adds 5 to x and 10 degrees to the turn.
    added->setMixBlend(eng::MixBlend::Add);
    step(0.1f);
    EXPECT_NEAR(bone().getX(), 20.0f, kTolerance);
    added->setAlpha(0.5f);
    step(0.1f);
    EXPECT_NEAR(bone().getX(), 15.0f, kTolerance);
    EXPECT_NEAR(bone().getRotation(), 30.0f, kTolerance);
}

TEST_F(AnimationMixingTest, InterruptAndDisposeJoinTheListenerOrder) {
    state->setAnimation(0, "left", false);
    state->addAnimation(0, "side", false, 0.0f);
    // No step has run yet, so setAnimation() itself delivers the start. The queued entry reports
    // nothing until its turn comes.
    EXPECT_EQ(take(), (Calls{"start:left"}));
    step(0.1f);
    state->setAnimation(0, "right", true);
    // "side" was queued but never started, so it gets a dispose without an end.
    EXPECT_EQ(take(), (Calls{"dispose:side", "interrupt:left", "end:left", "dispose:left", "start:right"}))
        << "no mix: the old ends before the new starts";

    mixes->setDefaultMix(0.2f);
    state->setAnimation(0, "left", true);
    EXPECT_EQ(take(), (Calls{"interrupt:right", "end:right", "dispose:right", "start:left"}))
        << "never applied: replaced, not mixed from";
    state->setAnimation(0, "right", true);
    step(0.1f);
    take();
    // "right" has been applied by now, so it is mixed from: it is interrupted at once, but its end
    // and dispose wait until the mix is over.
    state->setAnimation(0, "left", true);
    EXPECT_EQ(take(), (Calls{"interrupt:right", "start:left"}));
    step(0.1f);
    EXPECT_EQ(take(), Calls{});
    // 0.25 s in total passes the 0.2 s mix, which releases the old entry.
    step(0.15f);
    EXPECT_EQ(take(), (Calls{"end:right", "dispose:right"}));

    state->clearTrack(0);
    EXPECT_EQ(take(), (Calls{"end:left", "dispose:left"}));
}

TEST_F(AnimationMixingTest, AQueuedEntryCrossfadesFromTheOneItFollows) {
    mixes->setMix("left", "right", 0.5f);
    state->setAnimation(0, "left", false);
    eng::TrackEntry* next = state->addAnimation(0, "right", false, 0.0f);
    // A delay of 0 is worked out from the previous entry: its 1 s less the 0.5 s mix.
    EXPECT_NEAR(next->getDelay(), 0.5f, kTolerance) << "the crossfade ends where the previous entry does";
    step(0.4f);
    // The time reaches 0.75 s, which is 0.25 s past the delay and half the mix, so x is 20.
    // Counting the whole 0.35 s step into the mix would give 24.
    step(0.35f);
    EXPECT_EQ(state->getCurrent(0), next);
    EXPECT_NEAR(bone().getX(), 20.0f, kTolerance);
}

} // namespace
