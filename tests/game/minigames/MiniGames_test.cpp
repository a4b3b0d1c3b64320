#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/skeleton/ArmatureAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGame.hpp"
#include "minigames/MiniGamePreview.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniHitMouseScene.hpp"
#include "minigames/MiniLoadingLayer.hpp"
#include "minigames/Mouse.hpp"
#include "platform/SoundManage.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "windows/MenuWindow.hpp"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int kFrames = 60;
constexpr const char* kPlayMusic = "music_";

class MiniGamesTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MENU);
    }

    // The layer of type T in the running scene, or null.
    template <typename T> static T* running() {
        eng::Scene* current = eng::Director::getInstance()->getRunningScene();
        for (eng::Node* child : current ? current->getChildren() : std::vector<eng::Node*>{}) {
            if (auto* layer = dynamic_cast<T*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }
    template <typename T> bool runUntilShown(int seconds) {
        return driver.runUntil([] { return running<T>() != nullptr; }, seconds * kFrames);
    }
    static eng::ui::Widget* find(eng::Node* root, const std::string& name) {
        return root ? eng::ui::Helper::seekWidgetByName(root, name) : nullptr;
    }
    static std::string text(eng::ui::Widget* widget) {
        auto* label = dynamic_cast<eng::ui::Text*>(widget);
        return label ? label->getString() : "";
    }
    std::size_t played(std::size_t mark, EFFECT_MUSIC id) const {
        std::size_t count = 0;
        for (const std::string& file : audio->effectsPlayedSince(mark)) {
            count += file == MiniGTools::musicData(id).oggPath ? 1 : 0;
        }
        return count;
    }

    // Scene 2 with its menu overlay; returns the overlay's mini-game button.
    eng::ui::Widget* showStepWithMenu() {
        SceneManager::getInstance()->showScene(2);
        driver.step(kFrames);
        menu = dynamic_cast<MenuWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU));
        return menu ? find(menu->getMLayout(), "Button_mini") : nullptr;
    }
    // Taps the mini-game button and waits for the list.
    void openList(eng::ui::Widget* mini) {
        driver.tapNode(mini);
        ASSERT_TRUE(runUntilShown<MiniGame>(6));
    }
    // From the list, the preview of hit the mouse, then its start button.
    MiniHitMouseScene* startHitMouse() {
        MiniGame* list = running<MiniGame>();
        if (!list || list->getItems().empty()) {
            return nullptr;
        }
        driver.tapNode(list->getItems()[0]);
        driver.step(2);
        MiniGamePreview* preview = running<MiniGamePreview>();
        if (!preview) {
            return nullptr;
        }
        driver.tapNode(find(preview, "Button_Start"));
        driver.step(2);
        return running<MiniHitMouseScene>();
    }
    // A game of hit the mouse pushed over the running scene, its count-in over.
    MiniHitMouseScene* playHitMouse() {
        eng::Director::getInstance()->pushScene(MiniHitMouseScene::createScene());
        driver.step(2);
        driver.runUntil(
            [] { return running<MiniHitMouseScene>() && running<MiniHitMouseScene>()->getWave() > 0; },
            3 * kFrames);
        return running<MiniHitMouseScene>();
    }
    // Ends the game at the next tick and waits for the verdict's buttons to pop in.
    void endGame(MiniHitMouseScene* game) {
        game->setTimeLeft(1);
        ASSERT_TRUE(driver.runUntil([game] { return game->getPanelState() == MiniBaseLayer::kPanelGameOver; },
                                    5 * kFrames));
        driver.step(kFrames * 3 / 2);
    }
    bool backAtTheStep() const { return eng::Director::getInstance()->getRunningScene() == scene; }

    MenuWindow* menu = nullptr;
};

