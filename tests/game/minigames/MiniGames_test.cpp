/*
 * Plays the mini-games frame by frame through a test driver and checks what a player would see and
 * hear: panels, scores, the clock, sounds and the return to the scene below. One fixture holds the
 * shared helpers and the menu pointer, a derived one adds casting and fish placing, and
 * parameterized ones run a script over rows of scores, reel factors or time changes. Scene changes
 * are followed by stepped frames before the new layer is looked up. Sounds are judged by taking a
 * mark and reading the calls recorded after it. Where timing or chance would disturb a check,
 * tests freeze actors, move them by hand or set score and time directly.
 */
#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/actions/Action.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/scene/Scale9Sprite.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/skeleton/ArmatureAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/Fish.hpp"
#include "minigames/MiniFishingScene.hpp"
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

// Frames that make up one second of game time. Waits and steps are written as seconds times this
// value, so 3 * kFrames is 180 frames.
constexpr int kFrames = 60;
// Looked for anywhere in the path of the current music, so a visit's end is checked without tying
// it to one exact track.
constexpr const char* kPlayMusic = "music_";

// Base fixture for the mini-game tests. Its helpers return null or an empty string when something
// is not on screen, so that a test can stop at an assertion instead of following a bad pointer.
class MiniGamesTest : public test::GameFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, as the lines below it already use the game's singletons.
        // Sound is switched on explicitly because many tests count played effects, and the menu's
        // images are loaded for the tests that open the menu overlay.
        test::GameFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MENU);
    }

    // The layer of type T in the running scene, or null.
    template <typename T> static T* running() {
        eng::Scene* current = eng::Director::getInstance()->getRunningScene();
        // Looks at direct children only, so a layer nested deeper is not found. With no running
        // scene the loop goes over an empty temporary vector, which lives as long as the loop
        // does.
        for (eng::Node* child : current ? current->getChildren() : std::vector<eng::Node*>{}) {
            if (auto* layer = dynamic_cast<T*>(child)) {
                return layer;
            }
        }
        return nullptr;
    }
    // Looks the layer up again on each check, so it works across scene changes. The argument is in
    // seconds and is turned into a frame budget: 6 gives 360 frames. The result is false when the
    // budget runs out.
    template <typename T> bool runUntilShown(int seconds) {
        return driver.runUntil([] { return running<T>() != nullptr; }, seconds * kFrames);
    }
    // Accepts a null root so that lookups can be chained onto running<T>() or a panel getter
    // without a check in between.
    static eng::ui::Widget* find(eng::Node* root, const std::string& name) {
        return root ? eng::ui::Helper::seekWidgetByName(root, name) : nullptr;
    }
    // A null widget or one that is not a text gives an empty string, as dynamic_cast of null is
    // null. A missing label therefore shows up as a failed comparison rather than a crash.
    static std::string text(eng::ui::Widget* widget) {
        auto* label = dynamic_cast<eng::ui::Text*>(widget);
        return label ? label->getString() : "";
    }
    // Counts by file path, not by id, so two ids that shared one file would be counted together.
    // Only effects played after the mark count, which keeps sounds of an earlier step out of the
    // result.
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
        // Kept in the fixture because later checks compare this pointer with the window found
        // after a visit, to show that the very same menu is still there.
        menu = dynamic_cast<MenuWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU));
        return menu ? find(menu->getMLayout(), "Button_mini") : nullptr;
    }
    // Taps the mini-game button and waits for the list.
    void openList(eng::ui::Widget* mini) {
        driver.tapNode(mini);
        // A fatal assertion only leaves this helper, not the calling test, and needs a void return
        // type. That is why helpers which assert return nothing, while those that hand back a
        // scene report failure with null.
        ASSERT_TRUE(runUntilShown<MiniGame>(6));
    }
    // From the list, the preview of hit the mouse, then its start button.
    MiniHitMouseScene* startHitMouse() {
        MiniGame* list = running<MiniGame>();
        if (!list || list->getItems().empty()) {
            return nullptr;
        }
        driver.tapNode(list->getItems()[0]);
        // The pushed or replaced scene is looked up only after two more frames, here and after the
        // start button below.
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
        // Pushes the scene directly, skipping list and preview, so tests of the game itself do not
        // depend on them. The wave number rises above 0 when the first mouse is sent, which marks
        // the end of the count-in. That takes about 2.4 s, or 144 frames, so the budget of 180
        // leaves some room.
        eng::Director::getInstance()->pushScene(MiniHitMouseScene::createScene());
        driver.step(2);
        driver.runUntil(
            [] { return running<MiniHitMouseScene>() && running<MiniHitMouseScene>()->getWave() > 0; },
            3 * kFrames);
        return running<MiniHitMouseScene>();
    }
    // Ends the game at the next tick and waits for the verdict's buttons to pop in.
    void endGame(MiniHitMouseScene* game) {
        // One second is left, so the next clock tick brings it to 0 and the verdict follows
        // without playing out the full time. The score is left alone: a test that wants a certain
        // verdict must set it before calling this.
        game->setTimeLeft(1);
        ASSERT_TRUE(driver.runUntil([game] { return game->getPanelState() == MiniBaseLayer::kPanelGameOver; },
                                    5 * kFrames));
        // 60 * 3 / 2 gives 90 frames, or 1.5 s. Callers tap or measure the panel's buttons right
        // afterwards, so these must have finished popping in.
        driver.step(kFrames * 3 / 2);
    }
    // Compares scene pointers, so it is true only when the original scene itself is running again,
    // not a newly built copy of it.
    bool backAtTheStep() const { return eng::Director::getInstance()->getRunningScene() == scene; }

    MenuWindow* menu = nullptr;
};

