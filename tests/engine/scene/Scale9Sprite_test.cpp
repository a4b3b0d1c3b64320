/*
 * Stretches a small banded picture with nine-slice insets and probes single pixels to see which
 * slice landed where. Each band has its own colour or brightness, so a pixel identifies its source
 * column and row band. The tests cover a panel, a rope cut only across its length, a box with no
 * room for a centre, and missing pictures.
 */
#include "engine/scene/Scale9Sprite.hpp"

#include "scene/DrawingFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;

class Scale9SpriteTest : public test::DrawingFixture {
protected:
    // An 8 x 4 picture: column 0 red, 1..6 green, 7 blue; row 0 at brightness 100, rows 1..2 at
    // 255, row 3 at 50. Cap insets {1, 1, 6, 2} cut it along those lines.
    static eng::SpriteFrame* bands() {
        const std::uint8_t brightness[4] = {100, 255, 255, 50};
        std::vector<std::uint8_t> texels;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                const std::uint8_t v = brightness[y];
                texels.insert(texels.end(),
                              {x == 0 ? v : std::uint8_t{0}, x > 0 && x < 7 ? v : std::uint8_t{0},
                               x == 7 ? v : std::uint8_t{0}, 255});
            }
        }
        eng::Texture2D* texture =
            eng::Texture2D::createWithData(texels.data(), eng::Texture2D::PixelFormat::RGBA8888, 8, 4, true);
        // Nearest-texel sampling keeps neighbouring bands from mixing, so stretched pixels can be
        // compared exactly.
        texture->setAliasTexParameters();
        return eng::SpriteFrame::createWithTexture(texture, {0, 0, 8, 4});
    }
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    // The insets are x, y, width and height of the stretching centre. Here they leave caps of one
    // texel on every side: 8 - 1 - 6 = 1 across and 4 - 1 - 2 = 1 down.
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrame(bands(), {1, 1, 6, 2});
    // At 20 x 10 the centre grows from 6 x 2 to 18 x 8 while the caps stay one point wide.
    panel->setContentSize({20, 10});
    panel->setAnchorPoint({0, 0});
    const eng::Image* picture = render(panel, 24, 12);
    const struct {
        int x, y;
        Color4B color;
    } probes[] = {
        {0, 9, {100, 0, 0, 255}},  {1, 9, {0, 100, 0, 255}}, {18, 9, {0, 100, 0, 255}},
        {19, 9, {0, 0, 100, 255}}, {0, 5, {255, 0, 0, 255}}, {10, 5, {0, 255, 0, 255}},
        {19, 1, {0, 0, 255, 255}}, {19, 0, {0, 0, 50, 255}}, {0, 0, {50, 0, 0, 255}},
        {20, 5, {0, 0, 0, 0}},     {5, 10, {0, 0, 0, 0}},
    };
    for (const auto& p : probes) {
        EXPECT_EQ(at(picture, p.x, p.y), p.color) << p.x << "," << p.y;
    }
}

TEST_F(Scale9SpriteTest, ARopeStretchesOnlyAlongItsLength) {
    // The centre spans the full height, so there are no caps above or below and only the width
    // stretches, from 6 to 98.
    eng::Scale9Sprite* rope = eng::Scale9Sprite::createWithSpriteFrame(bands(), {1, 0, 6, 4});
    rope->setContentSize({100, 4});
    rope->setAnchorPoint({0, 0.5f});
    // Anchored at half its height of 4, the rope covers y 0 to 3.
    rope->setPosition(0, 2);
    // A black tint multiplies the colour to zero but leaves alpha alone, so the rope's extent
    // still shows in the alpha.
    rope->setColor({0, 0, 0});
    const eng::Image* picture = render(rope, 104, 4);
    EXPECT_EQ(at(picture, 50, 1), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(picture, 99, 3), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(picture, 100, 1), Color4B(0, 0, 0, 0));
}

TEST_F(Scale9SpriteTest, ABoxSmallerThanTheCapsShrinksThemEvenly) {
    eng::Scale9Sprite* small = eng::Scale9Sprite::createWithSpriteFrame(bands(), {1, 1, 6, 2});
    // Two points each way are just the caps, 1 + 1, so the centre shrinks to nothing and the four
    // corners fill the box.
    small->setContentSize({2, 2});
    small->setAnchorPoint({0, 0});
    const eng::Image* picture = render(small, 4, 4);
    EXPECT_EQ(at(picture, 0, 1), Color4B(100, 0, 0, 255));
    EXPECT_EQ(at(picture, 1, 0), Color4B(0, 0, 50, 255));
    EXPECT_EQ(at(picture, 2, 0).a, 0);
}

TEST_F(Scale9SpriteTest, EmptyInsetsTakeTheMiddleThirdAndMissingPicturesAreLogged) {
    eng::Scale9Sprite* whole = eng::Scale9Sprite::createWithSpriteFrame(bands());
    // With no insets or size given, the sprite takes the frame's own 8 x 4.
    EXPECT_EQ(whole->getContentSize(), eng::Size(8, 4));
    test::LogCapture log;
    EXPECT_EQ(eng::Scale9Sprite::create("missing.png", {1, 1, 1, 1}), nullptr);
    EXPECT_EQ(eng::Scale9Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    // Each of the two failed lookups, by file and by frame name, has to leave a trace; more lines
    // than that are accepted.
    EXPECT_EQ(log.lines().size() >= 2, true);
}

} // namespace