TEST_F(MiniGamesTest, ThreeVisitsReportZeroOneAndTwoAndTheStepGoesOnWithItsMusic) {
    test::LogCapture log;
    eng::ui::Widget* mini = showStepWithMenu();
    ASSERT_NE(mini, nullptr);
    auto visitEnds = [&](int result) {
        ASSERT_TRUE(driver.runUntil([&] { return backAtTheStep(); }, 2 * kFrames));
        driver.step(2);
        EXPECT_TRUE(log.contains({"gotoMiniGameScene result == " + std::to_string(result)}));
        EXPECT_NE(audio->currentMusic().find(kPlayMusic), std::string::npos) << audio->currentMusic();
        EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU), menu);
        EXPECT_FALSE(menu->isMiniGamePending());
        log.clear();
    };

    // Lost, quit: the loading screen, the list again, closed.
    openList(mini);
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    endGame(game);
    driver.tapNode(find(game->getGameOverPanel(), "Button_Quit"));
    driver.step(2);
    ASSERT_NE(running<MiniLoadingLayer>(), nullptr);
    ASSERT_TRUE(runUntilShown<MiniGame>(4));
    driver.tapNode(find(running<MiniGame>(), "Button_Close"));
    visitEnds(MiniGame::kResultPlayed);

    // Won, quit: straight back.
    openList(mini);
    game = startHitMouse();
    ASSERT_NE(game, nullptr);
    game->setScore(MiniGameTable::getTarget(0));
    endGame(game);
    driver.tapNode(find(game->getGameOverPanel(), "Button_Quit"));
    visitEnds(1);

    // Closed at once.
    openList(mini);
    driver.tapNode(find(running<MiniGame>(), "Button_Close"));
    visitEnds(MiniGame::kResultNotPlayed);
}

TEST_F(MiniGamesTest, TwoTapsWithinTheWaitOpenOneVisitWithOneCallback) {
    test::LogCapture log;
    eng::ui::Widget* mini = showStepWithMenu();
    ASSERT_NE(mini, nullptr);
    driver.tapNode(mini);
    driver.step(30);
    driver.tapNode(mini);
    ASSERT_TRUE(runUntilShown<MiniGame>(6));
    driver.pressBack();
    ASSERT_TRUE(driver.runUntil([&] { return backAtTheStep(); }, kFrames));
    driver.step(2 * kFrames);
    EXPECT_TRUE(backAtTheStep()) << "a second visit was queued";
    std::size_t results = 0;
    for (const std::string& line : log.lines()) {
        results += line.find("gotoMiniGameScene result") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(results, 1u);
    openList(mini); // it works again after the return
}

TEST_F(MiniGamesTest, TheLoadingDotsCountUpForThreeSecondsThenTheListShowsThreeItemsInItsFirstRow) {
    eng::Director::getInstance()->pushScene(MiniGame::loadMiniGame(true));
    driver.step(2);
    MiniLoadingLayer* loading = running<MiniLoadingLayer>();
    ASSERT_NE(loading, nullptr);
    ASSERT_EQ(loading->getDots().size(), 3u);
    auto shown = [loading] {
        int count = 0;
        for (eng::ui::Widget* dot : loading->getDots()) {
            count += dot->isVisible() ? 1 : 0;
        }
        return count;
    };
    std::vector<int> counts;
    for (int tick = 0; tick < 5; ++tick) {
        driver.step(12);
        counts.push_back(shown());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 0}));
    driver.step(3 * kFrames - 62);
    EXPECT_NE(running<MiniLoadingLayer>(), nullptr) << "the list came before 3 s";
    driver.step(3);
    MiniGame* list = running<MiniGame>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 3u);
    const float width = eng::Director::getInstance()->getWinSize().width;
    const float columns[] = {0.2f, 0.5f, 0.8f};
    for (std::size_t index = 0; index < 3; ++index) {
        eng::ui::Widget* item = list->getItems()[index];
        EXPECT_FLOAT_EQ(item->getPositionX(), width * columns[index]);
        EXPECT_EQ(item->getTag(), static_cast<int>(index));
        EXPECT_EQ(item->getParent(), list->getItems()[0]->getParent()) << "all in the first row";
    }
}

