/*
 * Drives the step flow and the window registry together: showing a step clears the old windows and
 * registers new ones, and the flow remembers which step was left. Both managers are singletons, so
 * the tests work on shared objects instead of making their own. Removal from the scene and
 * draining of the autorelease pool happen between frames, which is why several checks come both
 * before and after a driver step.
 */
#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "windows/WindowBase.hpp"

#include <gtest/gtest.h>

namespace {

class SceneFlowTest : public test::GameFixture {};

TEST_F(SceneFlowTest, StepsOutsideTheFlowOnlyLog) {
    SceneManager* flow = SceneManager::getInstance();
    // From 15 the next step is 16 and from 0 the previous one is -1, both outside the flow. All
    // three step numbers are set first, so the checks can show that the refused change left them
    // alone.
    for (int last : {15, 0}) {
        flow->setCurScene(last);
        flow->setNextScene(last + 1);
        flow->setPreScene(last - 1);
        test::LogCapture log;
        if (last == 15) {
            flow->showNextScene();
        } else {
            flow->showPreScene();
        }
        EXPECT_TRUE(
            log.contains({"SceneManager::showScene nType == " + std::to_string(last == 15 ? 16 : -1)}));
        EXPECT_EQ(flow->getCurScene(), last);
        EXPECT_EQ(flow->getNextScene(), last + 1);
        EXPECT_EQ(flow->getPreScene(), last - 1);
    }
}

TEST_F(SceneFlowTest, AStepChangeEmptiesTheRegistryAtOnceAndTheOldWindowsLeaveNextFrame) {
    SceneManager* flow = SceneManager::getInstance();
    WindowsManager* windows = WindowsManager::getInstance();
    flow->showScene(2); // the fridge gate and the menu overlay
    driver.step();
    WindowBase* firstMenu = windows->findWindow(EWINDOW_TYPE_MENU);
    ASSERT_NE(firstMenu, nullptr);
    // The reference keeps the old menu alive after the registry drops it. Without it the parent
    // checks below could read a freed window, and the new menu could reuse the same address and
    // look like the old one.
    eng::RefPtr<WindowBase> watch(firstMenu);
    flow->showScene(3);
    EXPECT_EQ(flow->getCurScene(), 3);
    EXPECT_EQ(flow->getComeFormScene(), SceneManager::kNoScene);
    WindowBase* secondMenu = windows->findWindow(EWINDOW_TYPE_MENU);
    ASSERT_NE(secondMenu, nullptr);
    EXPECT_NE(secondMenu, firstMenu);
    EXPECT_EQ(windows->getWindowCount(), 2u); // the ingredients step and the overlay
    EXPECT_NE(watch->getParent(), nullptr);   // still on screen this frame
    driver.step();
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_EQ(secondMenu->getParent(), scene);
}

TEST_F(SceneFlowTest, NextAndPreviousRememberTheStepThatWasLeft) {
    SceneManager* flow = SceneManager::getInstance();
    flow->showScene(4);
    // Stepping from 4 to 5 records 4 as the step left, and going back records 5, whereas a direct
    // showScene records none.
    flow->showNextScene();
    EXPECT_EQ(flow->getCurScene(), 5);
    EXPECT_EQ(flow->getComeFormScene(), 4);
    flow->showPreScene();
    EXPECT_EQ(flow->getCurScene(), 4);
    EXPECT_EQ(flow->getComeFormScene(), 5);
}

TEST_F(SceneFlowTest, ShowingATypeTwiceKeepsOneWindow) {
    WindowsManager* windows = WindowsManager::getInstance();
    windows->showWindow(EWINDOW_TYPE_MENU);
    WindowBase* menu = windows->findWindow(EWINDOW_TYPE_MENU);
    // Hiding keeps the window registered, so showing it again must bring back the same object.
    windows->hideWindow(EWINDOW_TYPE_MENU);
    windows->showWindow(EWINDOW_TYPE_MENU);
    EXPECT_EQ(windows->findWindow(EWINDOW_TYPE_MENU), menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getLocalZOrder(), WindowsManager::kMenuZOrder);
    EXPECT_EQ(menu->getTag(), EWINDOW_TYPE_MENU);
    // An unknown type gives null instead of a window.
    EXPECT_EQ(windows->getWindow(99), nullptr);
    EXPECT_TRUE(windows->getRenderTextures().empty());
}

TEST_F(SceneFlowTest, AWindowMadeButNeverShownStaysValidUntilCleared) {
    WindowsManager* windows = WindowsManager::getInstance();
    windows->showMenuWindowNextBtn(); // makes the overlay without adding it anywhere
    // With no parent to hold it, the overlay survives the drained pool only if the registry owns a
    // reference. Otherwise the pointer found below would dangle.
    driver.step(2);                   // the pool drains
    WindowBase* menu = windows->findWindow(EWINDOW_TYPE_MENU);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getWindowType(), EWINDOW_TYPE_MENU);
    windows->clearAllWindow();
    driver.step();
    EXPECT_EQ(windows->findWindow(EWINDOW_TYPE_MENU), nullptr);
}

TEST_F(SceneFlowTest, SaveLogWritesTheTextureReport) {
    // The report must be on disk when the call returns, as no frame is stepped before the check.
    WindowsManager::getInstance()->saveLog();
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + "log.txt";
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(path));
}

} // namespace