// Walks three visits in a row from one menu: lost, won and closed at once. The button found at the
// start is tapped again for each visit, so the test also relies on the menu overlay outliving the
// pushed scenes.
TEST_F(MiniGamesTest, ThreeVisitsReportZeroOneAndTwoAndTheStepGoesOnWithItsMusic) {
    test::LogCapture log;
    eng::ui::Widget* mini = showStepWithMenu();
    ASSERT_NE(mini, nullptr);
    // Shared check for the end of a visit: the step is back within 2 s, the expected result was
    // logged, the step's music plays again, and the same menu is there and ready for another tap.
    auto visitEnds = [&](int result) {
        ASSERT_TRUE(driver.runUntil([&] { return backAtTheStep(); }, 2 * kFrames));
        driver.step(2);
        EXPECT_TRUE(log.contains({"gotoMiniGameScene result == " + std::to_string(result)}));
        EXPECT_NE(audio->currentMusic().find(kPlayMusic), std::string::npos) << audio->currentMusic();
        EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU), menu);
        EXPECT_FALSE(menu->isMiniGamePending());
        // Clearing the log makes the next visit prove its own result line, as a line left over
        // from this visit could otherwise satisfy the check.
        log.clear();
    };

    // Lost, quit: the loading screen, the list again, closed.
    openList(mini);
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    // No mouse was hit, so the score is still 0 and the verdict is a loss.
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
    // Sets the score to exactly the target, which is the lowest score that counts as a win.
    game->setScore(MiniGameTable::getTarget(0));
    endGame(game);
    driver.tapNode(find(game->getGameOverPanel(), "Button_Quit"));
    visitEnds(1);

    // Closed at once.
    openList(mini);
    driver.tapNode(find(running<MiniGame>(), "Button_Close"));
    visitEnds(MiniGame::kResultNotPlayed);
}

// The second tap comes 30 frames after the first, while the list has not opened yet. A tap that
// was not ignored would show up either as another scene after the return or as a second result
// line in the log.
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
    // Two more seconds give a wrongly queued second visit time to open before the scene is checked
    // again.
    driver.step(2 * kFrames);
    EXPECT_TRUE(backAtTheStep()) << "a second visit was queued";
    std::size_t results = 0;
    for (const std::string& line : log.lines()) {
        results += line.find("gotoMiniGameScene result") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(results, 1u);
    openList(mini); // it works again after the return
}

// Samples the dots every 12 frames after the 2 frames that bring up the scene, so at frames 14,
// 26, 38, 50 and 62. The visible count must go 0, 1, 2, 3 and wrap to 0.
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
    // 62 frames have passed, so 180 - 62 = 118 more lead to frame 180, where the loading screen
    // must still be up. The 3 frames after that reach 183, by which time the list must have
    // replaced it. From then on the loading pointer must not be used.
    driver.step(3 * kFrames - 62);
    EXPECT_NE(running<MiniLoadingLayer>(), nullptr) << "the list came before 3 s";
    driver.step(3);
    MiniGame* list = running<MiniGame>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 3u);
    const float width = eng::Director::getInstance()->getWinSize().width;
    // Column centres as fractions of the window width. A width of 640, for instance, would put the
    // items at 128, 320 and 512.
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
    // The default passed in is the opposite of the expected value, so the check passes only if the
    // key was really stored as false. The last line of this test does the same the other way
    // round, with a default of false and a stored true.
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

// The four count-in steps are 36 frames, or 0.6 s, apart: three counts and then the go sound,
// followed by the first mouse at 4 * 0.6 = 2.4 s. The mark is taken before the push so that the
// first count, heard as soon as the scene starts, is included.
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
    // The clock still shows the full two minutes here although 2.4 s have gone by, so it does not
    // run during the count-in. In the fishing game it does.
    EXPECT_EQ(text(time), "2:00");
    driver.step(kFrames);
    EXPECT_EQ(text(time), "1:59");
}

// Makes waves by hand without stepping frames, up to wave 200, so that random choices are tried
// many times. The wave number is read before makeWave() raises it, so it names the wave being
// made.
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
            // A pair may come only in waves divisible by 4, so 4, 8, 12 and so on, but need not
            // come in each of them.
            EXPECT_EQ(wave % 4, 0) << wave;
            // Keeps the first wave that had a pair. It stays -1 if none ever came, so the final
            // comparison with 4 checks both that pairs occur and that none came earlier.
            waveWithTwo = waveWithTwo < 0 ? wave : waveWithTwo;
        }
    }
    EXPECT_GE(waveWithTwo, 4);
}

