/*
 * Renders panels and samples pixels around their edges to check the background fill and the
 * clipping of children. Every case builds a new panel, so no setting carries over to the next.
 * Sample points sit just inside and just outside the box, where an error of one pixel would show.
 */
#include "engine/ui/Layout.hpp"

#include "engine/ui/ImageView.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;
using eng::ui::Layout;

const Color4B kStarYellow{250, 200, 40, 255};

class LayoutTest : public test::UiDrawingTest {};

TEST_F(LayoutTest, BackgroundFillsTheBoxWithItsColourAndOpacity) {
    const struct {
        const char* name;
        Layout::BackGroundColorType type;
        // The two opacities multiply, so 128 gives the same result in either place. Colours come
        // out already multiplied by alpha: 200 * 128 / 255 = 100.4, read as 100.
        std::uint8_t backgroundOpacity, panelOpacity;
        Color4B inside;
    } cases[] = {
        {"solid", Layout::BackGroundColorType::SOLID, 255, 255, {200, 100, 0, 255}},
        {"half transparent", Layout::BackGroundColorType::SOLID, 128, 255, {100, 50, 0, 128}},
        {"in a half transparent panel", Layout::BackGroundColorType::SOLID, 255, 128, {100, 50, 0, 128}},
        {"no background", Layout::BackGroundColorType::NONE, 255, 255, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout* panel = Layout::create();
        panel->setContentSize(eng::Size(20, 10));
        panel->setBackGroundColorType(c.type);
        panel->setBackGroundColor(eng::Color3B(200, 100, 0));
        panel->setBackGroundColorOpacity(c.backgroundOpacity);
        panel->setOpacity(c.panelOpacity);
        eng::Image* shot = render(panel, 24, 12);
        // The last pixel inside the 20 x 10 box, in its upper-right corner.
        const Color4B inside = at(shot, 19, 9);
        // One step of tolerance leaves room for rounding in the blend.
        EXPECT_NEAR(inside.r, c.inside.r, 1);
        EXPECT_NEAR(inside.g, c.inside.g, 1);
        EXPECT_NEAR(inside.a, c.inside.a, 1);
        EXPECT_EQ(at(shot, 20, 5), kNothing);
        EXPECT_EQ(at(shot, 5, 10), kNothing);
    }
}

TEST_F(LayoutTest, ClippingCutsWhatChildrenDrawToTheBox) {
    // The run without clipping proves that the star really reaches the points that clipping must
    // empty.
    for (bool clipping : {true, false}) {
        SCOPED_TRACE(clipping);
        Layout* panel = Layout::create();
        panel->setPosition(4, 4);
        panel->setContentSize(eng::Size(10, 10));
        panel->setClippingEnabled(clipping);
        // A 16-point star centred on the panel's upper-right corner.
        auto* star = eng::ui::ImageView::create("star.png", eng::ui::Widget::TextureResType::PLIST);
        // With the panel at (4, 4) the star's centre is at (14, 14) in the shot and it covers 6 to
        // 21, while the box ends at 13. So (13, 13) is inside both, and (13, 18) is outside the
        // box just vertically.
        star->setPosition(10, 10);
        panel->addChild(star);
        eng::Image* shot = render(panel, 32, 32);
        EXPECT_EQ(at(shot, 13, 13), kStarYellow);
        EXPECT_EQ(at(shot, 15, 15), clipping ? kNothing : kStarYellow);
        EXPECT_EQ(at(shot, 13, 18), clipping ? kNothing : kStarYellow);
    }
}

} // namespace
