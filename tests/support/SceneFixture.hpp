#pragma once

#include "engine/base/AutoreleasePool.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"

#include <gtest/gtest.h>

namespace test {

// A running scene on a clean director; everything is torn down again after the test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        driver.step();
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    eng::Scene* scene = nullptr;
    eng::TestDriver driver;
};

} // namespace test
