/*
 * Creates off-screen GL views and checks what GL itself reports for them rather than what was
 * requested. One test binds each view's framebuffer and queries its channel sizes; the other
 * resizes a view and follows the change through the frame size, the viewport and a captured image.
 */
#include "engine/render/HeadlessGLView.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "support/HeadlessGL.hpp"

#include <gtest/gtest.h>

namespace {

// Asks about whichever framebuffer is bound at the time, so the caller must bind the view's own
// first. The result stays 0 if GL rejects the query.
GLint bits(GLenum which) {
    GLint value = 0;
    glGetIntegerv(which, &value);
    return value;
}

class HeadlessGLViewTest : public ::testing::Test {
protected:
    void TearDown() override {
        eng::AutoreleasePool::drain();
        test::headlessView();
    }
};

TEST_F(HeadlessGLViewTest, BuffersFollowTheRequestedAttributes) {
    const struct {
        const char* name;
        eng::GLContextAttrs attributes;
        GLint red, alpha, depth, stencil;
    } cases[] = {
        {"full", {8, 8, 8, 8, 24, 8}, 8, 8, 24, 8},
        {"colour only", {8, 8, 8, 8, 0, 0}, 8, 8, 0, 0},
        {"16-bit colour", {5, 6, 5, 0, 16, 0}, 5, 0, 24, 0},
    };
    for (const auto& c : cases) {
        eng::RefPtr<eng::HeadlessGLView> view = eng::HeadlessGLView::create({32, 16}, c.attributes);
        ASSERT_TRUE(view && view->isOpenGLReady()) << c.name;
        glBindFramebuffer(GL_FRAMEBUFFER, view->getFramebuffer());
        EXPECT_EQ(bits(GL_RED_BITS), c.red) << c.name;
        EXPECT_EQ(bits(GL_ALPHA_BITS), c.alpha) << c.name;
        // Depth is a lower bound while the other sizes must match exactly: the third case requests
        // 16 bits and accepts 24 or more.
        EXPECT_GE(bits(GL_DEPTH_BITS), c.depth) << c.name;
        EXPECT_EQ(bits(GL_STENCIL_BITS), c.stencil) << c.name;
        EXPECT_EQ(view->getFrameSize(), eng::Size(32, 16));
    }
}

TEST_F(HeadlessGLViewTest, ResizingRebuildsTheFramebufferAndRefitsTheDesign) {
    eng::RefPtr<eng::HeadlessGLView> view = eng::HeadlessGLView::create({64, 96});
    ASSERT_TRUE(view);
    view->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::SHOW_ALL);
    view->setFrameSize({128, 96});
    EXPECT_EQ(view->getFrameSize(), eng::Size(128, 96));
    // SHOW_ALL takes the smaller of 128/640 = 0.2 and 96/960 = 0.1, so the design covers 64 x 96
    // and is centred at x = (128 - 64) / 2 = 32.
    EXPECT_EQ(view->getViewportRect(), eng::Rect(32, 0, 64, 96));
    const eng::Image* frame = eng::ScreenCapture::captureImage(view.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWidth(), 128);
}

} // namespace
