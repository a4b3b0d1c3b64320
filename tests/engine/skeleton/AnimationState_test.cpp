/*
 * Plays animations on numbered tracks and checks the exact order of listener calls along with the
 * pose that results. The fixture's listeners write each call as a string such as "event:once:ping"
 * into one log, and step runs a frame: advance time, reset the pose, apply the tracks, deliver the
 * events. Calls that setAnimation or the clearing methods cause arrive before those methods
 * return, so tests fetch them with take and not through step. Expected lists are whole sequences,
 * so an extra, missing or misplaced call fails.
 */
#include "engine/skeleton/AnimationState.hpp"

#include "engine/skeleton/Skeleton.hpp"
#include "skeleton/SkeletonFixtures.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The events fixture: "once" (1 s: ping at 0, pong at 0.5, ping at 1), "loop" (1 s, pong at
// 0.5), "other" (0.5 s), "pose" (a single key at 0). The state's listeners record every call.
class AnimationStateTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests may use state and
    // skeleton without checking them.
    void SetUp() override {
        data = test::loadSkeleton("events.json");
        ASSERT_NE(data, nullptr);
        state = std::make_unique<eng::AnimationState>(data);
        skeleton = std::make_unique<eng::Skeleton>(data);
        state->setStartListener([this](eng::TrackEntry& entry) { record("start", entry); });
        state->setEndListener([this](eng::TrackEntry& entry) { record("end", entry); });
        state->setCompleteListener([this](eng::TrackEntry& entry) { record("complete", entry); });
        state->setEventListener([this](eng::TrackEntry& entry, const eng::SkeletonEvent& event) {
            calls.push_back("event:" + entry.getAnimationName() + ":" + event.getName());
        });
    }

    void record(const char* kind, const eng::TrackEntry& entry) {
        calls.push_back(std::string(kind) + ":" + entry.getAnimationName());
    }
    // One frame the way the skeleton node runs it; returns the calls it made.
    Calls step(float dt) {
        // Drops calls made between frames, such as the start from setAnimation, so the result
        // holds this frame's calls alone.
        calls.clear();
        state->update(dt);
        // Applying writes only what the playing animations key. Without the reset, a value keyed
        // by an entry that is gone would stay on the bone for good.
        skeleton->setToSetupPose();
        state->apply(*skeleton);
        // Comes after apply, so a listener that reads the skeleton sees the pose of this frame.
        state->deliverEvents();
        return take();
    }
    // Joins the calls of several frames, because each step empties the log. It suits tests where
    // the order matters but the frame in which a call comes does not.
    Calls steps(float dt, int count) {
        Calls all;
        for (int i = 0; i < count; ++i) {
            const Calls some = step(dt);
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }
    // Empties the log as it returns it, so the same calls cannot turn up in a later comparison.
    Calls take() { return std::exchange(calls, {}); }
    float boneX() const { return skeleton->findBone("b")->getX(); }

    std::shared_ptr<eng::SkeletonData> data;
    std::unique_ptr<eng::AnimationState> state;
    std::unique_ptr<eng::Skeleton> skeleton;
    Calls calls;
};

// The steps reach 0.25, 0.75 and 1.25 s. The last one passes the end at 1 s, so the key lying
// exactly on the end still fires, before complete and end. After that the track has no current
// entry but keeps writing the final x of 100 until it is cleared.
TEST_F(AnimationStateTest, NonLoopingEntryRunsOutWithCompleteThenEndAndHoldsItsLastPose) {
    ASSERT_NE(state->setAnimation(0, "once", false), nullptr);
    EXPECT_EQ(take(), (Calls{"start:once"}));
    EXPECT_EQ(step(0.25f), (Calls{"event:once:ping"}));
    EXPECT_EQ(step(0.5f), (Calls{"event:once:pong"}));
    EXPECT_EQ(step(0.5f), (Calls{"event:once:ping", "complete:once", "end:once"}));
    EXPECT_EQ(state->getCurrent(0), nullptr);
    EXPECT_EQ(steps(0.5f, 4), Calls{});
    EXPECT_FLOAT_EQ(boneX(), 100.0f) << "the last pose stays until the track gets something else";
    state->clearTrack(0);
    EXPECT_EQ(step(0.1f), Calls{}) << "an ended entry does not end twice";
    EXPECT_FLOAT_EQ(boneX(), 0.0f) << "clearing drops the held pose";
}

