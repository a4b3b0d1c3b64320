/*
 * Checks how a screen size is turned into the design size and scale factors, which
 * fitDesignResolution leaves in globals that the test reads back. Each case sets them anew, and
 * the last call in the test puts back the 640 x 960 values so that later tests do not inherit
 * another screen.
 */
#include "AppDelegate.hpp"
#include "ScreenGlobals.hpp"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    const char* name;
    float width, height;
    float designWidth, designHeight;
    float scaleW, scaleH;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenFitting : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenFitting, WidensOrHeightensTheDesignToTheScreen) {
    const ScreenCase& c = GetParam();
    AppDelegate::fitDesignResolution(c.width, c.height);
    EXPECT_NEAR(designWidth, c.designWidth, 0.01f);
    EXPECT_NEAR(designHeight, c.designHeight, 0.01f);
    EXPECT_NEAR(screenScaleW, c.scaleW, 1e-4f);
    EXPECT_NEAR(screenScaleH, c.scaleH, 1e-4f);
    // One of the factors is always exactly 1.
    EXPECT_TRUE(screenScaleW == 1.0f || screenScaleH == 1.0f);
    AppDelegate::fitDesignResolution(640, 960);
}

// A screen wider than 2:3 keeps height 960: 768 x 1024 gives width 960 x 768 / 1024 = 720 and
// factor 720 / 640 = 1.125. A taller one keeps width 640.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitting,
    ::testing::Values(ScreenCase{"Exactly2by3", 640, 960, 640, 960, 1.0f, 1.0f},
                      ScreenCase{"Tablet", 768, 1024, 720, 960, 1.125f, 1.0f},
                      ScreenCase{"RetinaTablet", 1536, 2048, 720, 960, 1.125f, 1.0f},
                      ScreenCase{"Phone9by16", 1080, 1920, 640, 1137.78f, 1.0f, 1.18519f},
                      ScreenCase{"TallPhone", 1440, 2960, 640, 1315.56f, 1.0f, 1.37037f}),
    [](const auto& info) { return info.param.name; });

} // namespace
