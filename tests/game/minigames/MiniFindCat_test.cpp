/*
 * Plays the find-the-cat game headlessly, from the preview and count-in through shuffle and pick
 * to the payout or the verdict. Tests push the scene, drive it frame by frame, and tap in world
 * coordinates taken from the boxes themselves. To reach a given level they stop the running
 * actions, set the level counter and create a new wave of boxes. Creating a wave raises that
 * counter, so while level 7 is played getLevel returns 8. Sounds are checked by counting the
 * effects played since a mark.
 */
#include "engine/audio/AudioEngine.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/skeleton/ArmatureAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "minigames/Box.hpp"
#include "minigames/MiniFindCatScene.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGamePreview.hpp"
#include "platform/SoundManage.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

// Frames in one second of game time; the waits below are written as multiples of it.
constexpr int kFrames = 60;

// Adds helpers for starting a level and finding its boxes. Sound is switched on in SetUp because
// several tests count played effects.
class MiniFindCatTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
    }

    // The layer of type T in the running scene, or null.
    template <typename T = MiniFindCatScene> static T* running() {
        eng::Scene* current = eng::Director::getInstance()->getRunningScene();
        for (eng::Node* child : current ? current->getChildren() : std::vector<eng::Node*>{}) {
            if (auto* layer = dynamic_cast<T*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }
    // A game pushed over the running scene, its count-in over and level 1 on show.
    MiniFindCatScene* play() {
        // The pushed scene becomes the running one while the driver steps, so running() can find
        // the layer only after that. The wait for boxes allows three seconds for the count-in.
        eng::Director::getInstance()->pushScene(MiniFindCatScene::createScene());
        driver.step(2);
        MiniFindCatScene* game = running();
        if (game) {
            driver.runUntil([game] { return !game->getBoxes().empty(); }, 3 * kFrames);
        }
        return game;
    }
    // Starts the level at once and waits until the boxes may be picked.
    void playLevel(MiniFindCatScene* game, int level) {
        // Drops the shuffle that play() left running; otherwise its swaps would go on among the
        // new boxes.
        game->stopAllActions();
        game->setLevel(level);
        game->createBoxWave();
        // A fatal assertion leaves only this helper and not the calling test, which would go on
        // with boxes that cannot be picked yet.
        ASSERT_TRUE(driver.runUntil([game] { return game->getPhase() == MiniFindCatScene::kPhasePick; },
                                    8 * kFrames));
    }
    static eng::Vec2 onScreen(const Box* box) { return MiniGTools::toWorldPoint(box); }
    static Box* anEmptyBox(const MiniFindCatScene* game) {
        for (Box* box : game->getBoxes()) {
            if (box->getState() == BOXSTATE_EMPTY) {
                return box;
            }
        }
        return nullptr;
    }
    static std::string movement(const Box* box) {
        return const_cast<Box*>(box)->getAnimation()->getCurrentMovementID();
    }
    // Translates the effect id into its file path and lets the base fixture do the counting.
    std::size_t played(std::size_t mark, EFFECT_MUSIC id) const {
        return test::GameFixture::played(mark, MiniGTools::musicData(id).oggPath);
    }
};

TEST_F(MiniFindCatTest, ThePreviewStartsTheGameAfterACountInOverTwoHeldBoxes) {
    eng::Director::getInstance()->pushScene(MiniGamePreview::createScene(1));
    driver.step(2);
    ASSERT_NE(running<MiniGamePreview>(), nullptr);
    driver.tapNode(eng::ui::Helper::seekWidgetByName(running<MiniGamePreview>(), "Button_Start"));
    driver.step(2);
    MiniFindCatScene* game = running();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getGameIndex(), 1);
    EXPECT_EQ(audio->currentMusic(), MiniGTools::musicData(EFFECT_MUSIC_CAT_BG).oggPath);
    eng::Node* holding = game->getChildByTag(MiniFindCatScene::kHoldingTag);
    ASSERT_NE(holding, nullptr);
    EXPECT_EQ(holding->getChildren().size(), 2u);
    EXPECT_TRUE(game->getBoxes().empty());
    driver.runUntil([game] { return !game->getBoxes().empty(); }, 3 * kFrames);
    // The two boxes shown during the count-in belong to a separate holding node, which has to go
    // when the real boxes arrive.
    EXPECT_EQ(game->getChildByTag(MiniFindCatScene::kHoldingTag), nullptr);
    EXPECT_EQ(game->getLevel(), 2) << "the counter names the next level";
    EXPECT_EQ(game->getPhase(), MiniFindCatScene::kPhaseShuffle);
}

