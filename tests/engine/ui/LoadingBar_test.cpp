/*
 * Checks which columns of a picture a loading bar shows for a given percentage, comparing rendered
 * pixels column by column. The picture has a different colour in every column, so a part that is
 * shifted or squeezed is noticed as well as one of the wrong length. Plain file and turned atlas
 * frame go through the same cases and must look alike.
 */
#include "engine/ui/LoadingBar.hpp"

#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;
using eng::ui::LoadingBar;
using eng::ui::Widget;

constexpr int kBarWidth = 64;
constexpr int kBarHeight = 8;

// bar.png: 64 x 8 points, one colour per column (make_fixtures.py, bar_color); the atlas frame
// "bar_turned.png" is the same picture stored turned.
Color4B barColor(int x) {
    // Column 0 is (2, 250) in red and green, column 63 is (254, 61). Both stay within a byte for
    // the picture's 64 columns; at x = 64 red would be 258 and wrap round.
    return {std::uint8_t(4 * x + 2), std::uint8_t(250 - 3 * x), 90, 255};
}

class LoadingBarTest : public test::UiDrawingTest {
protected:
    // Anchored at the lower left, so column x of the shot is column x of the bar.
    LoadingBar* placedBar(const std::string& picture, Widget::TextureResType type) {
        LoadingBar* bar = LoadingBar::create(picture, type);
        bar->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
        return bar;
    }
};

TEST_F(LoadingBarTest, ShowsExactlyThePercentOfItsPicture) {
    const struct {
        float percent;
        LoadingBar::Direction direction;
        // 37.5 % of 64 is 24 columns: 0 to 23 from the left, 40 to 63 from the right. The end is
        // exclusive, so 0, 0 means that nothing shows.
        int firstShown, endShown; // columns [first, end) show the picture
    } cases[] = {
        {0.0f, LoadingBar::Direction::LEFT, 0, 0},    {37.5f, LoadingBar::Direction::LEFT, 0, 24},
        {100.0f, LoadingBar::Direction::LEFT, 0, 64}, {37.5f, LoadingBar::Direction::RIGHT, 40, 64},
        {150.0f, LoadingBar::Direction::LEFT, 0, 64}, // clamped to 100
    };
    const struct {
        const char* name;
        Widget::TextureResType type;
    } pictures[] = {{"bar.png", Widget::TextureResType::LOCAL},
                    {"bar_turned.png", Widget::TextureResType::PLIST}};
    for (const auto& picture : pictures) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(picture.name) + " at " + std::to_string(c.percent));
            LoadingBar* bar = placedBar(picture.name, picture.type);
            bar->setDirection(c.direction);
            bar->setPercent(c.percent);
            EXPECT_EQ(bar->getContentSize(), eng::Size(kBarWidth, kBarHeight));
            eng::Image* shot = render(bar, kBarWidth, kBarHeight);
            for (int y : {0, kBarHeight - 1}) {
                for (int x = 0; x < kBarWidth; ++x) {
                    const bool shown = x >= c.firstShown && x < c.endShown;
                    // The expected colour depends on x alone, so the cut must hide columns without
                    // moving the rest. ASSERT stops at the first wrong pixel instead of reporting
                    // a whole row.
                    ASSERT_EQ(at(shot, x, y), shown ? barColor(x) : kNothing) << "x " << x << " y " << y;
                }
            }
        }
    }
}

TEST_F(LoadingBarTest, StretchedBarCutsAtTheSameShare) {
    LoadingBar* bar = placedBar("bar.png", Widget::TextureResType::LOCAL);
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize(eng::Size(2 * kBarWidth, kBarHeight));
    bar->setPercent(37.5f);
    eng::Image* shot = render(bar, 2 * kBarWidth, kBarHeight);
    for (int x = 0; x < 2 * kBarWidth; ++x) {
        // The cut falls at 128 * 0.375 = 48. Alpha alone is compared, as stretching may blend
        // neighbouring colours.
        EXPECT_EQ(at(shot, x, 4).a, x < 48 ? 255 : 0) << x;
    }
    EXPECT_EQ(at(shot, 0, 4), barColor(0));
}

TEST_F(LoadingBarTest, PercentReadsBackClamped) {
    LoadingBar* bar = placedBar("bar.png", Widget::TextureResType::LOCAL);
    // Fractions must read back unrounded, and values outside 0 to 100 as the nearer limit. Naming
    // the pair in the first entry fixes the type for the others.
    for (auto [set, read] : {std::pair{0.8f, 0.8f}, {-5.0f, 0.0f}, {100.8f, 100.0f}, {37.5f, 37.5f}}) {
        bar->setPercent(set);
        EXPECT_EQ(bar->getPercent(), read);
    }
}

} // namespace
