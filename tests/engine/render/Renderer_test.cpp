/*
 * Drives the renderer through whole frames and checks the two things a frame leaves behind: its
 * pixels, read back by a screen capture, and its statistics, read after endFrame. Drawing happens
 * between beginFrame and endFrame, and consecutive geometry of the same kind and material is
 * expected to share a draw call. The fixture makes one design unit equal one pixel, so the
 * expected pixels can be read straight off the quad coordinates.
 */
#include "engine/render/Renderer.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "support/HeadlessGL.hpp"

#include <gtest/gtest.h>

namespace {

const eng::Color4B kRed{255, 0, 0, 255};
const eng::Color4B kClear{0, 0, 0, 255};

class RendererTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        view->setDesignResolutionSize(256.0f, 256.0f, eng::ResolutionPolicy::SHOW_ALL);
        view->setClearColor(eng::Color4F(kClear));
        // Sampling a single white texel gives white at any texture coordinate, so the vertex
        // colour alone decides the result. Both textures look the same and differ only in
        // identity, which is what the batching tests need.
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        for (auto& texture : textures) {
            texture =
                eng::Texture2D::createWithData(texel, eng::Texture2D::PixelFormat::RGBA8888, 1, 1, true);
        }
    }
    void TearDown() override { eng::AutoreleasePool::drain(); }

    // Fills the four vertices in the order the renderer's quads use here: lower left, lower right,
    // upper left, upper right. The box {10, 20, 30, 40} gives x values 10 and 40 and y values 20
    // and 60.
    static void quad(eng::Renderer& renderer, const eng::Material& material, const eng::Rect& box,
                     eng::Color4B color) {
        eng::Vertex* v = renderer.allocateQuads(material, 1);
        const float xs[4] = {box.getMinX(), box.getMaxX(), box.getMinX(), box.getMaxX()};
        const float ys[4] = {box.getMinY(), box.getMinY(), box.getMaxY(), box.getMaxY()};
        for (int i = 0; i < 4; ++i) {
            v[i] = eng::Vertex{xs[i], ys[i], color, 0.5f, 0.5f};
        }
    }
    // The frame's pixel at design point (x, y), counted from the lower-left corner.
    eng::Color4B pixelAt(const eng::Image* frame, int x, int y) const { return frame->getPixel(x, 255 - y); }

    eng::Renderer renderer;
    eng::Texture2D* textures[2] = {};
};

TEST_F(RendererTest, QuadsLandOnTheirWorldPointsAndNothingElseIsTouched) {
    renderer.beginFrame(view);
    quad(renderer, {}, {10, 20, 30, 40}, kRed);
    renderer.endFrame();
    const eng::Image* frame = eng::ScreenCapture::captureImage(view);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelAt(frame, 10, 20), kRed);
    // The box spans x 10 to 40 and y 20 to 60 with the far edges excluded, so (39, 59) is the last
    // red pixel, and the four probes below each sit one pixel outside a different edge.
    EXPECT_EQ(pixelAt(frame, 39, 59), kRed);
    EXPECT_EQ(pixelAt(frame, 9, 20), kClear);
    EXPECT_EQ(pixelAt(frame, 40, 59), kClear);
    EXPECT_EQ(pixelAt(frame, 10, 19), kClear);
    EXPECT_EQ(pixelAt(frame, 10, 60), kClear);
}

TEST_F(RendererTest, ConsecutiveQuadsOfOneMaterialCostOneDrawCall) {
    const eng::Material material{textures[0], nullptr, eng::BlendFunc::ALPHA_PREMULTIPLIED};
    renderer.beginFrame(view);
    for (int i = 0; i < 500; ++i) {
        // The modulo keeps the quads inside the frame: the largest x is 199, so the right edge
        // stays at or below 203.
        quad(renderer, material, {static_cast<float>(i % 200), 0, 4, 4}, kRed);
    }
    renderer.endFrame();
    EXPECT_EQ(renderer.getLastFrameStats().drawCalls, 1u);
    EXPECT_EQ(renderer.getLastFrameStats().quads, 500u);
}