// The swing sound depends on live mice, so a tap during the count-in moves the hammer without a
// sound. After one second the strike must have given way to the resting movement.
TEST_F(MiniGamesTest, ATapWithNoMiceSwingsSilentlyAndTheHammerWaitsRaisedAgain) {
    eng::Director::getInstance()->pushScene(MiniHitMouseScene::createScene());
    driver.step(10); // counting in: no mouse yet
    MiniHitMouseScene* game = running<MiniHitMouseScene>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->getLiveMice().empty());
    const std::size_t mark = audio->mark();
    // Hole n spans from edge n to edge n + 1, so one unit past edge 3 lies in hole 3, the last of
    // the four.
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
    // One unit left of the first edge and one right of the last are the nearest taps that belong
    // to no hole. The hammer's hole, position and movement must all stay as they were.
    for (float x : {edges[0] - 1.0f, edges[4] + 1.0f}) {
        game->tapAt(x);
    }
    EXPECT_EQ(game->getHammerHole(), -1);
    EXPECT_FLOAT_EQ(game->getHammer()->getPositionX(), hammerX);
    EXPECT_EQ(game->getHammer()->getAnimation()->getCurrentMovementID(), restingMovement);

    game->makeWave(); // wave 1: a second mouse, both far below the band
    ASSERT_EQ(game->getLiveMice().size(), 2u);
    for (Mouse* mouse : game->getLiveMice()) {
        // Without stopping their actions the mice would go on climbing and could enter the hit
        // band, which would turn the miss into a hit. At -100 they stay below it.
        mouse->stopAllActions();
        mouse->setPositionY(-100.0f);
    }
    const std::size_t mark = audio->mark();
    game->tapAt(edges[1] + 1.0f);
    EXPECT_EQ(game->getHammerHole(), 1);
    // The hammer goes to the middle of the hole and not to the tapped point, which was only one
    // unit inside the edge.
    EXPECT_FLOAT_EQ(game->getHammer()->getPositionX(), (edges[1] + edges[2]) / 2);
    // A miss plays the hole's swing sound once for each live mouse, so two mice give two plays of
    // the sound for hole 1.
    EXPECT_EQ(played(mark, EFFECT_MUSIC_HIT2), 2u);
}

TEST_F(MiniGamesTest, AMouseInTheBandIsBonkedForItsCoinsWhichStopCountingAtGameOver) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    Mouse* mouse = game->getLiveMice().front();
    mouse->stopAllActions();
    // Only the height is changed. The mouse keeps its x, so a tap at that x falls into the hole it
    // belongs to.
    mouse->setPositionY(game->getHitBand(0).getMidY());
    const float x = mouse->getPositionX();
    const std::size_t mark = audio->mark();
    game->tapAt(x);
    EXPECT_EQ(mouse->getState(), MOUSESTATE_HIT);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_HIT_MOUSE), 1u);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_COIN2), 1u);
    // The hit registers at once but the score changes only when the coin has landed, so the test
    // waits 70 frames before reading it.
    driver.step(kFrames + 10);
    EXPECT_EQ(game->getScore(), 1);
    // The hit mouse may be destroyed by now, so its pointer is only compared and never followed.
    EXPECT_TRUE(game->getLiveMice().empty() || game->getLiveMice().front() != mouse);

    // Coins in flight when the game ends add nothing.
    game->makeWave();
    Mouse* next = game->getLiveMice().back();
    next->stopAllActions();
    next->setPositionY(game->getHitBand(0).getMidY());
    game->tapAt(next->getPositionX());
    // Set right after the second hit, so that the clock runs out while the coin is still flying.
    // The score must stay at 1 from the first mouse.
    game->setTimeLeft(1);
    driver.step(kFrames + 20);
    EXPECT_EQ(game->getPanelState(), MiniBaseLayer::kPanelGameOver);
    EXPECT_EQ(game->getScore(), 1);
}

// Nothing is tapped, so the first mouse escapes by itself and costs 2 s. With 2 s left, one tick
// makes 1 and the penalty would make -1, but the time is held at 0. The game goes on until the
// next tick sees the 0 and shows the verdict.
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
    // Ticks are one second apart, so 60 frames reach the next one, with one frame to spare.
    EXPECT_TRUE(driver.runUntil([game] { return game->getPanelState() == MiniBaseLayer::kPanelGameOver; },
                                kFrames + 1));
}

// The back key means something different in each panel state: it pauses while playing, closes the
// pause panel when paused, and on the verdict quits to the loading screen. The pause panel getter
// must return null again once the game resumes.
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

// Pausing mutes the sound and remembers the old volumes. A second pause must not save the muted 0
// over them, or each way out would leave the game silent. The music and effects volumes differ,
// 0.3 and 0.7, so a mix-up between the two would be noticed.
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
        // Each round pushes its own game, so it is popped again before the next round starts.
        eng::Director::getInstance()->popScene();
        driver.step(2);
    }
}

// A final score and whether it should win. The fishing test at the end uses it too.
struct Verdict {
    int score;
    bool success;
};

class MiniGamesVerdict : public MiniGamesTest, public ::testing::WithParamInterface<Verdict> {};

TEST_P(MiniGamesVerdict, TheTargetScoreWinsWithOneCentredQuitButton) {
    MiniHitMouseScene* game = playHitMouse();
    ASSERT_NE(game, nullptr);
    game->setScore(GetParam().score);
    // Taken after the game has started, so its background music is not in the list and the
    // verdict's track must be the only music played since.
    const std::size_t mark = audio->mark();
    endGame(game);
    eng::ui::Widget* panel = game->getGameOverPanel();
    ASSERT_NE(panel, nullptr);
    const bool success = GetParam().success;
    EXPECT_EQ(find(panel, "Img_Success_Title")->isVisible(), success);
    EXPECT_EQ(find(panel, "Img_Fail_Title")->isVisible(), !success);
    EXPECT_EQ(find(panel, "Button_Retry")->isVisible(), !success);
    // Winning and losing show the score in different labels, so the label is picked by the
    // expected verdict. The target is in the third label in both cases.
    EXPECT_EQ(text(find(panel, success ? "Label_Ticket_1" : "Label_Ticket_2")),
              std::to_string(GetParam().score));
    EXPECT_EQ(text(find(panel, "Label_Ticket_3")), "40");
    // The retry button is hidden on a win, and the remaining quit button moves to the middle of
    // the board. Its position is checked only in that case.
    if (success) {
        EXPECT_FLOAT_EQ(find(panel, "Button_Quit")->getPositionX(),
                        find(panel, "Panel_Board")->getContentSize().width / 2);
    }
    const EFFECT_MUSIC verdict = success ? EFFECT_MUSIC_GAME_WIN : EFFECT_MUSIC_GAME_OVER;
    EXPECT_EQ(audio->musicPlayedSince(mark),
              std::vector<std::string>{MiniGTools::musicData(verdict).oggPath});
}

