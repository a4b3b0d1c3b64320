/*
 * Steps the director frame by frame and watches which frames reach the screen. A frame-drawn
 * listener counts them, while renderer statistics or a render texture show what was drawn. The
 * director is a singleton, so the fixture puts back each setting the tests change.
 */
#include "engine/render/Renderer.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/testing/TestDriver.hpp"
#include "scene/DrawingFixture.hpp"

#include <gtest/gtest.h>

namespace {

class DirectorDrawingTest : public test::DrawingFixture {
protected:
    void TearDown() override {
        eng::Director::getInstance()->setDisplayStats(false);
        // The listeners capture a test's local counter by reference, and that counter is gone by
        // now, so the listener must go before another frame can be drawn.
        eng::Director::getInstance()->setFrameDrawnListener(nullptr);
        eng::Director::getInstance()->setDrawsScreen(true);
        eng::FileUtils::getInstance()->setSearchPaths({});
        test::DrawingFixture::TearDown();
    }
};

TEST_F(DirectorDrawingTest, TheStatsOverlayAddsItsOwnDrawingAndTheDrawnListenerSeesEachFrame) {
    eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_RENDER_FIXTURES, BRAMBLO_FONT_ROOT});
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    int drawn = 0;
    director->setFrameDrawnListener([&] { ++drawn; });
    eng::TestDriver driver;
    driver.step(2);
    EXPECT_EQ(drawn, 2);
    // An empty scene costs no draw calls, so what is counted after the switch belongs to the
    // overlay alone.
    EXPECT_EQ(director->getRenderer()->getLastFrameStats().drawCalls, 0u);
    director->setDisplayStats(true);
    driver.step(2);
    EXPECT_EQ(director->getRenderer()->getLastFrameStats().drawCalls, 1u);
    // More than five quads in one draw call shows that the overlay is batched.
    EXPECT_GT(director->getRenderer()->getLastFrameStats().quads, 5u);
}

TEST_F(DirectorDrawingTest, FramesWithoutTheScreenStillRunTheGameAndItsRenderTextures) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    eng::RenderTexture* target = eng::RenderTexture::create(8, 8);
    scene->addChild(target);
    int updates = 0;
    scene->schedule(
        [&](float) {
            ++updates;
            target->clear(0, 1, 0, 1);
        },
        "paint");
    director->runWithScene(scene);
    int drawn = 0;
    director->setFrameDrawnListener([&] { ++drawn; });
    director->setDrawsScreen(false);
    eng::TestDriver driver;
    driver.step(3);
    EXPECT_EQ(drawn, 0);
    EXPECT_GE(updates, 2);
    // The texture was painted from inside the scheduled callback, so green proves that offscreen
    // drawing works while the screen is skipped.
    EXPECT_EQ(at(target->newImage(true), 4, 4), eng::Color4B(0, 255, 0, 255));
    director->setDrawsScreen(true);
    driver.step(1);
    EXPECT_EQ(drawn, 1);
}

} // namespace
