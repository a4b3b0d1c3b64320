/*
 * Checks the arithmetic by which GLView fits a design resolution into a frame, without creating a
 * GL context. Tests give a small GLView subclass a frame size, request a design size with a
 * policy, and compare the resulting viewport in frame pixels with the visible area in design
 * units. The same scale and offset are then used to convert frame points, whose y runs down, into
 * design points, whose y runs up.
 */
#include "engine/render/GLView.hpp"

#include <gtest/gtest.h>

namespace {

// A view with a frame and no context, to check the design-resolution arithmetic alone.
class FrameOnlyView : public eng::GLView {
public:
    // Sets the frame size before a design resolution is requested, because the fit is computed
    // from both.
    explicit FrameOnlyView(const eng::Size& frame) { resize(frame); }
    void resize(const eng::Size& frame) { setFrameSizeInPixels(frame); }
    bool isOpenGLReady() const override { return false; }
    void makeCurrent() override {}
    void swapBuffers() override {}
    unsigned int getFramebuffer() const override { return 0; }
};

TEST(GLViewTest, PoliciesPlaceTheDesignAreaInTheFrame) {
    using P = eng::ResolutionPolicy;
    // SHOW_ALL takes the smaller scale: a 1000x960 frame gives min(1.5625, 1) = 1, so the area is
    // 640 wide with (1000 - 640) / 2 = 180 pixels at each side. NO_BORDER takes the larger,
    // 1.5625: the height becomes 1500, the origin (960 - 1500) / 2 = -270, and the visible part
    // 960 / 1.5625 = 614.4 high, starting at 270 / 1.5625 = 172.8. EXACT_FIT scales each axis on
    // its own, here by 0.5 and 1.
    const struct {
        const char* name;
        eng::Size frame;
        P policy;
        eng::Size design;
        eng::Rect viewport;
        eng::Size visible;
        eng::Vec2 visibleOrigin;
    } cases[] = {
        {"same aspect", {1280, 1920}, P::SHOW_ALL, {640, 960}, {0, 0, 1280, 1920}, {640, 960}, {0, 0}},
        {"show all, wider frame",
         {1000, 960},
         P::SHOW_ALL,
         {640, 960},
         {180, 0, 640, 960},
         {640, 960},
         {0, 0}},
        {"show all, taller frame",
         {640, 1200},
         P::SHOW_ALL,
         {640, 960},
         {0, 120, 640, 960},
         {640, 960},
         {0, 0}},
        {"no border crops",
         {1000, 960},
         P::NO_BORDER,
         {640, 960},
         {0, -270, 1000, 1500},
         {640, 614.4f},
         {0, 172.8f}},
        {"exact fit stretches", {320, 960}, P::EXACT_FIT, {640, 960}, {0, 0, 320, 960}, {640, 960}, {0, 0}},
        {"fixed height widens",
         {768, 1024},
         P::FIXED_HEIGHT,
         {720, 960},
         {0, 0, 768, 1024},
         {720, 960},
         {0, 0}},
        {"fixed width heightens",
         {640, 1315},
         P::FIXED_WIDTH,
         {640, 1315},
         {0, 0, 640, 1315},
         {640, 1315},
         {0, 0}},
    };
    for (const auto& c : cases) {
        FrameOnlyView view(c.frame);
        view.setDesignResolutionSize(640, 960, c.policy);
        // The fixed policies change the design size itself. For FIXED_HEIGHT in a 768x1024 frame
        // the scale is 1024 / 960, so the width becomes 768 * 960 / 1024 = 720; FIXED_WIDTH keeps
        // 640 and extends the height to 1315.
        EXPECT_EQ(view.getDesignResolutionSize(), c.design) << c.name;
        const eng::Rect& viewport = view.getViewportRect();
        EXPECT_NEAR(viewport.origin.x, c.viewport.origin.x, 0.01f) << c.name;
        EXPECT_NEAR(viewport.origin.y, c.viewport.origin.y, 0.01f) << c.name;
        EXPECT_NEAR(viewport.size.width, c.viewport.size.width, 0.01f) << c.name;
        EXPECT_NEAR(viewport.size.height, c.viewport.size.height, 0.01f) << c.name;
        EXPECT_NEAR(view.getVisibleSize().width, c.visible.width, 0.01f) << c.name;
        EXPECT_NEAR(view.getVisibleSize().height, c.visible.height, 0.01f) << c.name;
        EXPECT_TRUE(view.getVisibleOrigin().fuzzyEquals(c.visibleOrigin, 0.01f)) << c.name;
    }
}

TEST(GLViewTest, FramePixelsBecomeDesignPointsWithYUp) {
    FrameOnlyView view({1000, 960});
    view.setDesignResolutionSize(640, 960, eng::ResolutionPolicy::SHOW_ALL);
    // The design area starts 180 pixels in; the frame's top-left pixel row is design y = 960.
    EXPECT_TRUE(view.convertFramePointToDesign({180, 960}).fuzzyEquals({0, 0}, 1e-4f));
    EXPECT_TRUE(view.convertFramePointToDesign({500, 0}).fuzzyEquals({320, 960}, 1e-4f));

    FrameOnlyView retina({1280, 1920});
    retina.setDesignResolutionSize(640, 960, eng::ResolutionPolicy::SHOW_ALL);
    // At scale 2 the point (640, 480) becomes x = 640 / 2 = 320 and y = 960 - 480 / 2 = 720.
    EXPECT_TRUE(retina.convertFramePointToDesign({640, 480}).fuzzyEquals({320, 720}, 1e-4f));
}

TEST(GLViewTest, ANewFrameSizeRefitsTheRequestedDesignResolution) {
    FrameOnlyView view({768, 1024});
    view.setDesignResolutionSize(640, 960, eng::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view.getDesignResolutionSize(), eng::Size(720, 960));
    // The resize alone triggers the refit with the remembered policy; setDesignResolutionSize is
    // not called again. At 640x960 the scale is 1, so the width returns to 640.
    view.resize({640, 960});
    EXPECT_EQ(view.getDesignResolutionSize(), eng::Size(640, 960));
    EXPECT_EQ(view.getViewportRect(), eng::Rect(0, 0, 640, 960));

    // Until a design resolution is requested, the frame size serves as the design size.
    FrameOnlyView unset({300, 200});
    EXPECT_EQ(unset.getDesignResolutionSize(), eng::Size(300, 200));
}

} // namespace
