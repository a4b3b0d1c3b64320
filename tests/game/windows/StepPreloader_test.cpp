#include "windows/StepPreloader.hpp"

#include "SceneManager.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

class StepPreloaderTest : public test::GameFixture {
protected:
    // The texture of the atlas of the step shown in `scene`, if cached.
    eng::Texture2D* atlasOf(int scene) {
        const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(scene + 1);
        const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(row->getImgPath());
        return eng::TextureCache::getInstance()->getTextureForKey(fullPath);
    }
    // Frames enough for any step's pictures at the per-frame budget.
    static constexpr int kReadingFrames = 400;
};

TEST_F(StepPreloaderTest, TheStepsReadAheadAreTheOnesThatMayComeNext) {
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {}},  {1, {2}},  {2, {3}},       {7, {8}},   {8, {9, 12}},
        {10, {11}}, {11, {8}}, {14, {15, 0}}, {15, {}}, {-1, {}},
    };
    for (const auto& [scene, next] : cases) {
        EXPECT_EQ(StepPreloader::scenesAfter(scene), next) << scene;
    }
}

TEST_F(StepPreloaderTest, TheNextStepsAtlasIsReadWhileTheStepIsPlayedAndUsedWhenItComes) {
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(2);
    EXPECT_EQ(atlasOf(3), nullptr);
    driver.step(kReadingFrames);
    eng::Texture2D* preloaded = atlasOf(3);
    ASSERT_NE(preloaded, nullptr);
    flow->showScene(3);
    EXPECT_EQ(atlasOf(3), preloaded) << "the step builds on the texture read ahead";
    EXPECT_GT(preloaded->getReferenceCount(), 1u) << "its frames hold it";
}

TEST_F(StepPreloaderTest, WhatWasReadForAStepThatDidNotComeIsFreedAtTheNextChange) {
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(3);
    driver.step(kReadingFrames);
    ASSERT_NE(atlasOf(4), nullptr);
    flow->showScene(6);
    EXPECT_EQ(atlasOf(4), nullptr);
    driver.step(kReadingFrames);
    EXPECT_NE(atlasOf(7), nullptr);
}

} // namespace
