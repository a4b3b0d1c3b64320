/*
 * Checks what is prepared for the steps that may follow the one being played: atlases, skeleton
 * data, blank textures and single pictures. The tests change the scene through SceneManager, run
 * frames so that reading or freeing can happen, and then look into the shared caches. A texture
 * pointer noted before a change and compared after it tells a texture that was kept from one that
 * was read again. Checks placed right after a scene change, with no frame between, show what the
 * change itself does.
 */
#include "windows/StepPreloader.hpp"

#include "Component/GraphicsBoard.hpp"
#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/Player.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/TexturePool.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/skeleton/SkeletonDataCache.hpp"
#include "support/GameFixture.hpp"
#include "windows/jam/SelectJamFlavorWindow.hpp"
#include "windows/serving/EatWindow.hpp"

#include <gtest/gtest.h>

namespace {

class StepPreloaderTest : public test::GameFixture {
protected:
    // The texture of the atlas of the step shown in `scene`, if cached.
    eng::Texture2D* atlasOf(int scene) {
        // The window table numbers its rows one above the scenes: scene 3 uses row 4. The row is
        // not checked, so the scene must have one.
        const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(scene + 1);
        const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(row->getImgPath());
        return eng::TextureCache::getInstance()->getTextureForKey(fullPath);
    }
    static eng::Texture2D* cached(const std::string& picture) {
        const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename(picture);
        return eng::TextureCache::getInstance()->getTextureForKey(fullPath);
    }
    // The data of the skeleton as the cache shares it, without holding it.
    static std::weak_ptr<const eng::SkeletonData> skeletonData(const std::string& stem) {
        // Only a weak pointer leaves this function, so it has expired already if nothing else
        // holds the data. That is what lets the tests ask whether the data is still in use.
        return eng::SkeletonDataCache::getInstance()->getSkeletonData(stem + ".json", stem + ".atlas", 1.0f);
    }
    // Frames enough for any step's pictures at the per-frame budget.
    static constexpr int kReadingFrames = 400;
    // Frames enough to free what a step change let go.
    static constexpr int kFreeingFrames = 20;
};

TEST_F(StepPreloaderTest, TheStepsReadAheadAreTheOnesThatMayComeNext) {
    // Each entry pairs a scene with the scenes expected after it, in order. Where the player has a
    // choice both are listed: after 7 come 8 or 9. Scenes without a successor, and the -1 that is
    // no scene, give an empty list.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {}},   {1, {2}},      {2, {3}},   {7, {8, 9}}, {8, {9, 12}}, {10, {11}},
        {11, {8}}, {14, {15, 0}}, {15, {14}}, {16, {}},    {-1, {}},
    };
    for (const auto& [scene, next] : cases) {
        EXPECT_EQ(StepPreloader::scenesAfter(scene), next) << scene;
    }
}

TEST_F(StepPreloaderTest, TheNextStepsAtlasIsReadWhileTheStepIsPlayedAndUsedWhenItComes) {
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(2);
    // No frame has run since the change, so the next step's atlas must not have been read as part
    // of it.
    EXPECT_EQ(atlasOf(3), nullptr);
    driver.step(kReadingFrames);
    eng::Texture2D* preloaded = atlasOf(3);
    ASSERT_NE(preloaded, nullptr);
    flow->showScene(3);
    EXPECT_EQ(atlasOf(3), preloaded) << "the step builds on the texture read ahead";
    // The cache accounts for one reference, so a higher count means that the step's sprite frames
    // use the texture as well.
    EXPECT_GT(preloaded->getReferenceCount(), 1u) << "its frames hold it";
}

