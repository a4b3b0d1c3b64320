/*
 * Checks how textures are uploaded, measured, refused and freed. Uploaded content is verified by
 * drawing the texture unblended at one texel per pixel and reading the frame back, so the result
 * is what a shader would sample. Memory sizes come from the texture object, and deletion is
 * confirmed by asking GL about the texture's name.
 */
#include "engine/render/Texture2D.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "support/HeadlessGL.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

class Texture2DTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        view->setDesignResolutionSize(256.0f, 256.0f, eng::ResolutionPolicy::SHOW_ALL);
    }
    void TearDown() override { eng::AutoreleasePool::drain(); }

    // The texture's texel (x, y) as drawn unblended onto the frame, one texel per pixel.
    eng::Color4B texelAsDrawn(eng::Texture2D* texture, int x, int y) {
        eng::Renderer renderer;
        renderer.beginFrame(view);
        // With blending off the texel replaces the frame's pixel, alpha included, so the capture
        // shows the stored value unchanged.
        eng::Vertex* v = renderer.allocateQuads({texture, nullptr, eng::BlendFunc::DISABLE}, 1);
        const float w = static_cast<float>(texture->getPixelsWide());
        const float h = static_cast<float>(texture->getPixelsHigh());
        // Texture row 0 at the top of the quad, as sprites show it.
        v[0] = {0, 0, eng::Color4B::WHITE, 0, 1};
        v[1] = {w, 0, eng::Color4B::WHITE, 1, 1};
        v[2] = {0, h, eng::Color4B::WHITE, 0, 0};
        v[3] = {w, h, eng::Color4B::WHITE, 1, 0};
        renderer.endFrame();
        // The quad stands on the bottom edge of a 256-pixel-high frame, while the capture counts
        // rows from the top. Texture row y is therefore capture row 256 - h + y; for a texture one
        // row high, row 0 is found at 255.
        return eng::ScreenCapture::captureImage(view)->getPixel(x, 256 - static_cast<int>(h) + y);
    }
};

TEST_F(Texture2DTest, ImagesWithStraightAlphaArePremultipliedOnceOnUpload) {
    const std::vector<std::uint8_t> texels = {200, 100, 50, 128, 200, 100, 50, 255};
    eng::Texture2D* straight = eng::Texture2D::createWithImage(
        eng::Image::createWithPixels(texels, 2, 1, eng::Image::Format::RGBA8, false));
    eng::Texture2D* already = eng::Texture2D::createWithImage(
        eng::Image::createWithPixels(texels, 2, 1, eng::Image::Format::RGBA8, true));
    ASSERT_TRUE(straight && already);
    // Each colour is scaled by 128/255 and rounded: 200 gives 100.4, 100 gives 50.2 and 50 gives
    // 25.1, hence (100, 50, 25). The second texel has alpha 255 and keeps its colours.
    EXPECT_EQ(texelAsDrawn(straight, 0, 0), eng::Color4B(100, 50, 25, 128));
    EXPECT_EQ(texelAsDrawn(straight, 1, 0), eng::Color4B(200, 100, 50, 255));
    // The same bytes declared as already premultiplied must go through untouched; a second
    // multiplication would darken them.
    EXPECT_EQ(texelAsDrawn(already, 0, 0), eng::Color4B(200, 100, 50, 128));
}

TEST_F(Texture2DTest, FormatsReportTheirMemoryAndRgbPicturesStayOpaque) {
    const std::vector<std::uint8_t> rgb = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    eng::Texture2D* texture = eng::Texture2D::createWithImage(
        eng::Image::createWithPixels(rgb, 3, 1, eng::Image::Format::RGB8, false));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelFormat(), eng::Texture2D::PixelFormat::RGB888);
    // Three pixels of three bytes each, with no padding counted.
    EXPECT_EQ(texture->getMemoryBytes(), 9u);
    EXPECT_EQ(texelAsDrawn(texture, 2, 0), eng::Color4B(70, 80, 90, 255));
    eng::Texture2D* rgb565 =
        eng::Texture2D::createWithData(nullptr, eng::Texture2D::PixelFormat::RGB565, 10, 10, false);
    // Two bytes per pixel make 10 * 10 * 2 = 200. The size follows from format and dimensions,
    // even with no pixel data supplied.
    EXPECT_EQ(rgb565->getMemoryBytes(), 200u);
}

TEST_F(Texture2DTest, ImpossibleSizesAreRefusedWithALogLine) {
    test::LogCapture log;
    EXPECT_EQ(eng::Texture2D::createWithData(nullptr, eng::Texture2D::PixelFormat::RGBA8888, 0, 4, false),
              nullptr);
    // A width of 1 << 20 is 1048576 pixels, the too-large counterpart to the zero width above.
    // Each refusal adds exactly one log line.
    EXPECT_EQ(
        eng::Texture2D::createWithData(nullptr, eng::Texture2D::PixelFormat::RGBA8888, 1 << 20, 4, false),
        nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(Texture2DTest, DeletingTheTextureFreesItsGLName) {
    GLuint name = 0;
    {
        eng::RefPtr<eng::Texture2D> texture =
            eng::Texture2D::createWithData(nullptr, eng::Texture2D::PixelFormat::RGBA8888, 4, 4, false);
        // Draining drops the pool's reference and leaves the RefPtr as the only owner, so the
        // closing brace is what deletes the texture.
        eng::AutoreleasePool::drain();
        // The name is copied out because the texture object is gone by the time of the last check.
        name = texture->getName();
        EXPECT_EQ(glIsTexture(name), GL_TRUE);
    }
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
}

} // namespace