// The swap partners are random, so the rule is tried over 31 levels. A changed target slot shows
// that the first swap involved the cat's box; the swap is called directly, without waiting for the
// animation.
TEST_F(MiniFindCatTest, EveryLevelsFirstSwapMovesTheCatsBox) {
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    for (int level = 1; level <= 31; ++level) {
        game->stopAllActions();
        game->setLevel(level);
        game->createBoxWave();
        Box* cat = game->catBox();
        ASSERT_NE(cat, nullptr) << level;
        const int before = cat->getTarget();
        game->randomSwapeBox();
        EXPECT_NE(cat->getTarget(), before) << level;
    }
}

// One row of expected level settings: swapTime is in seconds, and coins is what a right pick adds
// to the score.
struct LevelCase {
    int level;
    int boxes;
    int swaps;
    float swapTime;
    float layerScale;
    int coins;
};

class MiniFindCatLevels : public MiniFindCatTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MiniFindCatLevels, TheLevelShufflesItsBoxesAndTheCatPaysItsCoins) {
    const LevelCase& c = GetParam();
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    game->stopAllActions();
    game->setLevel(c.level);
    const int start = driver.frame();
    game->createBoxWave();
    EXPECT_EQ(game->getBoxCount(), c.boxes);
    EXPECT_EQ(game->getSwapCount(), c.swaps);
    EXPECT_FLOAT_EQ(game->getSwapTime(), c.swapTime);
    ASSERT_EQ(game->getBoxes().size(), static_cast<std::size_t>(c.boxes));
    for (Box* box : game->getBoxes()) {
        // Boxes headed for slots 0 and 1 are drawn in front of those headed for the remaining
        // slots.
        EXPECT_EQ(box->getLocalZOrder(), box->getTarget() < 2 ? 2 : 1);
    }
    ASSERT_TRUE(
        driver.runUntil([game] { return game->getPhase() == MiniFindCatScene::kPhasePick; }, 8 * kFrames));
    EXPECT_EQ(game->getSwapsDone(), c.swaps);
    // Two seconds of fixed time plus the swaps: level 6 has 4 swaps of 0.5 s, which makes 4.0 s
    // until picking, and level 16 has 6 of 0.3 s, which makes 3.8 s. The tolerance of 0.05 s is
    // three frames.
    EXPECT_NEAR((driver.frame() - start) / static_cast<float>(kFrames), 2.0f + c.swaps * c.swapTime, 0.05f);
    EXPECT_FLOAT_EQ(game->getBoxLayer()->getScale(), c.layerScale);
    for (Box* box : game->getBoxes()) {
        EXPECT_EQ(box->getPosition(), game->getSlot(box->getTarget())) << "boxes rest on their slots";
    }
    const int score = game->getScore();
    ASSERT_TRUE(game->tapAt(onScreen(game->catBox())));
    // Waits 114 frames, or 1.9 s. That is enough for the coins to be counted but ends before the
    // next level starts at 2 s.
    driver.step(kFrames * 19 / 10);
    EXPECT_EQ(game->getScore(), score + c.coins);
}

INSTANTIATE_TEST_SUITE_P(Levels, MiniFindCatLevels,
                         ::testing::Values(LevelCase{1, 2, 1, 0.75f, 1.0f, 1},
                                           LevelCase{6, 3, 4, 0.5f, 0.9f, 2},
                                           LevelCase{16, 4, 6, 0.3f, 0.8f, 4},
                                           LevelCase{31, 4, 8, 0.3f, 0.8f, 5}));

