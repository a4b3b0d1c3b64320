#pragma once

#include "support/Pictures.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/AnimationCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "support/HeadlessGL.hpp"

#include <cstdlib>
#include <ostream>

namespace test {

// Drawable-node tests: the headless view installed in a clean director (256 x 256 design
// points), the render fixtures on the search path, and every cache emptied afterwards.
class DrawingFixture : public HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        view->setDesignResolutionSize(256.0f, 256.0f, eng::ResolutionPolicy::SHOW_ALL);
        view->setClearColor(eng::Color4F(0.0f, 0.0f, 0.0f, 0.0f));
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->setOpenGLView(view);
        eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_RENDER_FIXTURES});
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::AnimationCache::getInstance()->removeAllAnimations();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::AutoreleasePool::drain();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    // Draws the node (placed in a parent whose origin is the picture's lower-left corner) into a
    // fresh render texture cleared to `background`; returns the picture, top row first.
    static eng::Image* render(eng::Node* node, int width, int height,
                              const eng::Color4F& background = eng::Color4F(0, 0, 0, 0)) {
        return renderNode(node, width, height, background);
    }
    static eng::Color4B at(const eng::Image* picture, int x, int y) { return pixelAt(picture, x, y); }
    static bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance) {
        return nearColor(a, b, tolerance);
    }
};

} // namespace test