// One below, exactly at and one above the target of 40, so a comparison that leaves out the target
// itself would fail on the middle row.
INSTANTIATE_TEST_SUITE_P(Scores, MiniGamesVerdict,
                         ::testing::Values(Verdict{39, false}, Verdict{40, true}, Verdict{41, true}));

// Valid rows are 0 to 2. Outside them the lookup gives null for the row and 0 for the target,
// which callers can test instead of checking the index first.
TEST(MiniGameTable, HoldsTheThreeGamesAndNothingElse) {
    EXPECT_EQ(MiniGameTable::getInfo(0)->name, "HitMouse");
    EXPECT_EQ(MiniGameTable::getTarget(1), 20);
    EXPECT_EQ(MiniGameTable::getInfo(2)->listPicture, "Minigames/Fishing/mini_game_fishingt.png");
    EXPECT_EQ(MiniGameTable::getInfo(3), nullptr);
    EXPECT_EQ(MiniGameTable::getTarget(-1), 0);
}

// Adds the fishing helpers. Fish swim and arrive at random, so most tests keep them away from the
// hook and place a chosen one on its tip when a catch is wanted.
class FishingTest : public MiniGamesTest {
protected:
    // A game of fishing pushed over the running scene, `frames` frames in.
    MiniFishingScene* playFishing(int frames) {
        eng::Director::getInstance()->pushScene(MiniFishingScene::createScene());
        driver.step(frames);
        return running<MiniFishingScene>();
    }
    // A game whose count-in is over, ready to cast.
    MiniFishingScene* readyFishing() {
        // 150 frames cover the count-in of 2.4 s, or 144 frames, with 6 to spare. Null comes back
        // if the game is not ready to cast, so callers need only one check.
        MiniFishingScene* game = playFishing(2 * kFrames + 30);
        return game && game->getPhase() == MiniFishingScene::kPhaseReady ? game : nullptr;
    }
    // Keeps the live fish far below the hook's reach.
    static void sinkFish(MiniFishingScene* game) {
        for (Fish* fish : game->getLiveFish()) {
            fish->stopAllActions();
            fish->setPosition(eng::Vec2(-2000.0f, -2000.0f));
        }
    }
    // Casts straight down with no fish about and runs until the hook has gone `length` out.
    void castDownTo(MiniFishingScene* game, float length) {
        game->getRope()->setRotation(90.0f);
        ASSERT_TRUE(game->cast());
        ASSERT_TRUE(driver.runUntil(
            [&] {
                // The wait condition also sinks the fish, as it is checked again while frames go
                // by. A stray fish on the hook would start the reel and the rope would not reach
                // the wanted length.
                sinkFish(game);
                return game->getRope()->getContentSize().width >= length;
            },
            4 * kFrames));
    }
    // Puts a live fish of that row on the hook's tip; null without one.
    Fish* fishAtTheTip(MiniFishingScene* game, int id) {
        // Tries up to three waves when the sea is empty, since a wave may add no fish at all. The
        // catch itself happens on the next stepped frame, so callers take their mark and read the
        // rope before stepping.
        for (int wave = 0; game->getLiveFish().empty() && wave < 3; ++wave) {
            game->makeWave();
        }
        if (game->getLiveFish().empty()) {
            return nullptr;
        }
        Fish* fish = game->getLiveFish().back();
        fish->stopAllActions();
        // Turns whichever fish came up into the wanted table row, so the outcome does not depend
        // on the random draw.
        fish->setFishID(id);
        fish->setPosition(game->hookTip());
        return fish;
    }
    std::size_t stopsSince(std::size_t mark, eng::AudioCall::Operation operation) const {
        return audio->callsSince(mark, operation).size();
    }
};

// Covers how fishing differs from hit the mouse: clock and fish already run during the count-in.
// After 2.4 s two ticks have passed, so the clock reads 120 - 2 = 118 s, shown as 1:58, and the
// wave due at 2.0 s has put one fish in the sea.
TEST_F(FishingTest, ThePreviewStartsFishingWhoseClockAndFishRunDuringTheCountIn) {
    eng::Director::getInstance()->pushScene(MiniGamePreview::createScene(2));
    driver.step(2);
    const std::size_t mark = audio->mark();
    driver.tapNode(find(running<MiniGamePreview>(), "Button_Start"));
    driver.step(2);
    MiniFishingScene* game = running<MiniFishingScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(audio->currentMusic(), MiniGTools::musicData(EFFECT_MUSIC_FISH_BG).oggPath);
    EXPECT_EQ(text(find(game, "Label_Target")), "35");
    driver.tap(eng::Vec2(320.0f, 400.0f));
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseCountIn) << "a tap during the count-in";
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseCountIn);

    ASSERT_TRUE(driver.runUntil([game] { return game->getPhase() == MiniFishingScene::kPhaseReady; },
                                2 * kFrames + 24 + 2));
    EXPECT_EQ(played(mark, EFFECT_MUSIC_321), 3u);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_GO), 1u);
    EXPECT_EQ(text(find(game, "Label_Time")), "1:58");
    EXPECT_EQ(game->getLiveFish().size(), 1u) << "the first wave comes 2.0 s after the start";
    driver.tap(eng::Vec2(320.0f, 400.0f));
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseHookOut) << "a tap on the sea casts";
}

