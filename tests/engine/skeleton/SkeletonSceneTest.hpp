#pragma once

#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"
#include "support/HeadlessGL.hpp"

namespace test {

// A running scene on a clean director with the headless view and the skeleton fixtures on the
// search path; textures and search paths are emptied afterwards.
class SkeletonSceneTest : public HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->setOpenGLView(view);
        eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_SKELETON_FIXTURES});
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        driver.step();
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::drain();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    eng::Scene* scene = nullptr;
    eng::TestDriver driver;
};

} // namespace test
