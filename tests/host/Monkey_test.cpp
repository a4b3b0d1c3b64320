/*
 * Runs a seeded source of input events to its end and checks the stream it gives. One test walks
 * the events in order to see that presses, moves and lifts make sense for a single finger; the
 * other flattens whole runs into numbers and compares them by seed. Both drain the monkey through
 * the same helper before they look at an event.
 */
#include "Monkey.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

// Takes the monkey by reference and leaves it done, so a caller can still ask it for its total
// afterwards.
std::vector<std::vector<ScriptEvent>> framesOf(Monkey& monkey) {
    std::vector<std::vector<ScriptEvent>> frames;
    while (!monkey.done()) {
        frames.push_back(monkey.nextFrame());
    }
    return frames;
}

TEST(Monkey, SendsItsEventsOfEveryKindWithEachFingerComingUpBeforeTheNextGoesDown) {
    Monkey monkey(5000, 11, 640.0f, 960.0f);
    std::map<ScriptEvent::Kind, long> kinds;
    long events = 0;
    bool fingerDown = false;
    for (const auto& frame : framesOf(monkey)) {
        for (const ScriptEvent& event : frame) {
            ++kinds[event.kind];
            ++events;
            if (event.kind == ScriptEvent::Kind::Down) {
                EXPECT_FALSE(fingerDown) << "a second finger went down at event " << events;
                fingerDown = true;
            } else if (event.kind == ScriptEvent::Kind::Move) {
                EXPECT_TRUE(fingerDown) << "a move without a finger at event " << events;
            } else if (event.kind == ScriptEvent::Kind::Up) {
                EXPECT_TRUE(fingerDown) << "an up without a finger at event " << events;
                fingerDown = false;
            }
        }
    }
    EXPECT_FALSE(fingerDown);
    EXPECT_EQ(events, monkey.sent());
    EXPECT_GE(events, 5000);
    EXPECT_LT(events, 5200) << "a burst overshoots by a few events at most";
    for (auto kind : {ScriptEvent::Kind::Down, ScriptEvent::Kind::Move, ScriptEvent::Kind::Up,
                      ScriptEvent::Kind::Back, ScriptEvent::Kind::Accel}) {
        EXPECT_GT(kinds[kind], 0) << static_cast<int>(kind);
    }
    // Looking up a kind that never came inserts it with a count of 0, so no earlier entry is
    // needed.
    EXPECT_EQ(kinds[ScriptEvent::Kind::Shot], 0);
}

TEST(Monkey, TheSameSeedGivesTheSameEventsAndAnotherSeedOthers) {
    const auto pointsOf = [](std::uint32_t seed) {
        Monkey monkey(300, seed, 640.0f, 960.0f);
        std::vector<float> points;
        for (const auto& frame : framesOf(monkey)) {
            for (const ScriptEvent& event : frame) {
                points.insert(points.end(), {static_cast<float>(event.kind), event.x, event.y, event.z});
            }
            // Closes each frame with a mark, so that where the frames end counts in the comparison
            // too.
            points.push_back(-1.0f);
        }
        return points;
    };
    EXPECT_EQ(pointsOf(4), pointsOf(4));
    EXPECT_NE(pointsOf(4), pointsOf(5));
}

} // namespace