TEST_F(FishingTest, TheFourthWaveIsTheFirstOfTwoOrThreeFishAndFishOneAfterAnotherKeepToTheirLanes) {
    MiniFishingScene* game = playFishing(1);
    ASSERT_NE(game, nullptr);
    // Waves come every 2 s, so the fourth is due at 8 s. One frame has passed already, which makes
    // this frame 479, just before it. The two frames stepped below go over the mark.
    driver.step(8 * kFrames - 2);
    EXPECT_EQ(game->getWave(), 3);
    // Earlier fish hold still, so none swims off while the wave is counted.
    for (Fish* fish : game->getLiveFish()) {
        fish->stopAllActions();
    }
    // The earlier fish are frozen, so none can leave and the growth of the list is exactly the
    // size of the fourth wave.
    const std::size_t before = game->getLiveFish().size();
    driver.step(2);
    EXPECT_EQ(game->getWave(), 4);
    const std::size_t added = game->getLiveFish().size() - before;
    EXPECT_TRUE(added == 2 || added == 3) << added;

    Fish* last = game->getLiveFish().back();
    float lastY = last->getPositionY();
    float lastHalf = last->getContentSize().height / 2;
    for (int wave = 0; wave < 60; ++wave) {
        const std::size_t count = game->getLiveFish().size();
        const int number = game->getWave();
        game->makeWave();
        const std::vector<Fish*> fish = game->getLiveFish();
        // Wave numbers are read before makeWave() and start at 0, so the fourth wave is number 3.
        // Numbers not divisible by 3 must add exactly one fish; for the others the comparison sets
        // no limit.
        EXPECT_EQ(fish.size() - count, number % 3 == 0 ? fish.size() - count : 1u) << number;
        for (std::size_t index = count; index < fish.size(); ++index) {
            const float y = fish[index]->getPositionY();
            const float half = fish[index]->getContentSize().height / 2;
            // The centres of two fish made one after the other must be at least half of both
            // heights apart, so their lanes do not overlap. Heights of 60 and 40, for example,
            // need a distance of 50. The last fish of one wave is also compared with the first of
            // the next.
            EXPECT_GE(std::fabs(y - lastY), lastHalf + half) << "wave " << number;
            EXPECT_GE(y - half, 100.0f);
            EXPECT_LE(y + half, 630.0f);
            lastY = y;
            lastHalf = half;
        }
    }
}

// With the pictures of all rows gone from the cache, creating a fish gives null. The wave must
// pass over it without adding a null to the live list, and the wave number must still rise.
TEST_F(FishingTest, AWaveSkipsAFishWithoutItsPicture) {
    MiniFishingScene* game = playFishing(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Fish::create("no_such_fish.png", 0), nullptr);
    for (const _FishData& row : MiniFishingScene::fishLevelDatas) {
        eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(row.picture);
    }
    game->makeWave();
    EXPECT_TRUE(game->getLiveFish().empty());
    EXPECT_EQ(game->getWave(), 1);
}

TEST_F(FishingTest, TheFishDrawFollowsTheTableChances) {
    // Pairs of a roll from 0 to 99 and the row it must draw, placed where the row changes. Row 0
    // takes 0 to 9, row 1 takes 10 to 29, and row 8 starts at 95.
    const std::vector<std::pair<long, int>> cases = {{0, 0},  {9, 0},  {10, 1}, {29, 1}, {30, 2},
                                                     {40, 3}, {50, 4}, {55, 5}, {70, 6}, {80, 7},
                                                     {94, 7}, {95, 8}, {99, 8}};
    for (const auto& [roll, id] : cases) {
        EXPECT_EQ(MiniFishingScene::fishIdForRoll(roll), id) << roll;
    }
}

// The hook's x is its distance along the rope, not a place on the screen: it goes from 100 at rest
// to 800 even though the rope hangs straight down. Each way takes 180 frames when nothing is
// caught.
TEST_F(FishingTest, ACastInsideTheSeaGoesOutToEightHundredAndBackInThreeSecondsEach) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    game->getRope()->setRotation(90.0f);
    ASSERT_TRUE(game->cast());
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseHookOut);
    EXPECT_NE(game->getHook()->getActionByTag(MiniFishingScene::kCastTag), nullptr);
    EXPECT_FALSE(game->cast()) << "a tap with the hook out";
    for (int frame = 0; frame < 3 * kFrames; ++frame) {
        sinkFish(game);
        driver.step(1);
    }
    EXPECT_NEAR(game->getHook()->getPositionX(), 800.0f, 1.0f);
    EXPECT_FLOAT_EQ(game->getRope()->getRotation(), 90.0f) << "the rope stands still while the hook is out";
    for (int frame = 0; frame < 3 * kFrames + 1; ++frame) {
        sinkFish(game);
        // The loop ran one frame longer than 3 s so that the hook has surely arrived and the phase
        // has changed back to ready.
        driver.step(1);
    }
    EXPECT_NEAR(game->getHook()->getPositionX(), 100.0f, 0.01f);
    EXPECT_EQ(game->getPhase(), MiniFishingScene::kPhaseReady);
    driver.step(10);
    EXPECT_NE(game->getRope()->getRotation(), 90.0f) << "the rope swings again";
}