// The ingredients' skeletons come from the placeholders of the next step's layout, not from a list.
TEST_F(StepPreloaderTest, TheNextStepsSkeletonsAreParsedAheadAndTheStepBuildsOnThem) {
    struct Case {
        int shown;
        int next;
        const char* skeleton;
    };
    const Case cases[] = {
        {2, 3, "Ani/naifen"},     // an ingredient the bowl's layout places
        {8, 9, "Ani/xiangliao"},  // one the jam pot's layout places
        {8, 9, "Ani/welldone"},   // the step's own
        {14, 15, "Ani/welldone"}, // read ahead from the photo
    };
    SceneManager* flow = SceneManager::getInstance();
    for (const Case& c : cases) {
        // Each case sets its own starting scene, so the cases do not depend on the step the
        // previous one ended in.
        flow->showScene(c.shown);
        driver.step(kReadingFrames);
        const std::weak_ptr<const eng::SkeletonData> ahead = skeletonData(c.skeleton);
        EXPECT_FALSE(ahead.expired()) << c.skeleton << " is held for step " << c.next;
        flow->showScene(c.next);
        driver.step(kFreeingFrames);
        // This is the pointer taken before the change. Had the step parsed the file anew, the data
        // read ahead would have been let go and the pointer would have expired.
        EXPECT_FALSE(ahead.expired()) << c.skeleton << ": step " << c.next << " uses the data read ahead";
    }
}

TEST_F(StepPreloaderTest, WhatWasReadForAStepThatDidNotComeIsFreedAfterTheNextChange) {
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(3);
    driver.step(kReadingFrames);
    ASSERT_NE(atlasOf(4), nullptr);
    // Scene 4 was expected after 3, but 6 comes instead, so the atlas of 4 has no user left.
    flow->showScene(6);
    driver.step(kFreeingFrames);
    EXPECT_EQ(atlasOf(4), nullptr);
    driver.step(kReadingFrames);
    EXPECT_NE(atlasOf(7), nullptr);

    // Scene 8 may lead to 9 or 12, and both are read ahead. Going to 12 makes everything held for
    // 9 alone superfluous.
    flow->showScene(8);
    driver.step(kReadingFrames);
    const std::weak_ptr<const eng::SkeletonData> jamIngredient = skeletonData("Ani/xiangliao");
    ASSERT_FALSE(jamIngredient.expired());
    flow->showScene(12);
    // Skeleton data goes with the scene change itself, so no frame is run before this check. The
    // atlas below needs the freeing frames.
    EXPECT_TRUE(jamIngredient.expired()) << "the jam step did not come";
    driver.step(kFreeingFrames);
    EXPECT_EQ(atlasOf(9), nullptr);
}

TEST_F(StepPreloaderTest, TheMadeJamsPourPictureIsReadAheadAndKeptWhileTheJarsWait) {
    // The tag decides which picture is read, so it must be set before the scene whose successor
    // needs the picture is shown.
    Player::getInstance()->setSelectStirJamFlaverTag(7);
    const std::string pour = SelectJamFlavorWindow::pourPictureOf(7);
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(11);
    driver.step(kReadingFrames);
    eng::Texture2D* preloaded = cached(pour);
    ASSERT_NE(preloaded, nullptr);
    flow->showScene(8);
    driver.step(kFreeingFrames);
    // The picture is not used as soon as scene 8 opens, so it must outlast the freeing that
    // follows the change.
    EXPECT_EQ(cached(pour), preloaded) << "the jar is tapped some time after the step opens";
    flow->showScene(12);
    driver.step(kFreeingFrames);
    EXPECT_EQ(cached(pour), nullptr) << "freed with the step once unused";
}

