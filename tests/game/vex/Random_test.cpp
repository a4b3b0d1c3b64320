#include "vex/Random.hpp"

#include <gtest/gtest.h>

namespace {

// A zig-zag mouse on a background lower than 4 points asks for a draw below 0.
TEST(Random, DrawsBelowNothingGiveZeroAndOthersStayInRange) {
    vex::Random::setClock([] { return 7L; });
    for (long n : {0L, -1L, -40L}) {
        EXPECT_EQ(vex::Random::below(n), 0) << n;
    }
    for (int draw = 0; draw < 200; ++draw) {
        const long value = vex::Random::below(4);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 4);
    }
    vex::Random::setClock({});
}

} // namespace