TEST_F(MiniGamesTest, StartingFromThePreviewMarksTheVisitAndTheBackKeyReturnsToTheList) {
    eng::Director::getInstance()->pushScene(MiniGame::loadMiniGame(true));
    ASSERT_TRUE(runUntilShown<MiniGame>(4));
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey(MiniGameTable::kHasRunKey, true));
    driver.tapNode(running<MiniGame>()->getItems()[0]);
    driver.step(2);
    ASSERT_NE(running<MiniGamePreview>(), nullptr);
    driver.pressBack();
    driver.step(2);
    ASSERT_NE(running<MiniGame>(), nullptr);
    ASSERT_NE(startHitMouse(), nullptr);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey(MiniGameTable::kHasRunKey, false));
}

TEST_F(MiniGamesTest, TheCountInLeadsToTheFirstMouseAfterTwoPointFourSeconds) {
    const std::size_t mark = audio->mark();
    eng::Director::getInstance()->pushScene(MiniHitMouseScene::createScene());
    driver.step(1);
    MiniHitMouseScene* game = running<MiniHitMouseScene>();
    ASSERT_NE(game, nullptr);
    driver.step(1);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_321), 1u);
    EXPECT_EQ(audio->currentMusic(), MiniGTools::musicData(EFFECT_MUSIC_MOUSE_BG).oggPath);
    driver.step(36 * 3);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_321), 3u);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_GO), 1u);
    EXPECT_TRUE(game->getLiveMice().empty());
    driver.step(36);
    EXPECT_EQ(game->getCountInStep(), MiniHitMouseScene::kCountInSteps);
    EXPECT_EQ(game->getLiveMice().size(), 1u);
    eng::ui::Widget* time = find(game, "Label_Time");
    EXPECT_EQ(text(time), "2:00");
    driver.step(kFrames);
    EXPECT_EQ(text(time), "1:59");
}

TEST_F(MiniGamesTest, FirstWavesHaveOnePlainMouseAndTwoMiceNeverShareAHole) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    for (const Mouse* mouse : game->getLiveMice()) {
        EXPECT_EQ(mouse->getMouse(), MOUSE_PLAIN);
    }
    int waveWithTwo = -1;
    while (game->getWave() < 200) {
        const int wave = game->getWave();
        game->makeWave();
        const std::vector<int>& holes = game->getUsedHoles();
        if (wave < 4) {
            EXPECT_EQ(holes.size(), 1u) << wave;
            EXPECT_EQ(game->getLiveMice().back()->getMouse(), MOUSE_PLAIN) << wave;
        }
        if (holes.size() == 2) {
            EXPECT_NE(holes[0], holes[1]);
            EXPECT_EQ(wave % 4, 0) << wave;
            waveWithTwo = waveWithTwo < 0 ? wave : waveWithTwo;
        }
    }
    EXPECT_GE(waveWithTwo, 4);
}

TEST_F(MiniGamesTest, ATapWithNoMiceSwingsSilentlyAndTheHammerWaitsRaisedAgain) {
    eng::Director::getInstance()->pushScene(MiniHitMouseScene::createScene());
    driver.step(10); // counting in: no mouse yet
    MiniHitMouseScene* game = running<MiniHitMouseScene>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->getLiveMice().empty());
    const std::size_t mark = audio->mark();
    game->tapAt(game->getHoleEdges()[3] + 1.0f);
    EXPECT_EQ(game->getHammerHole(), 3);
    EXPECT_EQ(game->getHammer()->getAnimation()->getCurrentMovementID(), "hammer_strike");
    for (EFFECT_MUSIC swing : {EFFECT_MUSIC_HIT1, EFFECT_MUSIC_HIT2, EFFECT_MUSIC_HIT3, EFFECT_MUSIC_HIT4}) {
        EXPECT_EQ(played(mark, swing), 0u);
    }
    driver.step(kFrames);
    EXPECT_EQ(game->getHammer()->getAnimation()->getCurrentMovementID(), "hammer_rest");
}

