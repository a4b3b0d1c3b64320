#include "autoplay/StepStorm.hpp"

#include <gtest/gtest.h>

namespace {

struct Burst {
    long events = 0;
    int quietFrames = 0;
};

// Runs the storm's current burst to its end, counting its events and its frames without any.
Burst rage(StepStorm& storm) {
    Burst burst;
    while (storm.raging()) {
        const std::vector<ScriptEvent> events = storm.nextFrame();
        burst.events += static_cast<long>(events.size());
        burst.quietFrames += events.empty() ? 1 : 0;
    }
    return burst;
}

// The budget is shared out over the steps: each step's burst is its share (a burst may end a few
// events over, and the last has what is left), then quiet frames let it play out; once the
// budget is spent, a step starts no burst.
TEST(StepStorm, SharesTheBudgetOutOverTheStepsUntilItIsSpent) {
    StepStorm storm(1000, 4, 7);
    std::vector<Burst> bursts;
    for (int step = 0; step < 12; ++step) {
        storm.start(640.0f, 960.0f);
        if (storm.raging()) {
            bursts.push_back(rage(storm));
        }
    }
    ASSERT_EQ(bursts.size(), 4u);
    long sent = 0;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        if (i + 1 < bursts.size()) {
            EXPECT_GE(bursts[i].events, 250) << i;
            EXPECT_LT(bursts[i].events, 250 + 60) << i;
        }
        EXPECT_GE(bursts[i].quietFrames, 60) << i;
        sent += bursts[i].events;
    }
    EXPECT_GE(sent, 1000);
    EXPECT_LT(sent, 1000 + 60);
    EXPECT_EQ(storm.sent(), sent);
    EXPECT_EQ(storm.bursts(), 4);
}

// A step that starts while a burst rages gets no burst of its own; no budget, no storm.
TEST(StepStorm, OneBurstAtATimeAndNoneWithoutABudget) {
    StepStorm storm(500, 2, 3);
    storm.start(640.0f, 960.0f);
    storm.nextFrame();
    storm.start(640.0f, 960.0f);
    EXPECT_EQ(storm.bursts(), 1);
    StepStorm calm(0, 16, 3);
    calm.start(640.0f, 960.0f);
    EXPECT_FALSE(calm.raging());
    EXPECT_EQ(calm.bursts(), 0);
}

// The same seed storms the same events; the bursts of one run differ from each other.
TEST(StepStorm, TheSameSeedStormsTheSameEvents) {
    const auto firstPoints = [](std::uint32_t seed) {
        StepStorm storm(400, 2, seed);
        std::vector<std::pair<float, float>> points;
        for (int step = 0; step < 2; ++step) {
            storm.start(640.0f, 960.0f);
            while (storm.raging()) {
                for (const ScriptEvent& event : storm.nextFrame()) {
                    if (event.kind == ScriptEvent::Kind::Down) {
                        points.emplace_back(event.x, event.y);
                    }
                }
            }
        }
        return points;
    };
    EXPECT_EQ(firstPoints(5), firstPoints(5));
    EXPECT_NE(firstPoints(5), firstPoints(6));
}

} // namespace