TEST_F(MiniFindCatTest, TapsWhileBoxesMoveOrOutsideEveryBoxDoNothing) {
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    Box* cat = game->catBox();
    ASSERT_NE(cat, nullptr);
    // Level 1 has a single swap of 0.75 s, and getSwapsDone counts it while it is still under way.
    // Five frames later the boxes are therefore in motion.
    ASSERT_TRUE(driver.runUntil([game] { return game->getSwapsDone() == 1; }, 3 * kFrames));
    driver.step(5);
    EXPECT_FALSE(game->tapAt(onScreen(cat))) << "picked while moving";
    EXPECT_FALSE(cat->getSelected());
    ASSERT_TRUE(
        driver.runUntil([game] { return game->getPhase() == MiniFindCatScene::kPhasePick; }, 3 * kFrames));
    EXPECT_FALSE(game->tapAt(eng::Vec2(320.0f, 900.0f)));
    // A tap beside the boxes must not use up the pick: the phase stays and no box is marked.
    EXPECT_EQ(game->getPhase(), MiniFindCatScene::kPhasePick);
    for (Box* box : game->getBoxes()) {
        EXPECT_FALSE(box->getSelected());
    }
}

TEST_F(MiniFindCatTest, AFourBoxLevelPicksABoxByItsDrawnEdge) {
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    playLevel(game, 16);
    ASSERT_FLOAT_EQ(game->getBoxLayer()->getScale(), 0.8f);
    Box* box = game->boxOnSlot(0);
    ASSERT_NE(box, nullptr);
    const eng::Vec2 centre = onScreen(box);
    // The content size does not include the layer's scale. A box 200 wide is drawn 160 wide at
    // 0.8, so its edge lies 80 from the centre and not 100.
    const float drawnHalfWidth = box->getContentSize().width / 2 * 0.8f;
    // The miss has to come before the hit, because a successful pick ends the picking phase and
    // later taps are refused.
    EXPECT_FALSE(game->tapAt(centre + eng::Vec2(drawnHalfWidth + 2.0f, 0.0f))) << "beyond the drawn edge";
    EXPECT_TRUE(game->tapAt(centre + eng::Vec2(drawnHalfWidth - 2.0f, 0.0f)));
    EXPECT_TRUE(box->getSelected());
}

TEST_F(MiniFindCatTest, ARightPickOpensTheBoxPaysCoinByCoinAndTheNextLevelComesTwoSecondsLater) {
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    playLevel(game, 7);
    Box* cat = game->catBox();
    const std::size_t mark = audio->mark();
    ASSERT_TRUE(game->tapAt(onScreen(cat)));
    EXPECT_TRUE(game->isCatFound());
    EXPECT_EQ(movement(cat), "open_cat");
    EXPECT_EQ(played(mark, EFFECT_MUSIC_CAT_MIAOMIAO), 1u);
    EXPECT_FALSE(game->tapAt(onScreen(cat))) << "a second pick";
    driver.step(kFrames / 2 + 2);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_COIN2), 3u) << "each coin shows with its sound after 0.5 s";
    // After 32 frames the coins are visible but still on their way; the score rises when they
    // arrive, by frame 102.
    EXPECT_EQ(game->getScore(), 0);
    driver.step(kFrames + 10);
    EXPECT_EQ(game->getScore(), 3);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_COIN1), 3u);
    // Brings the total to 118 frames since the tap: 32 + 70 + 16. Level 7 was played, so the
    // counter still reads 8; three frames later, at 121, level 8 has begun and it reads 9.
    driver.step(kFrames * 2 - (kFrames / 2 + 2) - (kFrames + 10) - 2);
    EXPECT_EQ(game->getLevel(), 8) << "the next level came early";
    driver.step(3);
    EXPECT_EQ(game->getLevel(), 9);
    EXPECT_EQ(game->getPhase(), MiniFindCatScene::kPhaseShuffle);
    EXPECT_EQ(audio->callsSince(mark, eng::AudioCall::Operation::StopAllEffects).size(), 0u)
        << "removing the boxes cut the sounds off";
}