TEST_F(MiniGamesTest, TapsOutsideTheHolesDoNothingAndAMissSwingsOncePerLiveMouse) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    const auto& edges = game->getHoleEdges();
    const float hammerX = game->getHammer()->getPositionX();
    const std::string restingMovement = game->getHammer()->getAnimation()->getCurrentMovementID();
    for (float x : {edges[0] - 1.0f, edges[4] + 1.0f}) {
        game->tapAt(x);
    }
    EXPECT_EQ(game->getHammerHole(), -1);
    EXPECT_FLOAT_EQ(game->getHammer()->getPositionX(), hammerX);
    EXPECT_EQ(game->getHammer()->getAnimation()->getCurrentMovementID(), restingMovement);

    game->makeWave(); // wave 1: a second mouse, both far below the band
    ASSERT_EQ(game->getLiveMice().size(), 2u);
    for (Mouse* mouse : game->getLiveMice()) {
        mouse->stopAllActions();
        mouse->setPositionY(-100.0f);
    }
    const std::size_t mark = audio->mark();
    game->tapAt(edges[1] + 1.0f);
    EXPECT_EQ(game->getHammerHole(), 1);
    EXPECT_FLOAT_EQ(game->getHammer()->getPositionX(), (edges[1] + edges[2]) / 2);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_HIT2), 2u);
}

TEST_F(MiniGamesTest, AMouseInTheBandIsBonkedForItsCoinsWhichStopCountingAtGameOver) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    Mouse* mouse = game->getLiveMice().front();
    mouse->stopAllActions();
    mouse->setPositionY(game->getHitBand(0).getMidY());
    const float x = mouse->getPositionX();
    const std::size_t mark = audio->mark();
    game->tapAt(x);
    EXPECT_EQ(mouse->getState(), MOUSESTATE_HIT);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_HIT_MOUSE), 1u);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_COIN2), 1u);
    driver.step(kFrames + 10);
    EXPECT_EQ(game->getScore(), 1);
    EXPECT_TRUE(game->getLiveMice().empty() || game->getLiveMice().front() != mouse);

    // Coins in flight when the game ends add nothing.
    game->makeWave();
    Mouse* next = game->getLiveMice().back();
    next->stopAllActions();
    next->setPositionY(game->getHitBand(0).getMidY());
    game->tapAt(next->getPositionX());
    game->setTimeLeft(1);
    driver.step(kFrames + 20);
    EXPECT_EQ(game->getPanelState(), MiniBaseLayer::kPanelGameOver);
    EXPECT_EQ(game->getScore(), 1);
}

TEST_F(MiniGamesTest, AnEscapeIsHeardAndAPenaltyAboveTheTimeLeftSetsZeroEndingTheGameAtTheNextTick) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    const std::size_t mark = audio->mark();
    ASSERT_TRUE(driver.runUntil([&] { return played(mark, EFFECT_MUSIC_ESCAPE) == 1; }, 7 * kFrames));
    game->setTimeLeft(2); // one tick and the 2 s penalty both land before the next tick
    ASSERT_TRUE(driver.runUntil([game] { return game->getTimeLeft() == 0; }, 2 * kFrames));
    EXPECT_EQ(played(mark, EFFECT_MUSIC_DECREASE_TIME), 1u);
    EXPECT_EQ(audio->callsSince(mark, eng::AudioCall::Operation::StopAllEffects).size(), 0u)
        << "the escape sound was cut off";
    EXPECT_EQ(game->getPanelState(), MiniBaseLayer::kPanelPlaying) << "the 2 s penalty took 1 s to 0";
    EXPECT_TRUE(driver.runUntil([game] { return game->getPanelState() == MiniBaseLayer::kPanelGameOver; },
                                kFrames + 1));
}

