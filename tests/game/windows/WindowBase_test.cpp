/*
 * Drives the shared window base class through a small window built from a fixture layout, and
 * checks what the player sees and hears when a step ends well, very well or badly. The fixture
 * puts one such window on the scene and sets the scene manager to 5, between 4 and 6, so that
 * moving on can be told from standing still. A test starts an animation or action, advances frames
 * by hand at 60 a second, then reads button visibility, the audio record and the current scene. A
 * mark taken in the audio record limits a count to what followed it.
 */
#include "WindowType.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "platform/SoundManage.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayState.hpp"
#include "windows/WindowBase.hpp"

#include <gtest/gtest.h>

namespace {

using eng::AudioCall;
using TouchEventType = eng::ui::Widget::TouchEventType;

// A cooking step with the four shared buttons and the well-done banner.
class StepWindow : public WindowBase {
public:
    bool init() override {
        if (!eng::Layer::init()) {
            return false;
        }
        eng::ui::Widget* layout = eng::ui::LayoutReader::widgetFromJsonFile(
            std::string(BRAMBLO_TEST_FIXTURES_DIR) + "/game/step_window.json");
        if (!layout) {
            return false;
        }
        setMLayout(layout);
        addChild(layout);
        _btnReturn = findWidget("Button_Return");
        _btnNext = findWidget("Button_Next");
        _btnRefresh = findWidget("Button_Refresh");
        _btnOK = findWidget("Button_OK");
        _btnOK->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType event) { btnOKCallBack(sender, event); });
        // Counts ENDED alone, so a whole tap adds one and the press that begins it adds nothing.
        _btnReturn->addTouchEventListener([this](eng::Ref*, TouchEventType event) {
            returnTouches += event == TouchEventType::ENDED ? 1 : 0;
        });
        initSkAni();
        return true;
    }
    eng::RenderTexture* getPictureRender() override { return nullptr; }

    eng::ui::Widget* button(const std::string& name) const { return findWidget(name); }
    using WindowBase::playLoopSound;
    int returnTouches = 0;
};

class WindowBaseTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
        window = eng::makeAutoreleased<StepWindow>();
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // skeleton without checking it again.
        ASSERT_NE(window->getWellDoneSkeleton(), nullptr)
            << "the well-done skeleton is missing from the content";
        SceneManager::getInstance()->setCurScene(5);
        SceneManager::getInstance()->setNextScene(6);
        SceneManager::getInstance()->setPreScene(4);
    }

    bool visible(const std::string& name) const { return window->button(name)->isVisible(); }
    bool runUntil(const std::function<bool()>& condition) { return driver.runUntil(condition, 60 * 20); }
    // Matches part of the file name, so other effects played in the same span are left out of the
    // count.
    std::size_t fireworksSince(std::size_t mark) const {
        std::size_t count = 0;
        for (const std::string& file : audio->effectsPlayedSince(mark)) {
            count += file.find("effect_firework") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Not owned here: the scene holds it as a child, so a test that removes it and goes on using
    // it has to retain it first.
    StepWindow* window = nullptr;
};

TEST_F(WindowBaseTest, WellDoneHidesTheButtonsThenWaitsForOK) {
    // Music has to be running beforehand, or finding it silent after the call would prove nothing.
    SoundManage::getInstance()->playMusic(1);
    const std::size_t mark = audio->mark();
    window->playWellDonwAni();
    EXPECT_TRUE(window->getSwallowTouchLayout()->isVisible());
    EXPECT_FALSE(visible("Button_Return"));
    EXPECT_FALSE(visible("Button_Next"));
    EXPECT_FALSE(window->isBtnActive());
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    ASSERT_TRUE(runUntil([&] { return visible("Button_OK"); }));
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_FALSE(window->getSwallowTouchLayout()->isVisible());
    EXPECT_FALSE(visible("Button_Next"));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 5); // the player moves on with OK
    // Four more seconds give the last bursts time to sound, and a scene change that came by itself
    // time to show.
    driver.step(4 * 60);
    EXPECT_EQ(fireworksSince(mark), 4u); // one burst a second, four in all
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 5);
}

// The sound manager remembers one loop for all windows: a window that leaves stops its own
// loop, never the one another window plays.
TEST_F(WindowBaseTest, LeavingStopsTheWindowsOwnLoopOnly) {
    // This window plays no loop of its own, so its leaving must not silence the first one's.
    StepWindow* other = eng::makeAutoreleased<StepWindow>();
    ASSERT_NE(other, nullptr);
    scene->addChild(other);
    const std::size_t mark = audio->mark();
    window->playLoopSound(12);
    const std::vector<AudioCall> calls = audio->callsSince(mark, AudioCall::Operation::PlayEffect);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_TRUE(calls[0].loop);

    other->removeFromParent();
    EXPECT_TRUE(audio->isEffectPlaying(calls[0].handle));
    EXPECT_TRUE(window->isLoopSoundPlaying());

    // removeFromParent drops the scene's reference. This one keeps the object alive for the
    // isLoopSoundPlaying call, and the release at the end balances it.
    window->retain();
    window->removeFromParent();
    EXPECT_FALSE(audio->isEffectPlaying(calls[0].handle));
    EXPECT_FALSE(window->isLoopSoundPlaying());
    window->release();
}

