#pragma once

#include "support/Pictures.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "support/HeadlessGL.hpp"
#include "ui/UiTestSupport.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace test {

// Widget pictures in the headless context: a clean director on the headless view, the UI
// fixtures on the search path and their atlas loaded; caches emptied afterwards.
class UiDrawingTest : public HeadlessGLTest {
protected:
    static constexpr eng::Color4B kNothing{0, 0, 0, 0};

    void SetUp() override {
        HeadlessGLTest::SetUp();
        view->setDesignResolutionSize(256.0f, 256.0f, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->setOpenGLView(view);
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui_atlas.plist"));
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::AutoreleasePool::drain();
    }

    // Draws the node (its parent's origin at the picture's lower-left corner) on transparent black.
    static eng::Image* render(eng::Node* node, int width, int height) {
        return renderNode(node, width, height);
    }
    static eng::Color4B at(const eng::Image* picture, int x, int y) { return pixelAt(picture, x, y); }
    // The pixels of one row, left to right.
    static std::vector<eng::Color4B> row(const eng::Image* picture, int y) {
        std::vector<eng::Color4B> pixels;
        for (int x = 0; x < picture->getWidth(); ++x) {
            pixels.push_back(at(picture, x, y));
        }
        return pixels;
    }

    UiFixturePaths paths;
};

} // namespace test
