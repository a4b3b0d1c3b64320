/*
 * Checks in which order, on which frames and how often a scheduler runs its callbacks. Each test
 * builds its own scheduler, registers callbacks under a target's address, with a string key as
 * well for timers, then calls update with a frame length and compares what the callbacks recorded.
 * Time advances through those update calls, so the expected frames can be worked out from the
 * frame length.
 */
#include "engine/scene/Scheduler.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Scheduler;

constexpr float kFrame = 1.0f / 60.0f;

// Only the addresses matter, as the identity of a target; the values are never read here.
int targetA, targetB;

TEST(Scheduler, UpdatesRunByPriorityThenArrival) {
    Scheduler scheduler;
    std::vector<std::string> order;
    scheduler.scheduleUpdate(&targetA, 5, false, [&](float) { order.push_back("a5"); });
    scheduler.scheduleUpdate(&targetB, -1, false, [&](float) { order.push_back("b-1"); });
    int targetC;
    scheduler.scheduleUpdate(&targetC, 5, false, [&](float) { order.push_back("c5"); });
    scheduler.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"b-1", "a5", "c5"}));
}

// firingFrames counts update calls from 1. A repeat of n means n + 1 firings, so 0 fires once.
struct TimerCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    int frames;
    std::vector<int> firingFrames;
};

void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

class SchedulerTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(SchedulerTimer, FiresOnTheExpectedFrames) {
    const TimerCase& c = GetParam();
    Scheduler scheduler;
    std::vector<int> fired;
    int frame = 0;
    scheduler.schedule([&](float) { fired.push_back(frame); }, &targetA, c.interval, c.repeat, c.delay, false,
                       "t");
    // The callback holds frame by reference and the loop counts in that same variable, so each
    // firing records the number of the update it happened in.
    for (frame = 1; frame <= c.frames; ++frame) {
        scheduler.update(kFrame);
    }
    EXPECT_EQ(fired, c.firingFrames);
}

// At 1/60 s a frame, 0.05 s is three frames: in DelayThenInterval the delay ends with a firing on
// frame 3, repeat 2 adds frames 6 and 9, and the run goes on to 12 to show that no fourth follows.
// CarriesRemainder reaches 0.033 s on frame 2, fires and keeps 0.013 s, which makes frame 3 due as
// well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTimer,
    ::testing::Values(TimerCase{"EveryFrame", 0.0f, Scheduler::kRepeatForever, 0.0f, 4, {1, 2, 3, 4}},
                      // 0.02 s at 60 fps: the remainder carries over, so the rate stays near 50 Hz.
                      TimerCase{
                          "CarriesRemainder", 0.02f, Scheduler::kRepeatForever, 0.0f, 6, {2, 3, 4, 5, 6}},
                      TimerCase{"OnceAfterInterval", 0.02f, 0, 0.0f, 6, {2}},
                      TimerCase{"OnceAfterDelay", 0.0f, 0, 0.1f, 10, {6}},
                      TimerCase{"DelayThenInterval", 0.05f, 2, 0.05f, 12, {3, 6, 9}}),
    [](const auto& info) { return info.param.name; });

TEST(Scheduler, RepeatCountFiresSeveralTimesInOneLongFrame) {
    Scheduler scheduler;
    int fired = 0;
    scheduler.schedule([&](float) { ++fired; }, &targetA, 0.1f, 4, 0.0f, false, "t");
    scheduler.update(1.0f);
    EXPECT_EQ(fired, 5);
    int endless = 0;
    scheduler.schedule([&](float) { ++endless; }, &targetB, 0.1f, Scheduler::kRepeatForever, 0.0f, false,
                       "e");
    scheduler.update(1.0f);
    // An endless timer fires once however many intervals the frame covers, while the counted one
    // above catches up: ten intervals fit into 1 s, yet repeat 4 stops it at five.
    EXPECT_EQ(endless, 1);
}

TEST(Scheduler, CallbacksMayUnscheduleThemselvesAndScheduleOthers) {
    Scheduler scheduler;
    int selfStopping = 0, added = 0;
    scheduler.schedule(
        [&](float) {
            ++selfStopping;
            scheduler.unschedule("self", &targetA);
            scheduler.schedule([&](float) { ++added; }, &targetB, 0.0f, Scheduler::kRepeatForever, 0.0f,
                               false, "new");
        },
        &targetA, 0.0f, Scheduler::kRepeatForever, 0.0f, false, "self");
    scheduler.update(kFrame);
    EXPECT_EQ(selfStopping, 1);
    EXPECT_EQ(added, 0); // what is scheduled during a frame runs from the next one
    scheduler.update(kFrame);
    EXPECT_EQ(selfStopping, 1);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(scheduler.isScheduled("self", &targetA));
}

TEST(Scheduler, SchedulingAKeyAgainKeepsOneTimer) {
    Scheduler scheduler;
    int fired = 0;
    for (int i = 0; i < 3; ++i) {
        scheduler.schedule([&](float) { ++fired; }, &targetA, 0.0f, Scheduler::kRepeatForever, 0.0f, false,
                           "t");
    }
    scheduler.update(kFrame);
    EXPECT_EQ(fired, 1);
}

TEST(Scheduler, PausedTargetsWait) {
    Scheduler scheduler;
    int fired = 0, updates = 0;
    scheduler.schedule([&](float) { ++fired; }, &targetA, 0.0f, Scheduler::kRepeatForever, 0.0f, false, "t");
    scheduler.scheduleUpdate(&targetA, 0, false, [&](float) { ++updates; });
    scheduler.pauseTarget(&targetA);
    scheduler.update(kFrame);
    scheduler.resumeTarget(&targetA);
    scheduler.update(kFrame);
    // The paused frame is not made up on resume, and one pause holds both the keyed timer and the
    // per-frame update.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(updates, 1);
}

} // namespace