// Twelve steps of 0.25 s make exactly three loops, each with pong at its middle and complete at
// its end. The entry stays current throughout; its end comes only from clearTracks.
TEST_F(AnimationStateTest, LoopingEntryCompletesEachLoopAndNeverEndsByItself) {
    state->setAnimation(0, "loop", true);
    take();
    EXPECT_EQ(steps(0.25f, 12), (Calls{"event:loop:pong", "complete:loop", "event:loop:pong", "complete:loop",
                                       "event:loop:pong", "complete:loop"}));
    ASSERT_NE(state->getCurrent(0), nullptr);
    EXPECT_NEAR(skeleton->findBone("b")->getRotation(), 0.0f, 1e-3f) << "three loops end back at the start";
    state->clearTracks();
    EXPECT_EQ(take(), (Calls{"end:loop"}));
}

TEST_F(AnimationStateTest, SetAnimationEndsTheOldEntryAndStartsTheNewBeforeReturning) {
    state->setAnimation(0, "once", false);
    step(0.25f);
    calls.clear();
    state->setAnimation(0, "loop", true);
    // No step lies between the change and this check: replacing an entry reports the end of the
    // old one first, then the start of the new one, with no complete because it was cut short.
    EXPECT_EQ(take(), (Calls{"end:once", "start:loop"}));
    EXPECT_EQ(step(0.5f), (Calls{"event:loop:pong"})) << "the new entry runs from its own start";
}

// A run of frames steps of dt seconds each; expected joins the calls of all of them.
struct QueueCase {
    const char* name;
    float delay;
    float dt;
    int frames;
    Calls expected;
};

class QueuedEntryTest : public AnimationStateTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueuedEntryTest, StartsWhenItsDelayIsReached) {
    state->setAnimation(0, "once", false);
    state->addAnimation(0, "other", false, GetParam().delay);
    take();
    EXPECT_EQ(steps(GetParam().dt, GetParam().frames), GetParam().expected);
}

// The entry "once" lasts 1 s. A delay of -0.25 starts the follower at 0.75 s, on the third step of
// 0.25 s, so the ping at 1 s and the complete never come. A delay of 0.5 starts it exactly at the
// time of pong, which still fires first. In the 5 s frame the follower starts at 1 s and is over
// at 1.5 s, so its own complete and end belong to the same frame.
INSTANTIATE_TEST_SUITE_P(
    Delays, QueuedEntryTest,
    ::testing::Values(
        // delay 0: at the previous entry's end.
        QueueCase{"atTheEnd",
                  0.0f,
                  0.3f,
                  4,
                  {"event:once:ping", "event:once:pong", "event:once:ping", "complete:once", "end:once",
                   "start:other"}},
        // delay > 0: seconds after the previous entry started, even before it completes.
        QueueCase{"early", 0.5f, 0.25f, 3, {"event:once:ping", "event:once:pong", "end:once", "start:other"}},
        // After the end: the finished entry waits, holding its pose, until its follower starts.
        QueueCase{"late",
                  1.5f,
                  0.5f,
                  3,
                  {"event:once:ping", "event:once:pong", "event:once:ping", "complete:once", "end:once",
                   "start:other"}},
        // delay < 0: that long before the previous entry's end.
        QueueCase{"overlapping",
                  -0.25f,
                  0.25f,
                  3,
                  {"event:once:ping", "event:once:pong", "end:once", "start:other"}},
        // One long frame runs through both entries and the follower's own end.
        QueueCase{"oneLongFrame",
                  0.0f,
                  5.0f,
                  1,
                  {"event:once:ping", "event:once:pong", "event:once:ping", "complete:once", "end:once",
                   "start:other", "complete:other", "end:other"}}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, QueuedEntryTakesTheOvershootSoTimeDoesNotDrift) {
    state->setAnimation(0, "once", false);
    state->addAnimation(0, "other", false, 0.0f);
    step(0.9f);
    step(0.2f);
    ASSERT_NE(state->getCurrent(0), nullptr);
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "other");
    // The steps add up to 1.1 s and the first entry ends at 1 s, so the follower begins with the
    // remaining 0.1 s. Starting it from 0 would lose part of a frame at every change.
    EXPECT_NEAR(state->getCurrent(0)->getTrackTime(), 0.1f, 1e-5f);
}

// The loop stands at 1.25 s when the follower is added, so delay 0 means the loop end at 2 s, not
// the one already passed. The steps reach 1.75 s, past pong at 1.5 s, and then 2.25 s.
TEST_F(AnimationStateTest, FollowerOfALoopStartsAtTheEndOfTheCurrentLoop) {
    state->setAnimation(0, "loop", true);
    step(1.25f);
    state->addAnimation(0, "other", false, 0.0f);
    take();
    EXPECT_EQ(step(0.5f), (Calls{"event:loop:pong"}));
    EXPECT_EQ(step(0.5f), (Calls{"complete:loop", "end:loop", "start:other"}));
}