TEST_F(MiniGamesTest, TheBackKeyPausesResumesAndQuitsFromTheVerdict) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    driver.pressBack();
    driver.step(1);
    EXPECT_EQ(game->getPanelState(), MiniBaseLayer::kPanelPause);
    EXPECT_TRUE(game->isPaused());
    ASSERT_NE(game->getPausePanel(), nullptr);
    driver.pressBack();
    driver.step(1);
    EXPECT_EQ(game->getPanelState(), MiniBaseLayer::kPanelPlaying);
    EXPECT_EQ(game->getPausePanel(), nullptr);
    endGame(game);
    driver.pressBack();
    driver.step(2);
    EXPECT_NE(running<MiniLoadingLayer>(), nullptr);
}

TEST_F(MiniGamesTest, VolumesBeforeAPauseComeBackAfterResumeRestartAndQuitEvenWhenPausedTwice) {
    eng::AudioEngine* engine = eng::AudioEngine::getInstance();
    for (const char* leave : {"resume", "restart", "quit"}) {
        SCOPED_TRACE(leave);
        MiniHitMouseScene* game = playHitMouse();
        ASSERT_NE(game, nullptr);
        engine->setBackgroundMusicVolume(0.3f);
        engine->setEffectsVolume(0.7f);
        game->showPausePanel();
        game->showPausePanel(); // the pause button is still there while the panel pops in
        EXPECT_FLOAT_EQ(engine->getBackgroundMusicVolume(), 0.0f);
        const std::string how = leave;
        if (how == "resume") {
            game->resumeGame();
        } else if (how == "restart") {
            game->restartGame();
        } else {
            game->quitGame();
        }
        EXPECT_FLOAT_EQ(engine->getBackgroundMusicVolume(), 0.3f);
        EXPECT_FLOAT_EQ(engine->getEffectsVolume(), 0.7f);
        eng::Director::getInstance()->popScene();
        driver.step(2);
    }
}

struct Verdict {
    int score;
    bool success;
};

class MiniGamesVerdict : public MiniGamesTest, public ::testing::WithParamInterface<Verdict> {};

TEST_P(MiniGamesVerdict, TheTargetScoreWinsWithOneCentredQuitButton) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    game->setScore(GetParam().score);
    const std::size_t mark = audio->mark();
    endGame(game);
    eng::ui::Widget* panel = game->getGameOverPanel();
    ASSERT_NE(panel, nullptr);
    const bool success = GetParam().success;
    EXPECT_EQ(find(panel, "Img_Success_Title")->isVisible(), success);
    EXPECT_EQ(find(panel, "Img_Fail_Title")->isVisible(), !success);
    EXPECT_EQ(find(panel, "Button_Retry")->isVisible(), !success);
    EXPECT_EQ(text(find(panel, success ? "Label_Ticket_1" : "Label_Ticket_2")),
              std::to_string(GetParam().score));
    EXPECT_EQ(text(find(panel, "Label_Ticket_3")), "40");
    if (success) {
        EXPECT_FLOAT_EQ(find(panel, "Button_Quit")->getPositionX(),
                        find(panel, "Panel_Board")->getContentSize().width / 2);
    }
    const EFFECT_MUSIC verdict = success ? EFFECT_MUSIC_GAME_WIN : EFFECT_MUSIC_GAME_OVER;
    EXPECT_EQ(audio->musicPlayedSince(mark),
              std::vector<std::string>{MiniGTools::musicData(verdict).oggPath});
}

INSTANTIATE_TEST_SUITE_P(Scores, MiniGamesVerdict,
                         ::testing::Values(Verdict{39, false}, Verdict{40, true}, Verdict{41, true}));

TEST(MiniGameTable, HoldsTheThreeGamesAndNothingElse) {
    EXPECT_EQ(MiniGameTable::getInfo(0)->name, "HitMouse");
    EXPECT_EQ(MiniGameTable::getTarget(1), 20);
    EXPECT_EQ(MiniGameTable::getInfo(2)->listPicture, "Minigames/Fishing/mini_game_fishingt.png");
    EXPECT_EQ(MiniGameTable::getInfo(3), nullptr);
    EXPECT_EQ(MiniGameTable::getTarget(-1), 0);
}

} // namespace
