#include "autoplay/BlendingStop.hpp"

#include <gtest/gtest.h>

namespace {

using Miss = BlendingStop::Miss;

struct StopCase {
    Miss miss;
    int attempt;
    bool happyFace;
    float percent;
    bool press;
};

// The stop meant in time waits for the happy face half way; a miss stops early on any face or
// lets the bar run late; every retry is meant in time.
TEST(BlendingStop, PressesOnTheFaceAndPercentOfTheAttempt) {
    const StopCase cases[] = {
        {Miss::None, 0, false, 60.0f, false}, {Miss::None, 0, true, 40.0f, false},
        {Miss::None, 0, true, 50.0f, true},   {Miss::Early, 0, false, 14.0f, false},
        {Miss::Early, 0, false, 15.0f, true}, {Miss::Early, 1, false, 15.0f, false},
        {Miss::Early, 1, true, 55.0f, true},  {Miss::Late, 0, true, 60.0f, false},
        {Miss::Late, 0, false, 80.0f, true},  {Miss::Late, 1, true, 50.0f, true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "miss " << static_cast<int>(c.miss) << ", attempt " << c.attempt
                                        << ", " << c.percent << " %");
        EXPECT_EQ(BlendingStop(c.miss).pressNow(c.attempt, c.happyFace, c.percent), c.press);
    }
}

} // namespace
