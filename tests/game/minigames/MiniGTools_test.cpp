/*
 * Checks the helpers shared by the mini-games: formatting a time, building animations from
 * numbered frames, playing sounds when a query permits it, and returning from a visit with a
 * result. The tools object is a singleton, so the sound query set here has to be put back for
 * later tests.
 */
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Animation.hpp"
#include "engine/scene/AnimationCache.hpp"
#include "minigames/MiniGTools.hpp"
#include "platform/SoundManage.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MiniGTools, TimeAsMinutesAndSeconds) {
    // 599 is the largest value here that shows all its minutes. At 3600 the minutes start again at
    // zero, as hours are not shown.
    const std::pair<int, const char*> cases[] = {
        {75, "1:15"}, {5, "0:05"}, {3600, "0:00"}, {0, "0:00"}, {599, "9:59"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(MiniGTools::intToTime(seconds), text) << seconds;
    }
}

class MiniGToolsTest : public test::GameFixture {
protected:
    // Registers frames named like mouse_01.png, with a two-digit number. They share one small part
    // of the same texture, since the tests look at names and counts and not at pixels.
    void addFrames(const std::string& prefix, int first, int last) {
        eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(
            std::string(BRAMBLO_TEST_FIXTURES_DIR) + "/render/atlas.png");
        for (int number = first; number <= last; ++number) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%02d.png", prefix.c_str(), number);
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(
                eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 4, 4)), name);
        }
    }
};

// The count is exclusive: 5 takes the frames 01 to 04 although nine exist, and 1 takes none and
// fails. The cat frames start at 02, so the gap at 01 ends the search before the first frame and
// nothing is stored in the cache.
TEST_F(MiniGToolsTest, AnimationsTakeTheFramesBeforeTheCountAndTheFirstGap) {
    addFrames("mouse_", 1, 9);
    ASSERT_TRUE(MiniGTools::addAnimation("mouse_", "hit", 5));
    const eng::Animation* hit = eng::AnimationCache::getInstance()->getAnimation("hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getFrames().size(), 4u);
    EXPECT_FLOAT_EQ(hit->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(hit->getLoops(), 1u);
    EXPECT_FALSE(MiniGTools::addAnimation("mouse_", "none", 1));
    addFrames("cat_", 2, 4); // no frame 01
    EXPECT_FALSE(MiniGTools::addAnimation("cat_", "cat", 5));
    EXPECT_EQ(eng::AnimationCache::getInstance()->getAnimation("cat"), nullptr);
}

TEST_F(MiniGToolsTest, SoundFollowsTheQueryAndEndingAVisitCallsBackOnce) {
    MiniGTools* tools = MiniGTools::getInstance();
    // Without a query the tools stay silent, and the handle 0 means that nothing was played.
    tools->SetSoundQuery(nullptr);
    EXPECT_EQ(tools->playEffect(EFFECT_MUSIC_BUTTON, false), 0u);
    tools->SetSoundQuery([] { return true; });
    EXPECT_NE(tools->playEffect(EFFECT_MUSIC_BUTTON, false), 0u);
    EXPECT_EQ(MiniGTools::musicData(EFFECT_MUSIC_ROPE).oggPath, "Minigames/Sound/rope.ogg");
    EXPECT_TRUE(MiniGTools::musicData(EFFECT_MUSIC_GAME_OVER).isMusic);

    eng::Director* director = eng::Director::getInstance();
    // Gives the return something to leave, so that the fixture's scene is running again
    // afterwards.
    director->pushScene(eng::Scene::create());
    driver.step();
    int results = 0, lastResult = -1;
    tools->SetResultCallback([&](int result) {
        ++results;
        lastResult = result;
    });
    // The callback is used up by the first return. The second one, in the same frame, must neither
    // call it nor change the result.
    tools->returnGameMainScene(3);
    tools->returnGameMainScene(4);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(lastResult, 3);
    driver.step();
    EXPECT_EQ(director->getRunningScene(), scene);
    // Restores the scene flow's query for later tests.
    tools->SetSoundQuery([] { return SoundManage::getInstance()->isSoundOn(); });
}

} // namespace
