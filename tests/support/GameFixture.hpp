#pragma once

#include "SceneManager.hpp"
#include "WindowsManager.hpp"
#include "data/ConfigManager.hpp"
#include "data/JsonReader.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"
#include "support/HeadlessGL.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace test {

// The game on a clean director with the built content tree, a fresh settings folder (a fresh
// install), the silent audio backend and a running 640 x 960 scene.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        view = headlessView();
        ASSERT_NE(view, nullptr) << "no headless GL context (EGL surfaceless on Mesa)";
        view->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setOpenGLView(view);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedSearchPaths = files->getSearchPaths();
        files->setSearchPaths({BRAMBLO_TEST_CONTENT_DIR});
        files->setWritablePath(dataDir.path());
        eng::UserDefault::getInstance()->reload();
        auto backend = std::make_unique<eng::SilentAudioBackend>();
        audio = backend.get();
        eng::AudioEngine::getInstance()->setBackend(std::move(backend));
        JsonReader::getInstance()->purgeAll();
        ConfigManager::getInstance()->loadConfig();
        resetSceneFlow();
        scene = eng::Scene::create();
        director->runWithScene(scene);
        driver.step();
    }

    void TearDown() override {
        WindowsManager::getInstance()->clearAllWindow();
        driver.step(2);
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
    }

    static void resetSceneFlow() {
        SceneManager* flow = SceneManager::getInstance();
        flow->setComeFormScene(SceneManager::kNoScene);
        flow->setNextScene(SceneManager::kNoScene);
        flow->setPreScene(SceneManager::kNoScene);
        flow->setCurScene(SceneManager::kNoScene);
    }

    eng::HeadlessGLView* view = nullptr;
    eng::SilentAudioBackend* audio = nullptr;
    eng::Scene* scene = nullptr;
    eng::TestDriver driver;
    TempDir dataDir;
    std::vector<std::string> savedSearchPaths;
};

} // namespace test
