/*
 * Checks the area and the premultiplied colour of a solid layer, and its default size.
 */
#include "engine/scene/LayerColor.hpp"

#include "scene/DrawingFixture.hpp"

#include <gtest/gtest.h>

namespace {

class LayerColorTest : public test::DrawingFixture {};

TEST_F(LayerColorTest, FillsItsSizeFromItsLowerLeftCornerWithPremultipliedColour) {
    eng::LayerColor* layer = eng::LayerColor::create({255, 128, 0, 128}, 10, 6);
    layer->setPosition(4, 2);
    const eng::Image* picture = render(layer, 32, 16);
    // Alpha 128 scales red 255 to 128 and green 128 to 64.
    EXPECT_EQ(at(picture, 4, 2), eng::Color4B(128, 64, 0, 128));
    // Ten by six from (4, 2) covers x 4 to 13 and y 2 to 7, so this is the last pixel inside and
    // the next two lie just outside.
    EXPECT_EQ(at(picture, 13, 7), eng::Color4B(128, 64, 0, 128));
    EXPECT_EQ(at(picture, 14, 7), eng::Color4B(0, 0, 0, 0));
    EXPECT_EQ(at(picture, 4, 8), eng::Color4B(0, 0, 0, 0));
}

TEST_F(LayerColorTest, WithoutASizeItCoversTheWindow) {
    eng::LayerColor* layer = eng::LayerColor::create({0, 0, 255, 255});
    EXPECT_EQ(layer->getContentSize(), eng::Director::getInstance()->getWinSize());
    layer->setOpacity(0);
    EXPECT_EQ(at(render(layer, 8, 8), 1, 1), eng::Color4B(0, 0, 0, 0));
}

} // namespace
