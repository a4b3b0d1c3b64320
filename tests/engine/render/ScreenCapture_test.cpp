/*
 * Draws a small red square in the lower-left corner and checks where it ends up in images read
 * back from the framebuffer. The position shows the row order: a capture starts with the top row,
 * while a raw read keeps GL's order and starts with the bottom one. The square is drawn in SetUp,
 * so each test starts from a finished frame.
 */
#include "engine/render/ScreenCapture.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "support/HeadlessGL.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

class ScreenCaptureTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        view->setDesignResolutionSize(256.0f, 256.0f, eng::ResolutionPolicy::SHOW_ALL);
        view->setClearColor(eng::Color4F::BLACK);
        // A red square in the lower-left corner of the frame.
        renderer.beginFrame(view);
        eng::Vertex* v = renderer.allocateQuads({}, 1);
        v[0] = {0, 0, kRed, 0, 0};
        v[1] = {10, 0, kRed, 0, 0};
        v[2] = {0, 10, kRed, 0, 0};
        v[3] = {10, 10, kRed, 0, 0};
        renderer.endFrame();
    }
    void TearDown() override { eng::AutoreleasePool::drain(); }

    const eng::Color4B kRed{255, 0, 0, 255};
    eng::Renderer renderer;
};

TEST_F(ScreenCaptureTest, CapturesPutTheTopRowFirstAndRawReadsKeepGLsOrder) {
    const eng::Image* capture = eng::ScreenCapture::captureImage(view);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->getWidth(), 256);
    EXPECT_EQ(capture->getPixel(0, 255), kRed);
    EXPECT_EQ(capture->getPixel(0, 0), eng::Color4B::BLACK);

    // Passing false leaves the rows as GL delivers them, so the same square that was in row 255 of
    // the capture is now in row 0.
    const eng::Image* raw = eng::ScreenCapture::readFramebuffer(view->getFramebuffer(), 256, 256, false);
    EXPECT_EQ(raw->getPixel(0, 0), kRed);
    EXPECT_EQ(raw->getPixel(0, 255), eng::Color4B::BLACK);
}

TEST_F(ScreenCaptureTest, ACaptureSavedAsPngReadsBackIdentical) {
    const test::TempDir dir;
    const std::string path = dir.path() + "/frame.png";
    ASSERT_TRUE(eng::ScreenCapture::captureToFile(view, path));
    const eng::Image* saved = eng::Image::createWithFile(path);
    ASSERT_NE(saved, nullptr);
    // Nothing is drawn between the two captures, so both see the same frame, and the comparison
    // covers every byte, alpha included.
    EXPECT_EQ(saved->getData(), eng::ScreenCapture::captureImage(view)->getData());
}

} // namespace