TEST_F(WindowBaseTest, TheSwallowLayerKeepsTouchesFromTheButtonsBelow) {
    window->playWellDonwAni();
    driver.tapNode(window->button("Button_Return"));
    EXPECT_EQ(window->returnTouches, 0);
}

TEST_F(WindowBaseTest, AGreatResultMovesOnByItself) {
    window->playGreatAni();
    // 6 is the next scene set in SetUp. Nothing is tapped, so reaching it within the 1200 frames
    // shows that the step moved on without OK.
    ASSERT_TRUE(runUntil([] { return SceneManager::getInstance()->getCurScene() == 6; }));
    EXPECT_FALSE(visible("Button_OK"));
}

TEST_F(WindowBaseTest, AFailedTryBringsBackReturnRefreshAndTheOverlayButNotNext) {
    WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_MENU);
    WindowBase* menu = WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU);
    ASSERT_NE(menu, nullptr);
    window->setStepSucceeded(false);
    window->playNotFrozenAni();
    EXPECT_FALSE(menu->isVisible());
    ASSERT_TRUE(runUntil([&] { return visible("Button_Return"); }));
    EXPECT_TRUE(visible("Button_Refresh"));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(visible("Button_Next"));
    EXPECT_FALSE(visible("Button_OK"));
    EXPECT_TRUE(window->isBtnActive());
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 5);
}

TEST_F(WindowBaseTest, OKGoesToTheNextStepOrFromJamStirringBackToTheJamFlavours) {
    // From 5 the next scene, 6, is taken. From 11 the next scene is set to 12 and yet 8 is
    // expected, so the next scene does not decide there.
    for (auto [current, expected] : {std::pair{5, 6}, {11, 8}}) {
        SceneManager::getInstance()->setCurScene(current);
        SceneManager::getInstance()->setNextScene(current + 1);
        // The callback hides OK again, so each round has to show it first.
        window->showBtnOK();
        window->btnOKCallBack(window->button("Button_OK"), TouchEventType::ENDED);
        EXPECT_EQ(SceneManager::getInstance()->getCurScene(), expected);
        EXPECT_FALSE(visible("Button_OK"));
    }
}

// The cup, the pouring and the cutting go on by themselves: their layouts have no OK, and a
// strict run must not count one missing.
TEST_F(WindowBaseTest, StepsThatGoOnByThemselvesMissNoOK) {
    test::chooseDrink(402, 107);
    for (const int scene : {6, 7, 10}) {
        // Cleared in each round, so that an entry found belongs to the scene just shown.
        eng::MissingContent::clear();
        SceneManager::getInstance()->showScene(scene);
        driver.step(2);
        EXPECT_EQ(eng::MissingContent::entries().count("widget Button_OK"), 0u) << "scene " << scene;
    }
    eng::MissingContent::clear();
}

TEST_F(WindowBaseTest, HidingTheBannerCancelsTheRemainingFireworks) {
    const std::size_t mark = audio->mark();
    window->playWellDonwAni();
    driver.step(70); // two bursts
    // 70 frames are just over one second, time for two of the four bursts. The 300 frames after
    // this call are five seconds, in which the other two would sound if they were still pending.
    window->hideSkAni();
    driver.step(300);
    EXPECT_EQ(fireworksSince(mark), 2u);
    EXPECT_FALSE(window->getWellDoneSkeleton()->isVisible());
}

TEST_F(WindowBaseTest, ReusableActionsEndWhereTheyShould) {
    eng::ui::Widget* node = window->button("Button_Next");
    bool appeared = false;
    WindowBase::NodeElasticAppear(
        node, [&] { appeared = true; }, 0.1f);
    // The scale drops to 0 at once, before the 0.1 s wait (6 frames) has passed, and the node
    // counts as visible meanwhile.
    EXPECT_EQ(node->getScaleX(), 0.0f);
    EXPECT_TRUE(node->isVisible());
    driver.step(6 + 42); // the wait, then 0.7 s of bounce
    EXPECT_TRUE(appeared);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    WindowBase::NodeElasticDisAppear(node, nullptr, 0.0f);
    driver.step(23);
    EXPECT_EQ(node->getScaleX(), 0.0f);
    EXPECT_TRUE(node->isVisible());
    // The node stands at scale 0 here, so ending at 1 shows that the action finishes on a fixed
    // scale and not on the one it started from.
    WindowBase::ButtonAction(node);
    driver.step(18);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    WindowBase::PulseNode(node, 1.1f, 0.9f, 1.5f, true, true);
    driver.step(360);
    // Six seconds on, the pulse is still running as a single action; the count was 0 before it
    // started.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // A null node has to be accepted; the test passes by getting past this call.
    WindowBase::ButtonAction(nullptr);
}

} // namespace
