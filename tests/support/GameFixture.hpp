#pragma once

#include "WindowsManager.hpp"
#include "data/ConfigManager.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"
#include "support/GameReset.hpp"
#include "support/HeadlessGL.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace test {

// The game reset to a first launch on a clean director, with the built content tree, a fresh
// settings folder (a fresh install), the silent audio backend and a running 640 x 960 scene.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        view = headlessView();
        ASSERT_NE(view, nullptr) << "no headless GL context (EGL surfaceless on Mesa)";
        view->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::SHOW_ALL);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedSearchPaths = files->getSearchPaths();
        files->setSearchPaths({BRAMBLO_TEST_CONTENT_DIR});
        resetGame(dataDir.path());
        eng::Director* director = eng::Director::getInstance();
        director->setOpenGLView(view);
        auto backend = std::make_unique<eng::SilentAudioBackend>();
        audio = backend.get();
        eng::AudioEngine::getInstance()->setBackend(std::move(backend));
        ConfigManager::getInstance()->loadConfig();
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

    // Effects started since the mark whose file has the name in it.
    std::size_t played(std::size_t mark, const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& file : audio->effectsPlayedSince(mark)) {
            count += file.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    eng::HeadlessGLView* view = nullptr;
    eng::SilentAudioBackend* audio = nullptr;
    eng::Scene* scene = nullptr;
    eng::TestDriver driver;
    TempDir dataDir;
    std::vector<std::string> savedSearchPaths;
};

} // namespace test