// Texture binds count only the draw calls that change texture: a blend change keeps it.
TEST_F(RendererTest, EveryChangeOfTextureBlendOrPrimitiveStartsADrawCall) {
    const eng::Material first{textures[0], nullptr, eng::BlendFunc::ALPHA_PREMULTIPLIED};
    const eng::Material second{textures[1], nullptr, eng::BlendFunc::ALPHA_PREMULTIPLIED};
    const eng::Material additive{textures[0], nullptr, eng::BlendFunc::ADDITIVE};
    // Draw order is kept, so interleaved textures cannot be regrouped and cost six calls, whereas
    // runs cost one call each. The blend case splits into first twice, additive, first: three
    // calls, all on textures[0], hence one bind. That bind is counted even though the previous
    // case ended on the same texture, because each frame counts from its own start.
    const struct {
        const char* name;
        std::vector<const eng::Material*> sequence;
        unsigned int drawCalls;
        unsigned int textureBinds;
    } cases[] = {
        {"two textures interleaved", {&first, &second, &first, &second, &first, &second}, 6, 6},
        {"two textures in runs", {&first, &first, &first, &second, &second, &first}, 3, 3},
        {"blend change", {&first, &first, &additive, &first}, 3, 1},
    };
    for (const auto& c : cases) {
        renderer.beginFrame(view);
        for (const eng::Material* material : c.sequence) {
            quad(renderer, *material, {0, 0, 8, 8}, kRed);
        }
        renderer.endFrame();
        EXPECT_EQ(renderer.getLastFrameStats().drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(renderer.getLastFrameStats().textureBinds, c.textureBinds) << c.name;
    }

    const eng::Vertex triangle[3] = {{0, 0, kRed, 0, 0}, {8, 0, kRed, 0, 0}, {0, 8, kRed, 0, 0}};
    const std::uint16_t indices[3] = {0, 1, 2};
    renderer.beginFrame(view);
    quad(renderer, first, {0, 0, 8, 8}, kRed);
    // The two triangle calls share a material and merge, but cannot join the quads on either side:
    // quad, triangles, quad makes three calls.
    renderer.drawTriangles(first, triangle, 3, indices, 3);
    renderer.drawTriangles(first, triangle, 3, indices, 3);
    quad(renderer, first, {0, 0, 8, 8}, kRed);
    renderer.endFrame();
    EXPECT_EQ(renderer.getLastFrameStats().drawCalls, 3u);
    EXPECT_EQ(renderer.getLastFrameStats().triangles, 2u);
}

TEST_F(RendererTest, ABatchLargerThanTheIndexBufferIsSplit) {
    const eng::Material material{textures[0], nullptr, eng::BlendFunc::ALPHA_PREMULTIPLIED};
    renderer.beginFrame(view);
    // The first batch takes the maximum and the remaining 10 quads go into a second one. Asking
    // the renderer for its limit keeps the test valid if that limit changes.
    for (std::size_t i = 0; i < renderer.getMaxQuadsPerBatch() + 10; ++i) {
        quad(renderer, material, {0, 0, 1, 1}, kRed);
    }
    renderer.endFrame();
    EXPECT_EQ(renderer.getLastFrameStats().drawCalls, 2u);
}

TEST_F(RendererTest, MergedTrianglesKeepTheirOwnVertices) {
    const eng::Color4B green{0, 255, 0, 255};
    const eng::Vertex left[3] = {{0, 0, kRed, 0, 0}, {20, 0, kRed, 0, 0}, {0, 20, kRed, 0, 0}};
    const eng::Vertex right[4] = {
        {100, 100, green, 0, 0}, {120, 100, green, 0, 0}, {100, 120, green, 0, 0}, {120, 120, green, 0, 0}};
    const std::uint16_t triangleIndices[3] = {0, 1, 2};
    const std::uint16_t squareIndices[6] = {0, 1, 2, 2, 1, 3};
    renderer.beginFrame(view);
    renderer.drawTriangles({}, left, 3, triangleIndices, 3);
    // These indices start again at 0 although three vertices are already in the batch. Merged, 0 1
    // 2 2 1 3 has to address vertices 3 4 5 5 4 6; without that shift the square would pick up the
    // red triangle's corners.
    renderer.drawTriangles({}, right, 4, squareIndices, 6);
    renderer.endFrame();
    EXPECT_EQ(renderer.getLastFrameStats().drawCalls, 1u);
    const eng::Image* frame = eng::ScreenCapture::captureImage(view);
    EXPECT_EQ(pixelAt(frame, 2, 2), kRed);
    // This point lies in the square's second triangle, so it also covers index 3, the last vertex
    // of the merged batch.
    EXPECT_EQ(pixelAt(frame, 118, 118), green);
    EXPECT_EQ(pixelAt(frame, 50, 50), kClear);
}

TEST_F(RendererTest, NestedScissorRectanglesClipToTheirIntersection) {
    renderer.beginFrame(view);
    renderer.pushScissor({10, 10, 100, 100});
    // Intersecting x 10 to 110, y 10 to 110 with x 50 to 150, y 0 to 30 leaves x 50 to 110, y 10
    // to 30. The probes below test both sides of those limits.
    renderer.pushScissor({50, 0, 100, 30});
    quad(renderer, {}, {0, 0, 256, 256}, kRed);
    renderer.popScissor();
    renderer.popScissor();
    // With both rectangles popped, this quad must appear although it lies outside each of them.
    quad(renderer, {}, {200, 200, 10, 10}, kRed);
    renderer.endFrame();
    const eng::Image* frame = eng::ScreenCapture::captureImage(view);
    EXPECT_EQ(pixelAt(frame, 50, 10), kRed);
    EXPECT_EQ(pixelAt(frame, 109, 29), kRed);
    EXPECT_EQ(pixelAt(frame, 49, 10), kClear);
    EXPECT_EQ(pixelAt(frame, 110, 29), kClear);
    EXPECT_EQ(pixelAt(frame, 50, 30), kClear);
    EXPECT_EQ(pixelAt(frame, 60, 9), kClear);
    EXPECT_EQ(pixelAt(frame, 205, 205), kRed);
}

TEST_F(RendererTest, TheFrameIsClearedToTheViewsColourAndCountsRestart) {
    view->setClearColor(eng::Color4F(0.0f, 0.0f, 1.0f, 1.0f));
    renderer.beginFrame(view);
    quad(renderer, {}, {0, 0, 4, 4}, kRed);
    renderer.endFrame();
    // The second frame draws nothing, so a red pixel at (1, 1) or a non-zero count could only be
    // left over from the first.
    renderer.beginFrame(view);
    renderer.endFrame();
    EXPECT_EQ(renderer.getLastFrameStats().drawCalls, 0u);
    EXPECT_EQ(pixelAt(eng::ScreenCapture::captureImage(view), 1, 1), eng::Color4B(0, 0, 255, 255));
}

} // namespace