TEST_F(StepPreloaderTest, TheEatingBoardsTexturesAreMadeAheadOneAFrameAndTheStepMakesItsBoardsOfThem) {
    eng::TexturePool* pool = eng::TexturePool::getInstance();
    // Spares left in the shared pool would be counted as made ahead, and the step might then have
    // nothing to make.
    pool->clear();
    const std::vector<StepPreloader::MadeTextures> made = StepPreloader::texturesMadeBy(15);
    ASSERT_EQ(made.size(), 1u);
    const StepPreloader::MadeTextures boards = made.front();
    const auto spares = [&] { return pool->countOf(boards.format, boards.pixelsWide, boards.pixelsHigh); };
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(14);
    for (int frame = 0; frame < kReadingFrames; ++frame) {
        const std::size_t before = spares();
        driver.step();
        // Making a texture takes time, so the work is spread out. The count may stay the same or
        // rise by one in a frame, but not by two.
        ASSERT_LE(spares(), before + 1) << "frame " << frame << " made more than one";
    }
    ASSERT_EQ(spares(), EatWindow::kBoardTextures);
    // The share pop-up, say, takes one while the photo step lasts.
    eng::RefPtr<eng::Texture2D> taken =
        eng::Texture2D::createWithData(nullptr, boards.format, boards.pixelsWide, boards.pixelsHigh, false);
    ASSERT_EQ(spares(), EatWindow::kBoardTextures - 1);
    driver.step(2);
    ASSERT_EQ(spares(), EatWindow::kBoardTextures) << "made again";
    flow->showScene(15);
    // Checked before any frame runs: the boards are made while the scene changes and use up the
    // whole supply.
    EXPECT_EQ(spares(), 0u) << "the boards take the spares";
    auto* eat = dynamic_cast<EatWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_EAT));
    ASSERT_NE(eat, nullptr);
    // The size of the board's real texture must match what was announced for the step, or the
    // spares would not fit and would be made for nothing.
    const eng::Texture2D* drawing = eat->getFrontBoard()->render_texture()->getTexture();
    EXPECT_EQ(drawing->getPixelsWide(), boards.pixelsWide);
    EXPECT_EQ(drawing->getPixelsHigh(), boards.pixelsHigh);
}

TEST_F(StepPreloaderTest, ThePhotoAtlasTheEatingStepLetsGoIsKeptForItsReturnButton) {
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(14);
    driver.step(kReadingFrames);
    eng::Texture2D* photo = atlasOf(14);
    ASSERT_NE(photo, nullptr);
    flow->showScene(15);
    driver.step(kReadingFrames);
    // Scene 15 can lead back to 14, so the atlas is wanted again just as its own step lets it go.
    // The same pointer shows that it was handed over rather than read a second time.
    EXPECT_EQ(atlasOf(14), photo) << "the window table freed it, and nothing read it again";
    // A removal still waiting here would free the atlas later, although it is held for the way
    // back.
    EXPECT_TRUE(WindowsPathTbl::getInstance()->getPendingRemovals().empty());
    flow->showScene(14);
    EXPECT_EQ(atlasOf(14), photo);
    EXPECT_GT(photo->getReferenceCount(), 1u) << "its frames hold it";
}

TEST_F(StepPreloaderTest, ReadingAheadAgainForTheSameStepsKeepsWhatWasRead) {
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(2);
    driver.step(kReadingFrames);
    eng::Texture2D* preloaded = atlasOf(3);
    ASSERT_NE(preloaded, nullptr);
    // The set of next steps is unchanged, so the second call must not drop the first result and
    // start over. The frames after it give a wrong release time to show.
    StepPreloader::getInstance()->preloadAfter(2);
    driver.step(kFreeingFrames);
    EXPECT_EQ(atlasOf(3), preloaded);
}

TEST_F(StepPreloaderTest, FilesTheAtlasPacksAreNotReadButTheChosenCupsFilesAreForTheLaterSteps) {
    // Hides the fixture's helper of the same name and looks the path up as given, without
    // resolving it first.
    const auto cached = [](const std::string& picture) {
        return eng::TextureCache::getInstance()->getTextureForKey(picture) != nullptr;
    };
    constexpr int kCup = 403;
    const std::string cupTop = Player::cupPicturePath(kCup, Player::kCupTopPart);
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(5);
    driver.step(kReadingFrames);
    ASSERT_NE(atlasOf(6), nullptr);
    EXPECT_FALSE(cached(cupTop)) << "the cup step's atlas packs it";
    flow->showScene(6);
    // The cup is chosen before scene 7 is shown, because the reading that starts there depends on
    // the choice.
    Player::getInstance()->refreshGlassImgPathByTag(kCup);
    flow->showScene(7);
    // No frame has run yet, so this shows what building the step itself needs. The file appears
    // only after the frames below.
    EXPECT_FALSE(cached(cupTop)) << "the pouring step builds on the cup step's atlas";
    driver.step(kReadingFrames);
    EXPECT_TRUE(cached(cupTop)) << "read for the jam flavour step, which comes after the atlas is gone";
}

} // namespace
