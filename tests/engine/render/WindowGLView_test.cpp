/*
 * Opens a real window through SDL's offscreen driver and checks how window size, design size and
 * viewport relate. The fixture builds a fresh view for each test, and the tests then compare
 * sizes, rendered pixels and converted pointer positions.
 */
#include "engine/render/WindowGLView.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/Renderer.hpp"
#include "support/HeadlessGL.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class WindowGLViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No display in tests: SDL's offscreen driver opens real windows with EGL contexts.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        view = eng::WindowGLView::createWithRect("Bramblo", {0, 0, 64, 96}, 2.0f);
        // A fatal failure here makes gtest skip the test body, so the tests can use the view
        // without checking it.
        ASSERT_TRUE(view && view->isOpenGLReady());
    }
    void TearDown() override {
        view.reset();
        eng::AutoreleasePool::drain();
        test::headlessView();
    }

    eng::RefPtr<eng::WindowGLView> view;
};

TEST_F(WindowGLViewTest, TheWindowIsTheZoomedRectWithTheDesignShownWhole) {
    EXPECT_EQ(view->getFrameSize(), eng::Size(128, 192));
    EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(64, 96));
    EXPECT_EQ(view->getViewportRect(), eng::Rect(0, 0, 128, 192));
    ASSERT_NE(view->getWindow(), nullptr);

    eng::Renderer renderer;
    view->setClearColor(eng::Color4F(0, 1, 0, 1));
    renderer.beginFrame(view.get());
    renderer.endFrame();
    std::uint8_t pixel[4] = {};
    // Read before the swap, because the back buffer's contents are undefined afterwards.
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[0], 0);
    view->swapBuffers();
}

TEST_F(WindowGLViewTest, AResizedWindowRefitsTheDesignAndPointerPositions) {
    SDL_SetWindowSize(view->getWindow(), 256, 192);
    view->handleWindowResized();
    EXPECT_EQ(view->getFrameSize(), eng::Size(256, 192));
    // The fit takes the smaller of 256/64 = 4 and 192/96 = 2, so the design fills 128 x 192 and
    // the spare 128 columns split into 64 on each side.
    EXPECT_EQ(view->getViewportRect(), eng::Rect(64, 0, 128, 192));
    EXPECT_TRUE(view->convertWindowPointToDesign({64, 192}).fuzzyEquals({0, 0}, 1e-4f));
    // Window y runs down and design y runs up: (128 - 64) / 2 = 32 and (192 - 0) / 2 = 96.
    EXPECT_TRUE(view->convertWindowPointToDesign({128, 0}).fuzzyEquals({32, 96}, 1e-4f));
}

} // namespace
