#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "props/SkGlassJamManager.hpp"
#include "support/PlayState.hpp"
#include "support/Storyboard.hpp"
#include "windows/jam/SelectJamFlavorWindow.hpp"

#include <gtest/gtest.h>

namespace {

// The jam flavour step played by a script as a child plays it, on the cup chosen and the
// milkshake poured as the earlier steps leave them. Points: the jars stand on shelves at y 730
// (jars 1-4) and 560 (jars 5-8), x 110, 250, 390 and 530, their glass some 56 points above;
// the message box's Yes is at (430, 306).
class JamFlavorStoryboard : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test::chooseCup(402);
        SceneManager::getInstance()->setCurScene(7);
        // The message box's pictures, which the login scene loads.
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MESSAGE_BOX);
    }

    static SkGlassJamBase* jar(int type) { return SkGlassJamManager::getInstance()->getGlassJam(type); }

    SelectJamFlavorWindow* shown() const {
        return dynamic_cast<SelectJamFlavorWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SELECT_JAM_FLAVOR));
    }
};

TEST_F(JamFlavorStoryboard, ChoosingAJamAndPouringItOverTheMilkshake) {
    SceneManager::getInstance()->showScene(8);
    play("30 shot jamflavor-01-first-visit\n"
         "40 down 390 616\n41 up 390 616\n70 shot jamflavor-02-question\n"
         "90 down 430 306\n91 up 430 306\n");
    EXPECT_EQ(Player::getInstance()->getSelectStirJamFlaverTag(), 107);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 9);
    EXPECT_EQ(jar(ESKGLASSJAM_TYPE_BERRY)->getParent(), nullptr);

    // The jam steps fill the strawberry jar and come back here.
    jar(ESKGLASSJAM_TYPE_BERRY)->setSkGlassJamState(ESKGLASSJAM_STATE_FULL);
    SceneManager::getInstance()->showScene(8);
    ASSERT_NE(shown(), nullptr);
    play("40 shot jamflavor-03-jar-growing\n"
         "110 shot jamflavor-04-jar-full\n"
         "130 down 390 616\n131 up 390 616\n"
         "150 shot jamflavor-05-over-the-glass\n"
         "200 shot jamflavor-06-pouring\n"
         "260 shot jamflavor-07-jam-running\n"
         "420 shot jamflavor-08-next\n");
    EXPECT_EQ(Player::getInstance()->getSelectMakeJamFlaverTag(), 107);
    EXPECT_EQ(jar(ESKGLASSJAM_TYPE_BERRY)->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
    eng::ui::Widget* next = eng::ui::Helper::seekWidgetByName(shown()->getMLayout(), "Button_Next");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
}

} // namespace
