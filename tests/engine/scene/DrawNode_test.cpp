/*
 * Draws primitives into small pictures and compares pixels with results worked out from geometry
 * and blend factors. Segments are checked over the whole picture through a signed distance
 * function, the other shapes at chosen pixels. Colours read back are premultiplied, so a
 * half-opaque blue comes out as (0, 0, 128, 128).
 */
#include "engine/scene/DrawNode.hpp"

#include "scene/DrawingFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The result is destination * (1 - source alpha), so the brush's alpha decides how much is removed
// and its colour has no effect.
const eng::BlendFunc kErase{eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha};
const eng::Color4F kOpaqueWhite{1, 1, 1, 1};

float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a;
    const float length2 = ab.lengthSquared();
    // Clamping t to the segment's ends is what gives round caps. For (40, 10) to (40, 50) and the
    // point (40, 55), t = 1800 / 1600 is cut to 1 and the distance is 5. A zero-length segment
    // takes t = 0, which avoids dividing by zero and leaves a circle.
    const float t = length2 > 0 ? std::clamp((p - a).dot(ab) / length2, 0.0f, 1.0f) : 0.0f;
    return p.distance(a + ab * t);
}

class DrawNodeTest : public test::DrawingFixture {
protected:
    // Every pixel whose centre lies a point or more inside the shape must be `inside`, every one
    // a point or more outside it `outside`; the rim between is left to rasterisation.
    void expectCoverage(const eng::Image* picture, const std::function<float(eng::Vec2)>& signedDistance,
                        const eng::Color4B& inside, const eng::Color4B& outside, int tolerance = 0) {
        int checked = 0;
        for (int y = 0; y < picture->getHeight(); ++y) {
            for (int x = 0; x < picture->getWidth(); ++x) {
                const float d = signedDistance({x + 0.5f, y + 0.5f});
                if (std::fabs(d) < 1.0f) {
                    continue;
                }
                const eng::Color4B expected = d < 0 ? inside : outside;
                // A failed ASSERT leaves only this helper, so one bad pixel ends the scan but not
                // the calling test.
                ASSERT_TRUE(near(at(picture, x, y), expected, tolerance)) << "pixel " << x << "," << y;
                ++checked;
            }
        }
        // Guards against a pass in which every pixel fell in the skipped rim.
        EXPECT_GT(checked, 0);
    }
};

TEST_F(DrawNodeTest, AnErasingSegmentCutsARoundCappedBand) {
    const struct {
        eng::Vec2 from, to;
        float radius;
    } cases[] = {{{12, 30}, {50, 38}, 7.5f}, {{40, 10}, {40, 50}, 3.0f}, {{30, 30}, {30, 30}, 9.0f}};
    for (const auto& c : cases) {
        eng::DrawNode* brush = eng::DrawNode::create();
        brush->setBlendFunc(kErase);
        brush->drawSegment(c.from, c.to, c.radius, {0.2f, 0.4f, 0.6f, 1.0f});
        const eng::Image* picture = render(brush, 64, 64, kOpaqueWhite);
        expectCoverage(
            picture, [&](eng::Vec2 p) { return distanceToSegment(p, c.from, c.to) - c.radius; },
            eng::Color4B(0, 0, 0, 0), eng::Color4B::WHITE);
    }
}

TEST_F(DrawNodeTest, SolidShapesFillWhatTheyEncloseInPremultipliedColour) {
    eng::DrawNode* node = eng::DrawNode::create();
    node->drawSolidCircle({20, 20}, 10, 0, 64, {1, 0, 0, 1});
    const eng::Vec2 triangle[3] = {{40, 10}, {60, 10}, {40, 50}};
    node->drawPolygon(triangle, 3, {0, 0, 1, 0.5f}, 0, {0, 0, 0, 0});
    const eng::Image* picture = render(node, 64, 64);
    EXPECT_EQ(at(picture, 20, 20), eng::Color4B(255, 0, 0, 255));
    // The centre of this pixel is about 9.5 from the circle's centre, just inside the radius; two
    // rows up it is about 11.5, outside.
    EXPECT_EQ(at(picture, 20, 29), eng::Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(picture, 20, 31), eng::Color4B(0, 0, 0, 0));
    EXPECT_TRUE(near(at(picture, 42, 12), eng::Color4B(0, 0, 128, 128), 1));
    // Inside the triangle's bounding box but beyond its slanted side, which is at about x = 45 at
    // this height.
    EXPECT_EQ(at(picture, 55, 40), eng::Color4B(0, 0, 0, 0));
}

TEST_F(DrawNodeTest, AFadeCircleMultipliesWhatItCoversByItsAlpha) {
    eng::DrawNode* fade = eng::DrawNode::create();
    fade->setBlendFunc({eng::BlendFactor::Zero, eng::BlendFactor::SrcAlpha});
    fade->drawSolidCircle({32, 32}, 32, 0, 200, {0, 0, 0, 0.5f});
    const eng::Image* picture = render(fade, 64, 64, {0.8f, 0.4f, 0.2f, 1.0f});
    // Each channel is halved, alpha included: 204 to 102, 102 to 51, 51 to 26 and 255 to 128.
    EXPECT_TRUE(near(at(picture, 32, 32), eng::Color4B(102, 51, 26, 128), 1));
    EXPECT_EQ(at(picture, 0, 0), eng::Color4B(204, 102, 51, 255));
}

TEST_F(DrawNodeTest, ClearForgetsThePrimitivesAndOpacityScalesThem) {
    eng::DrawNode* node = eng::DrawNode::create();
    node->drawDot({8, 8}, 4, {1, 1, 1, 1});
    node->setOpacity(51);
    // Opacity 51 is 51/255 = 0.2, and premultiplied white carries it in all four channels.
    EXPECT_TRUE(near(at(render(node, 16, 16), 8, 8), eng::Color4B(51, 51, 51, 51), 1));
    node->clear();
    EXPECT_EQ(at(render(node, 16, 16), 8, 8), eng::Color4B(0, 0, 0, 0));
}

} // namespace