TEST_F(MiniFindCatTest, AWrongPickOpensTheOthersHalfASecondLaterAndEndsTheGameAtTwoSeconds) {
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    playLevel(game, 6);
    Box* wrong = anEmptyBox(game);
    Box* cat = game->catBox();
    const std::size_t mark = audio->mark();
    ASSERT_TRUE(game->tapAt(onScreen(wrong)));
    EXPECT_EQ(movement(wrong), "open_wrong");
    EXPECT_EQ(played(mark, EFFECT_MUSIC_JUNK), 1u);
    const std::string before = movement(cat);
    // Stops at frame 28, just before the other boxes open at 30. The next three frames cross that
    // point.
    driver.step(kFrames / 2 - 2);
    EXPECT_EQ(movement(cat), before);
    driver.step(3);
    EXPECT_EQ(movement(cat), "open_cat");
    for (Box* box : game->getBoxes()) {
        if (box != wrong && box != cat) {
            EXPECT_EQ(movement(box), "open_empty");
        }
    }
    // Adds 86 frames to the 31 already run, giving 117. The verdict is due at 120, which the
    // following step reaches.
    driver.step(kFrames * 3 / 2 - 4);
    EXPECT_EQ(game->getGameOverPanel(), nullptr) << "the verdict came early";
    driver.step(3);
    EXPECT_NE(game->getGameOverPanel(), nullptr);
    EXPECT_EQ(game->getPhase(), MiniBaseLayer::kPhaseOver);
    EXPECT_EQ(movement(cat), "open_cat");
}

struct Verdict {
    int score;
    bool success;
};

class MiniFindCatVerdict : public MiniFindCatTest, public ::testing::WithParamInterface<Verdict> {};

// A wrong pick ends the game without paying coins, so the score set just before it decides the
// verdict.
TEST_P(MiniFindCatVerdict, TwentyCoinsWin) {
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    playLevel(game, 1);
    game->setScore(GetParam().score);
    ASSERT_TRUE(game->tapAt(onScreen(anEmptyBox(game))));
    ASSERT_TRUE(driver.runUntil([game] { return game->getGameOverPanel() != nullptr; }, 3 * kFrames));
    EXPECT_EQ(game->isTargetReached(), GetParam().success);
    EXPECT_EQ(eng::ui::Helper::seekWidgetByName(game->getGameOverPanel(), "Img_Success_Title")->isVisible(),
              GetParam().success);
}

// The two scores lie on either side of the target of 20, which itself already wins.
INSTANTIATE_TEST_SUITE_P(Scores, MiniFindCatVerdict,
                         ::testing::Values(Verdict{19, false}, Verdict{20, true}));

TEST_F(MiniFindCatTest, PauseStopsTheShuffleAndResumeGoesOn) {
    MiniFindCatScene* game = play();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(driver.runUntil([game] { return game->getSwapsDone() == 1; }, 3 * kFrames));
    // Ten frames into the swap the cat's box is between slots, so a pause that failed to stop it
    // would show as a changed position.
    driver.step(10);
    Box* cat = game->catBox();
    const eng::Vec2 where = cat->getPosition();
    game->showPausePanel();
    driver.step(2 * kFrames);
    EXPECT_EQ(cat->getPosition(), where);
    EXPECT_EQ(game->getPhase(), MiniFindCatScene::kPhaseShuffle);
    game->resumeGame();
    ASSERT_TRUE(
        driver.runUntil([game] { return game->getPhase() == MiniFindCatScene::kPhasePick; }, kFrames));
    // The interrupted swap has to finish on the target slot after resuming, not stop where the
    // pause caught it.
    EXPECT_EQ(cat->getPosition(), game->getSlot(cat->getTarget()));
}

TEST_F(MiniFindCatTest, LeavingTheGameStopsItsSounds) {
    ASSERT_NE(play(), nullptr);
    const std::size_t mark = audio->mark();
    eng::Director::getInstance()->popScene();
    driver.step(2);
    EXPECT_GE(audio->callsSince(mark, eng::AudioCall::Operation::StopAllEffects).size(), 1u);
}

} // namespace