TEST_F(FishingTest, ACastReachingASideTurnsBackAtOnceWithTheLoopingRopeSound) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    // At 135 degrees the rope points down and to the left, so the tip meets the left side of the
    // sea long before the full length is reached.
    game->getRope()->setRotation(135.0f);
    const std::size_t mark = audio->mark();
    ASSERT_TRUE(game->cast());
    ASSERT_TRUE(driver.runUntil(
        [&] {
            sinkFish(game);
            return game->getHook()->getActionByTag(MiniFishingScene::kReelTag) != nullptr;
        },
        3 * kFrames));
    EXPECT_EQ(game->getHook()->getActionByTag(MiniFishingScene::kCastTag), nullptr);
    EXPECT_LE(game->hookTip().x, 1.0f);
    const float length = game->getRope()->getContentSize().width;
    const auto* back = static_cast<const eng::FiniteTimeAction*>(
        game->getHook()->getActionByTag(MiniFishingScene::kReelTag));
    // Reeling back covers the 700 units between rest and full length in 5 s, and less in
    // proportion: from a length of 450 it takes 350 / 700 * 5 = 2.5 s.
    EXPECT_NEAR(back->getDuration(), (length - 100.0f) / 700.0f * 5.0f, 0.01f);
    const std::vector<eng::AudioCall> plays = audio->callsSince(mark, eng::AudioCall::Operation::PlayEffect);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, MiniGTools::musicData(EFFECT_MUSIC_ROPE).oggPath);
    EXPECT_TRUE(plays[0].loop);
    // The fish stay away on the way back too, or one caught would reel in on its own.
    ASSERT_TRUE(driver.runUntil(
        [&] {
            sinkFish(game);
            return game->getPhase() == MiniFishingScene::kPhaseReady;
        },
        3 * kFrames));
    const std::vector<eng::AudioCall> stops = audio->callsSince(mark, eng::AudioCall::Operation::StopEffect);
    ASSERT_EQ(stops.size(), 1u);
    // The looping sound does not end by itself, so it must be stopped by the handle its start
    // returned. Comparing the two shows that this sound was stopped and not some other one.
    EXPECT_EQ(stops[0].handle, plays[0].handle);
}

// A row of the fish table and how much it slows the reel: the factor multiplies the time the hook
// takes to come back.
struct Reel {
    int id;
    float factor;
};

class FishingReel : public FishingTest, public ::testing::WithParamInterface<Reel> {};

TEST_P(FishingReel, TheHookCatchesOneFishOnTheWayOutAndReelsItInByItsFactor) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    castDownTo(game, 400.0f);
    Fish* fish = fishAtTheTip(game, GetParam().id);
    ASSERT_NE(fish, nullptr);
    // Read before the frame in which the catch happens, as the expected reel time is worked out
    // from it. With a factor of 2 and a length of 400 that is 2 * 5 * 300 / 700, or about 4.3 s.
    const float length = game->getRope()->getContentSize().width;
    driver.step(1);
    ASSERT_EQ(game->getHookedFish(), fish);
    EXPECT_EQ(fish->getParent(), game->getHook());
    EXPECT_FLOAT_EQ(fish->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(fish->getRotation(), MiniFishingScene::fishLevelDatas[GetParam().id].hookRotation);
    const std::vector<Fish*> live = game->getLiveFish();
    // The caught fish moves from the live list to the hook, so the game no longer treats it as a
    // fish that can swim off or be caught again.
    EXPECT_EQ(std::find(live.begin(), live.end(), fish), live.end());
    const auto* reel = static_cast<const eng::FiniteTimeAction*>(
        game->getHook()->getActionByTag(MiniFishingScene::kReelTag));
    ASSERT_NE(reel, nullptr);
    // The hook moves on for a frame after `length` was read.
    EXPECT_NEAR(reel->getDuration(), GetParam().factor * 5.0f * (length - 100.0f) / 700.0f,
                GetParam().factor * 0.06f);

    // A second fish is put on the tip while the first is being reeled in. It must stay off the
    // hook.
    Fish* second = fishAtTheTip(game, 0);
    driver.step(1);
    EXPECT_EQ(game->getHookedFish(), fish) << "one fish per cast";
    if (second) {
        EXPECT_NE(second->getParent(), game->getHook());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FishingReel, ::testing::Values(Reel{0, 1.0f}, Reel{8, 2.0f}));

TEST_F(FishingTest, TheHookCatchesOnTheWayBackAndACoinFishPaysItsCoins) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    // 790 is just short of the full 800, so the hook is about to turn. Waiting for the length to
    // fall under 600 then proves that it is on its way back when the fish is placed.
    castDownTo(game, 790.0f);
    ASSERT_TRUE(driver.runUntil(
        [&] {
            sinkFish(game);
            return game->getRope()->getContentSize().width < 600.0f;
        },
        2 * kFrames));
    Fish* fish = fishAtTheTip(game, 2);
    ASSERT_NE(fish, nullptr);
    const std::size_t mark = audio->mark();
    driver.step(1);
    ASSERT_EQ(game->getHookedFish(), fish);
    ASSERT_TRUE(
        driver.runUntil([&] { return game->getPhase() == MiniFishingScene::kPhaseReady; }, 4 * kFrames));
    EXPECT_EQ(played(mark, EFFECT_MUSIC_COIN2), 1u);
    // The coins still have to fly to the counter after the hook is home. Each landing plays its
    // own sound, so two coins give two plays and a score of 2.
    driver.step(kFrames + 30);
    EXPECT_EQ(game->getScore(), 2);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_COIN1), 2u);
}