// With nothing to wait for, the entry becomes current and reports its start at once, but its
// animation time begins only after the delay. After 0.75 s in all, 0.5 s of it delay, the
// animation is at 0.25 s and x is 25.
TEST_F(AnimationStateTest, AddOnAnEmptyTrackStartsAtOnceAndWaitsOutItsDelay) {
    state->addAnimation(0, "once", false, 0.5f);
    EXPECT_EQ(take(), (Calls{"start:once"}));
    EXPECT_EQ(step(0.25f), Calls{});
    EXPECT_FLOAT_EQ(boneX(), 0.0f) << "nothing is applied while the delay runs";
    EXPECT_EQ(step(0.5f), (Calls{"event:once:ping"}));
    EXPECT_NEAR(boneX(), 25.0f, 1e-3f);
}

// Keys are passed in time order over the whole span: 2.6 s covers pong at 0.5, 1.5 and 2.5 s with
// the loop ends at 1 and 2 s between them. The next step goes to 3.1 s and passes only the loop
// end at 3 s.
TEST_F(AnimationStateTest, EventsFireOnceEachAlsoWhenOneLongStepPassesSeveral) {
    state->setAnimation(0, "loop", true);
    take();
    EXPECT_EQ(step(2.6f), (Calls{"event:loop:pong", "complete:loop", "event:loop:pong", "complete:loop",
                                 "event:loop:pong"}));
    EXPECT_EQ(step(0.5f), (Calls{"complete:loop"}));
    EXPECT_EQ(step(0.0f), Calls{}) << "a zero step passes no key";
}

// A step normally fires the keys after its start up to and including its end. The first update
// also includes its start, or a key at 0 would never fire; the second zero step shows that it does
// so only once.
TEST_F(AnimationStateTest, KeysAtZeroFireOnTheFirstUpdateEvenOfZeroLength) {
    state->setAnimation(0, "once", false);
    take();
    EXPECT_EQ(step(0.0f), (Calls{"event:once:ping"}));
    EXPECT_EQ(step(0.0f), Calls{});
}

// A length of 0 means the end is reached on the first update, even one of zero length. A looping
// entry is then at its end on each frame, so complete has to be held back after the first time;
// being a loop, it also reports no end.
TEST_F(AnimationStateTest, ZeroLengthAnimationsHoldTheirPose) {
    state->setAnimation(0, "pose", false);
    take();
    EXPECT_EQ(step(0.0f), (Calls{"complete:pose", "end:pose"}));
    EXPECT_EQ(steps(0.5f, 2), Calls{});
    EXPECT_FLOAT_EQ(boneX(), 7.0f);

    state->setAnimation(0, "pose", true);
    take();
    EXPECT_EQ(steps(0.5f, 3), (Calls{"complete:pose"})) << "a looping pose completes once, not every frame";
    EXPECT_FLOAT_EQ(boneX(), 7.0f);
}

// Tracks are applied in ascending order. After the change, track 0 still moves x from 25 towards
// 100, but "other" on track 1 keys the same translation and sets x to 0 and y to 15. The rotation
// of 22.5 came from "loop" alone and falls back to the setup pose.
TEST_F(AnimationStateTest, HigherTracksOverrideOnlyWhatTheyKey) {
    state->setAnimation(0, "once", false);
    state->setAnimation(1, "loop", true);
    step(0.25f);
    EXPECT_NEAR(boneX(), 25.0f, 1e-3f) << "track 0 keys the translation";
    EXPECT_NEAR(skeleton->findBone("b")->getRotation(), 22.5f, 1e-3f) << "track 1 keys the rotation";
    state->setAnimation(1, "other", false);
    step(0.25f);
    EXPECT_NEAR(boneX(), 0.0f, 1e-3f) << "track 1 now keys the translation too";
    EXPECT_NEAR(skeleton->findBone("b")->getY(), 15.0f, 1e-3f);
    EXPECT_NEAR(skeleton->findBone("b")->getRotation(), 0.0f, 1e-3f)
        << "what only the old entry keyed is reset";
}

// The first step adds 0.5 x 2 x 0.5 = 0.5 s, the second 0.125 x 4 x 0.5 = 0.25 s. A new scale
// counts from the next step on and leaves the time already played as it is.
TEST_F(AnimationStateTest, TimeScalesOfStateAndEntryMultiply) {
    eng::TrackEntry* entry = state->setAnimation(0, "once", false);
    state->setTimeScale(2.0f);
    entry->setTimeScale(0.5f);
    step(0.5f);
    EXPECT_NEAR(entry->getTrackTime(), 0.5f, 1e-5f);
    state->setTimeScale(4.0f);
    step(0.125f);
    EXPECT_NEAR(entry->getTrackTime(), 0.75f, 1e-5f);
}

