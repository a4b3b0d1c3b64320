#include "engine/render/PremultipliedAlpha.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::uint8_t roundedProduct(int channel, int alpha) {
    return static_cast<std::uint8_t>(std::lround(channel * alpha / 255.0));
}

// Every channel value under every alpha, red, green and blue each taking a different value so
// that a lane mixed up with its neighbour shows.
TEST(PremultipliedAlpha, EveryChannelUnderEveryAlphaRoundsToNearestAndAlphaStays) {
    std::vector<std::uint8_t> straight;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int channel = 0; channel < 256; ++channel) {
            straight.insert(straight.end(),
                            {static_cast<std::uint8_t>(channel), static_cast<std::uint8_t>(255 - channel),
                             static_cast<std::uint8_t>(channel ^ 0x5A), static_cast<std::uint8_t>(alpha)});
        }
    }
    const std::vector<std::uint8_t> premultiplied = eng::premultipliedRgba(straight);
    ASSERT_EQ(premultiplied.size(), straight.size());
    int wrong = 0;
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const int alpha = straight[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            wrong += premultiplied[i + c] != roundedProduct(straight[i + c], alpha);
        }
        wrong += premultiplied[i + 3] != alpha;
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