// One catch of a fish that changes the clock: its row, the time before and after, the sound heard
// when the seconds land, and how often the damage sound must play.
struct TimeCatch {
    int id;
    int before;
    int after;
    EFFECT_MUSIC arrival;
    std::size_t damage;
};

class FishingTime : public FishingTest, public ::testing::WithParamInterface<TimeCatch> {};

TEST_P(FishingTime, TimeFishChangeTheClockWithinZeroAndOneHundredTwenty) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    castDownTo(game, 200.0f);
    ASSERT_NE(fishAtTheTip(game, GetParam().id), nullptr);
    const std::size_t mark = audio->mark();
    driver.step(1);
    ASSERT_NE(game->getHookedFish(), nullptr);
    // The clock goes on meanwhile: the time left is set again until the seconds land.
    ASSERT_TRUE(driver.runUntil(
        [&] {
            // The sound is checked before the time is set again. The other way round, the wait
            // would overwrite the changed time at the moment it is to be read.
            if (played(mark, GetParam().arrival) == 1) {
                return true;
            }
            game->setTimeLeft(GetParam().before);
            return false;
        },
        3 * kFrames));
    EXPECT_EQ(game->getTimeLeft(), GetParam().after);
    EXPECT_EQ(played(mark, EFFECT_MUSIC_DAMAGE), GetParam().damage);
    EXPECT_EQ(game->getScore(), 0);
}

// The first row stops at the upper limit of 120, the second adds 10 s in full, the third takes 5
// s, and the last would go below 0 from 3 s and stops there.
INSTANTIATE_TEST_SUITE_P(Rows, FishingTime,
                         ::testing::Values(TimeCatch{5, 118, 120, EFFECT_MUSIC_INCREASE_TIME, 0},
                                           TimeCatch{6, 100, 110, EFFECT_MUSIC_INCREASE_TIME, 0},
                                           TimeCatch{3, 30, 25, EFFECT_MUSIC_DECREASE_TIME, 1},
                                           TimeCatch{4, 3, 0, EFFECT_MUSIC_DECREASE_TIME, 1}));

TEST_F(FishingTest, ALossBelowTheTimeLeftEndsTheGameAtTheNextTickAndFlashesThreeTimes) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    castDownTo(game, 200.0f);
    ASSERT_NE(fishAtTheTip(game, 4), nullptr);
    const std::size_t mark = audio->mark();
    driver.step(1);
    // Plenty of time, so the clock cannot run out while the fish is being reeled in.
    game->setTimeLeft(60);
    ASSERT_TRUE(driver.runUntil([&] { return played(mark, EFFECT_MUSIC_DAMAGE) == 1; }, 3 * kFrames));
    eng::Sprite* flash = nullptr;
    for (eng::Node* child : game->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        // The flash has no name to look up, so it is recognised by being the sprite among the
        // game's children that is stretched to more than 5 times its width.
        if (sprite && sprite->getScaleX() > 5.0f) {
            flash = sprite;
        }
    }
    ASSERT_NE(flash, nullptr);
    int blinks = 0;
    std::uint8_t last = flash->getOpacity();
    // The flash removes itself when it is done. Holding a reference keeps the object valid, so its
    // parent and opacity can still be read afterwards.
    eng::RefPtr<eng::Sprite> keep(flash);
    for (int frame = 0; frame < kFrames && flash->getParent(); ++frame) {
        driver.step(1);
        // Counts a blink when the opacity crosses 128 upwards between two frames, so a slow fade
        // in is counted once and not once per frame.
        blinks += last < 128 && flash->getOpacity() >= 128 ? 1 : 0;
        last = flash->getOpacity();
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(flash->getParent(), nullptr);
    game->setTimeLeft(3);
    // Ticks alone would need 3 s to use up the time. Reaching 0 within 2 s therefore shows that
    // the seconds taken by the fish have landed.
    ASSERT_TRUE(driver.runUntil([&] { return game->getTimeLeft() == 0; }, 2 * kFrames));
    EXPECT_EQ(game->getPanelState(), MiniBaseLayer::kPanelPlaying);
    EXPECT_TRUE(
        driver.runUntil([&] { return game->getPanelState() == MiniBaseLayer::kPanelGameOver; }, kFrames + 1));
}

TEST_F(FishingTest, AfterTheVerdictAReeledFishPaysNothingAndTapsCastNoMore) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    castDownTo(game, 500.0f);
    ASSERT_NE(fishAtTheTip(game, 8), nullptr);
    driver.step(1);
    ASSERT_NE(game->getHookedFish(), nullptr);
    game->setTimeLeft(1);
    ASSERT_TRUE(
        driver.runUntil([&] { return game->getPanelState() == MiniBaseLayer::kPanelGameOver; }, kFrames + 1));
    // The reel goes on behind the verdict. At factor 2 a length of 500 takes 2 * 5 * 400 / 700, or
    // about 5.7 s, which fits into the 6 s allowed.
    ASSERT_TRUE(driver.runUntil([&] { return game->getHookedFish() == nullptr; }, 6 * kFrames));
    // Two more seconds would let any coins reach the counter, so a score of 0 means that none were
    // paid.
    driver.step(2 * kFrames);
    EXPECT_EQ(game->getPhase(), MiniBaseLayer::kPhaseOver);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_FALSE(game->cast());
}