// The pairing holds for each single call, not for the frame as a whole: one event goes to the
// entry's listener, then to the state's, before the next event is delivered.
TEST_F(AnimationStateTest, EntryListenersRunBeforeTheStatesOwn) {
    eng::TrackEntry* entry = state->setAnimation(0, "once", false);
    entry->setCompleteListener([this](eng::TrackEntry&) { calls.push_back("entry-complete"); });
    entry->setEndListener([this](eng::TrackEntry&) { calls.push_back("entry-end"); });
    entry->setEventListener([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        calls.push_back("entry-event:" + event.getName());
    });
    take();
    EXPECT_EQ(step(0.25f), (Calls{"entry-event:ping", "event:once:ping"}));
    EXPECT_EQ(step(1.0f), (Calls{"entry-event:pong", "event:once:pong", "entry-event:ping", "event:once:ping",
                                 "entry-complete", "complete:once", "entry-end", "end:once"}));
}

TEST_F(AnimationStateTest, ListenerThatSetsAnAnimationIsDeliveredInOrderAfterItself) {
    // Setting a listener replaces the recording one from SetUp, so this one has to record the call
    // itself.
    state->setCompleteListener([this](eng::TrackEntry& entry) {
        record("complete", entry);
        if (entry.getAnimationName() == "once") {
            state->setAnimation(0, "loop", true);
        }
    });
    state->setAnimation(0, "once", false);
    take();
    // The listener replaces the entry during the delivery of its complete. The new start still
    // waits until the old entry's end has gone out, and that end comes once although the entry
    // both ran out and was replaced.
    EXPECT_EQ(step(1.0f), (Calls{"event:once:ping", "event:once:pong", "event:once:ping", "complete:once",
                                 "end:once", "start:loop"}));
    ASSERT_NE(state->getCurrent(0), nullptr);
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "loop");
    EXPECT_EQ(step(0.5f), (Calls{"event:loop:pong"}));
}

TEST_F(AnimationStateTest, StartListenerThatReplacesItsOwnEntryLeavesAConsistentTrack) {
    state->setStartListener([this](eng::TrackEntry& entry) {
        record("start", entry);
        // The name check ends the recursion: the start of "other" comes through this same listener
        // and must not set an animation again.
        if (entry.getAnimationName() == "once") {
            state->setAnimation(0, "other", false);
        }
    });
    state->setAnimation(0, "once", false);
    EXPECT_EQ(take(), (Calls{"start:once", "end:once", "start:other"}));
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "other");
}

TEST_F(AnimationStateTest, ListenerThatClearsTheTracksStopsFurtherKeysOfThatEntry) {
    state->setEventListener([this](eng::TrackEntry& entry, const eng::SkeletonEvent& event) {
        calls.push_back("event:" + entry.getAnimationName() + ":" + event.getName());
        if (event.getName() == "pong") {
            state->clearTracks();
        }
    });
    state->setAnimation(0, "once", false);
    take();
    EXPECT_EQ(step(0.75f), (Calls{"event:once:ping", "event:once:pong", "end:once"}));
    // Had the entry survived, this step would have passed its ping at 1 s and its complete.
    EXPECT_EQ(step(1.0f), Calls{});
    EXPECT_EQ(state->getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksAreLoggedAndChangeNothing) {
    state->setAnimation(0, "once", false);
    take();
    test::LogCapture log;
    EXPECT_EQ(state->setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(state->addAnimation(0, "dance", true, 0.0f), nullptr);
    // Valid tracks are 0 to kMaxTracks - 1, and these two calls try the first number beyond either
    // end. All four refused calls return null, make no listener call and leave the playing entry
    // in place.
    EXPECT_EQ(state->setAnimation(-1, "once", true), nullptr);
    EXPECT_EQ(state->setAnimation(eng::AnimationState::kMaxTracks, "once", true), nullptr);
    EXPECT_TRUE(log.contains({"events.json", "no animation named 'dance'"}));
    EXPECT_TRUE(log.contains({"events.json", "track -1"}));
    EXPECT_EQ(take(), Calls{});
    EXPECT_EQ(state->getCurrent(0)->getAnimationName(), "once");
}

TEST_F(AnimationStateTest, EntriesAreReusedSoSteadyPlayingDoesNotGrow) {
    for (int i = 0; i < 50; ++i) {
        state->setAnimation(0, "other", false);
        state->addAnimation(0, "once", false, 0.0f);
        // The two entries last 0.5 and 1 s, so four steps of 0.5 s let both run out before the
        // next round.
        steps(0.5f, 4);
    }
    eng::TrackEntry* first = state->setAnimation(0, "loop", true);
    state->setAnimation(0, "loop", true);
    step(0.0f);
    // An entry pointer must not be kept past the end of its entry: the same address now stands for
    // a later one.
    EXPECT_EQ(state->setAnimation(0, "loop", true), first) << "an ended entry's storage is reused";
}

} // namespace