TEST_F(FishingTest, RemovedFishLeaveTheSoundsAloneAndTheGameStopsThemWhenItEnds) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    game->getRope()->setRotation(135.0f);
    ASSERT_TRUE(game->cast());
    // The loop starts when the hook turns back at the side. It has to be running here, as the test
    // is about whether removing a fish would cut it off.
    ASSERT_TRUE(driver.runUntil([&] { return game->isRopeSoundOn(); }, 3 * kFrames));
    const std::size_t mark = audio->mark();
    game->makeWave();
    Fish* fish = game->getLiveFish().back();
    // Marks the fish as having finished its swim, so the next frame takes it out of the live list.
    // Its pointer is then only compared, never followed.
    fish->setIsFinishMove(true);
    driver.step(1);
    const std::vector<Fish*> live = game->getLiveFish();
    EXPECT_EQ(std::find(live.begin(), live.end(), fish), live.end());
    EXPECT_EQ(stopsSince(mark, eng::AudioCall::Operation::StopAllEffects), 0u);
    eng::Director::getInstance()->popScene();
    driver.step(2);
    // Leaving the game is what silences everything, and it does so exactly once. Without it the
    // looping rope sound would play on over the scene below.
    EXPECT_EQ(stopsSince(mark, eng::AudioCall::Operation::StopAllEffects), 1u);
}

// Pauses twice, once with the hook at rest and once with it out, since resuming has to restart
// different things. In the first case the rope swings on. In the second the hook moves on and the
// rope keeps its angle.
TEST_F(FishingTest, PauseStopsEverythingAndResumeRestartsTheHookIfOutElseTheRope) {
    MiniFishingScene* game = readyFishing();
    ASSERT_NE(game, nullptr);
    const std::string time = text(find(game, "Label_Time"));
    struct Snapshot {
        float rotation, hookX, fishX;
        int wave;
    };
    auto snap = [game] {
        return Snapshot{game->getRope()->getRotation(), game->getHook()->getPositionX(),
                        game->getLiveFish().empty() ? 0.0f : game->getLiveFish().front()->getPositionX(),
                        game->getWave()};
    };
    game->showPausePanel();
    Snapshot before = snap();
    // Three seconds would bring several clock ticks and at least one new wave, so a timer that
    // kept running through the pause would change the time label or the wave number.
    driver.step(3 * kFrames);
    Snapshot after = snap();
    EXPECT_FLOAT_EQ(after.rotation, before.rotation);
    EXPECT_FLOAT_EQ(after.fishX, before.fishX);
    EXPECT_EQ(after.wave, before.wave);
    EXPECT_EQ(text(find(game, "Label_Time")), time);
    game->resumeGame();
    driver.step(10);
    EXPECT_NE(game->getRope()->getRotation(), before.rotation) << "resumed in phase 1: the rope swings";

    game->getRope()->setRotation(90.0f);
    driver.tap(eng::Vec2(320.0f, 400.0f));
    ASSERT_EQ(game->getPhase(), MiniFishingScene::kPhaseHookOut) << "taps cast again";
    driver.step(10);
    // The hook had no action when the game was paused. If resuming left it paused, the new cast
    // would be attached to it but never move it from 100.
    EXPECT_GT(game->getHook()->getPositionX(), 100.0f) << "the hook paused at rest moves again";
    driver.step(10);
    game->showPausePanel();
    before = snap();
    const float ropeLength = game->getRope()->getContentSize().width;
    driver.step(kFrames);
    EXPECT_FLOAT_EQ(snap().hookX, before.hookX);
    // The rope's length follows the hook in the per-frame update, so it is checked apart from the
    // hook's own action.
    EXPECT_FLOAT_EQ(game->getRope()->getContentSize().width, ropeLength) << "the frame tick stops too";
    game->resumeGame();
    driver.step(10);
    EXPECT_GT(game->getHook()->getPositionX(), before.hookX) << "resumed with the hook out: the cast goes on";
    EXPECT_FLOAT_EQ(game->getRope()->getRotation(), 90.0f);
}

TEST_F(FishingTest, ThirtyFiveCoinsExactlyWin) {
    // One below and exactly at the target of 35. The game is still counting in at this point, but
    // its clock already runs, so a single second left is enough to bring the verdict.
    for (const Verdict& verdict : {Verdict{34, false}, Verdict{35, true}}) {
        SCOPED_TRACE(verdict.score);
        MiniFishingScene* game = playFishing(2);
        ASSERT_NE(game, nullptr);
        game->setScore(verdict.score);
        game->setTimeLeft(1);
        ASSERT_TRUE(driver.runUntil([game] { return game->getPanelState() == MiniBaseLayer::kPanelGameOver; },
                                    2 * kFrames));
        EXPECT_EQ(find(game->getGameOverPanel(), "Img_Success_Title")->isVisible(), verdict.success);
        EXPECT_EQ(text(find(game->getGameOverPanel(), "Label_Ticket_3")), "35");
        // Takes the finished game off the stack so that the second round starts from the same
        // scene as the first.
        eng::Director::getInstance()->popScene();
        driver.step(2);
    }
}

} // namespace
