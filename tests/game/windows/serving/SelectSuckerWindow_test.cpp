/*
 * Plays the straw step with a simulated finger: waiting for the shelf, dragging straws, turning
 * pages and leaving by either exit. The fixture records a decorated drink and moves from scene 12
 * to scene 13, which leaves the shelf at the start of its slide. Most tests that touch straws or
 * arrows first let kShelfReady frames pass, because input is locked until then. Drags go through
 * the drag and release helpers, and results are read from the window, its widgets and the straw
 * picture stored in the player.
 */
#include "SceneManager.hpp"
#include "ServedPlay.hpp"
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/PageView.hpp"
#include "props/SkHand.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "windows/serving/SelectSuckerWindow.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Frames from the window's making until the shelf has arrived (1.6 s) and settled (1.0 s).
constexpr int kShelfReady = 157;

// The straw step as the play reaches it: the decorated drink recorded, scene 13 shown.
class SelectSuckerWindowTest : public test::GameFixture {
protected:
    // Scene 12 is shown first so that the straw step is entered from decorating. Just one frame
    // runs after scene 13 appears, and the tests on the shelf's slide count from there.
    void SetUp() override {
        test::GameFixture::SetUp();
        play = std::make_unique<test::ServedPlay>();
        SceneManager::getInstance()->showScene(12);
        driver.step(2);
        SceneManager::getInstance()->showScene(13);
        driver.step();
        window = dynamic_cast<SelectSuckerWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SELECT_SUCKER));
        ASSERT_NE(window, nullptr);
    }
    // The records are freed after the base teardown, and the play's destructor takes their
    // pointers out of the player before they go.
    void TearDown() override {
        test::GameFixture::TearDown();
        play.reset();
    }

    eng::ui::Widget* widget(const std::string& name) const { return test::widgetIn(window, name); }
    // Straws are found by tag across all pages. Tags 1101 to 1103 lie on the first page and 1104
    // on the second, and the last digit matches the picture number, as 1102 shows
    // ui_item_xiguan_2.png.
    eng::ui::Widget* straw(int tag) const {
        return eng::ui::Helper::seekWidgetByTag(window->getMLayout(), tag);
    }
    eng::ui::PageView* pages() const { return dynamic_cast<eng::ui::PageView*>(widget("PageView")); }
    // World position of the node's anchor point, the space in which the driver's touches are
    // given.
    static eng::Vec2 at(const eng::Node* node) { return node->convertToWorldSpaceAR(eng::Vec2::ZERO); }
    // Presses the straw and moves the finger by the offset in ten steps, one frame each.
    void drag(int tag, const eng::Vec2& offset) {
        // The start is read once, before the touch. The straw follows the finger, so reading it
        // again inside the loop would add the offset to a moving origin.
        const eng::Vec2 start = at(straw(tag));
        driver.touchDown(start);
        driver.step();
        for (int i = 1; i <= 10; ++i) {
            driver.touchMove(start + offset * (i / 10.0f));
            driver.step();
        }
    }
    // The finger lifts at a fixed point far from where the drag ended. The outcome is thus decided
    // by the moves before it, and a release must not carry the straw along.
    void release() {
        driver.touchUp({600, 20});
        driver.step();
    }
    // Half a second lets the page finish turning before the test goes on.
    void tapArrow(const char* name) {
        driver.tapNode(widget(name));
        driver.step(30);
    }
    std::string pictureOf(const char* name) const { return test::pictureIn(window, name); }
    const eng::Vec2 kAway{0.0f, 600.0f};
    // For the first straw, at (160, 735), this ends at (320, 405), above the middle of the cup.
    const eng::Vec2 kIntoCup{160.0f, -330.0f};

    std::unique_ptr<test::ServedPlay> play;
    SelectSuckerWindow* window = nullptr;
};

// Checks the state one frame in, before anything can be touched. The cherry is the second recorded
// piece, and its order of 102 over 101 puts it last among the children.
TEST_F(SelectSuckerWindowTest, TheDrinkStandsAsDecoratedWithTheShelfOffScreenAndNextHidden) {
    EXPECT_EQ(pictureOf("Image_Milkshake"), "UI/Glass/ani_item_daobingsha_5.png");
    EXPECT_EQ(pictureOf("Image_Glass"), "UI/Glass/ani_item_beizi_3_sd.png");
    EXPECT_EQ(pictureOf("Image_Glass_Mid"), "UI/Glass/ani_item_beizi_3_2.png");
    EXPECT_EQ(pictureOf("Image_Glass_Top"), "UI/Glass/ani_item_beizi_3_1.png");
    const auto& pieces = widget("Image_Milkshake")->getChildren();
    ASSERT_EQ(pieces.size(), 2u);
    const auto* cherry = dynamic_cast<eng::ui::ImageView*>(pieces.back());
    ASSERT_NE(cherry, nullptr);
    EXPECT_EQ(cherry->getTextureName(), "UI/Decorative/Pieces/cherry.png");
    EXPECT_EQ(cherry->getPosition(), eng::Vec2(170, 330));
    EXPECT_FLOAT_EQ(cherry->getScale(), 1.4f);
    EXPECT_FLOAT_EQ(cherry->getRotation(), 30.0f);
    EXPECT_EQ(cherry->getLocalZOrder(), 102);

    EXPECT_FALSE(widget("Button_Next")->isVisible());
    EXPECT_FALSE(widget("Image_Sucker")->isVisible());
    EXPECT_FALSE(widget("Button_Left")->isBright());
    // One frame at 1200 points per second is 20 points, so 25 allows that single step and no
    // second one.
    EXPECT_LT(pages()->getPositionX(), SelectSuckerWindow::kShelfStartX + 25.0f); // one frame on its way
    EXPECT_EQ(window->getSuckers().size(), 9u);
    // On page 0 only the dot tagged 0 is lit among tags 0 to 3. Dots with higher tags stay visible
    // on whichever page is open.
    for (eng::Node* dot : widget("PanelDots")->getChildren()) {
        EXPECT_EQ(dot->isVisible(), dot->getTag() == 0 || dot->getTag() > 3) << dot->getName();
    }
    const eng::ui::Widget* middle = widget("Image_Glass_Mid");
    // The drop area is the cup's middle part in world space: its lower left corner with its
    // unscaled content size.
    EXPECT_EQ(window->getDropRect(),
              eng::Rect(middle->convertToWorldSpace({0, 0}), middle->getContentSize()));
    EXPECT_EQ(window->getHintEnd(), widget("Image_Sucker")->convertToWorldSpace({0, 0}));
}

TEST_F(SelectSuckerWindowTest, StrawsAndTheRightArrowWaitForTheShelfToArriveAndSettle) {
    // 48 frames are 0.8 s, or 960 of the 1920 points to travel. The frame already run in SetUp
    // adds 20 points, which the tolerance of 25 covers.
    driver.step(48); // half way at 1200 points per second
    EXPECT_NEAR(pages()->getPositionX(), -960.0f, 25.0f);
    // 157 - 48 - 3 = 106 frames bring the total to 154, just short of the 2.6 s for arriving and
    // settling. The shelf stands still but input must remain locked; four more frames cross that
    // limit.
    driver.step(kShelfReady - 48 - 3);
    EXPECT_FLOAT_EQ(pages()->getPositionX(), 0.0f);
    EXPECT_FALSE(widget("Button_Right")->isTouchEnabled());
    for (eng::ui::Widget* each : window->getSuckers()) {
        EXPECT_FALSE(each->isTouchEnabled());
    }
    EXPECT_FALSE(window->getHand()->isVisible());
    driver.step(4);
    EXPECT_TRUE(widget("Button_Right")->isTouchEnabled());
    EXPECT_FALSE(widget("Button_Left")->isTouchEnabled());
    for (eng::ui::Widget* each : window->getSuckers()) {
        EXPECT_TRUE(each->isTouchEnabled());
    }
    EXPECT_TRUE(window->getHand()->isVisible()); // the drag hint runs
}

// The straw is let go 600 points from home, so the glide takes 0.5 s or 30 frames. After release
// and 15 more frames about half is left, and the next 16 bring it home with a frame or two to
// spare.
TEST_F(SelectSuckerWindowTest,
       AMissGlidesHomeAtTwelveHundredPointsASecondAndTheHintReturnsOnlyOnTheFirstPage) {
    driver.step(kShelfReady);
    eng::ui::Widget* first = straw(1101);
    const eng::Vec2 home = first->getPosition();
    // Marks the sound log before the drag so that earlier effects don't count.
    std::size_t mark = audio->mark();
    drag(1101, kAway);
    EXPECT_EQ(played(mark, "effect_button"), 1u);
    EXPECT_FALSE(window->getHand()->isVisible());
    EXPECT_EQ(first->getLocalZOrder(), SelectSuckerWindow::kDraggedZOrder);
    release();
    driver.step(15);
    EXPECT_NEAR(first->getPosition().distance(home), 300.0f, 25.0f);
    driver.step(16);
    EXPECT_EQ(first->getPosition(), home);
    EXPECT_EQ(first->getLocalZOrder(), 0);
    EXPECT_TRUE(window->getHand()->isVisible());
    EXPECT_TRUE(Player::getInstance()->getSuckerFileName().empty());

    // The same miss on the second page must leave the hint hidden, although no straw has been
    // placed yet.
    tapArrow("Button_Right");
    EXPECT_FALSE(window->getHand()->isVisible());
    drag(1104, kAway);
    release();
    driver.step(40);
    EXPECT_FALSE(window->getHand()->isVisible());
}

// Placement happens during the drag, before the finger lifts. The straws are then locked until the
// used one has faded out, returned to the shelf and faded in, which 62 frames, a little over a
// second, cover.
TEST_F(SelectSuckerWindowTest, AStrawCountsAsSoonAsItsSmallHitBoxMeetsTheCupAndASecondOneReplacesIt) {
    driver.step(kShelfReady);
    drag(1102, kIntoCup); // the finger is still down
    EXPECT_TRUE(window->isPlaced());
    EXPECT_EQ(pictureOf("Image_Sucker"), "UI/Sucker/ui_item_xiguan_2.png");
    EXPECT_TRUE(widget("Image_Sucker")->isVisible());
    EXPECT_EQ(Player::getInstance()->getSuckerFileName(), "UI/Sucker/ui_item_xiguan_2.png");
    eng::ui::Widget* next = widget("Button_Next");
    EXPECT_TRUE(next->isVisible());
    EXPECT_NE(next->getChildByTag(SelectSuckerWindow::kShowNextTag), nullptr);
    for (eng::ui::Widget* each : window->getSuckers()) {
        EXPECT_FALSE(each->isTouchEnabled());
    }
    release();
    driver.step(62); // faded out, put back on the shelf, faded in
    EXPECT_FALSE(window->isPlaced());
    EXPECT_EQ(straw(1102)->getOpacity(), 255);
    EXPECT_TRUE(straw(1102)->isTouchEnabled());
    EXPECT_FALSE(window->getHand()->isVisible());

    // Taking 160 off the offset leaves (0, -330), a drag straight down.
    drag(1103, kIntoCup - eng::Vec2(160, 0));
    release();
    driver.step(62);
    EXPECT_EQ(pictureOf("Image_Sucker"), "UI/Sucker/ui_item_xiguan_3.png");
    EXPECT_EQ(Player::getInstance()->getSuckerFileName(), "UI/Sucker/ui_item_xiguan_3.png");
    // Children are counted by tag because getChildByTag returns a single match and would not
    // reveal a second effect stacked on the button.
    int effects = 0;
    for (eng::Node* child : next->getChildren()) {
        effects += child->getTag() == SelectSuckerWindow::kShowNextTag ? 1 : 0;
    }
    EXPECT_EQ(effects, 1);

    drag(1101, kAway); // once a straw stands in the cup the hint stays away
    release();
    driver.step(40);
    EXPECT_FALSE(window->getHand()->isVisible());
}

// The cases build on each other, each starting on the page the last one left: 0 to 1, then three
// taps stop at 2, back to 1, and three taps stop at 0. Their order can't be changed on its own.
TEST_F(SelectSuckerWindowTest, TheArrowsKeepThePagesWithinTheShelfAndLightTheirDots) {
    driver.step(kShelfReady);
    // Taps that follow each other quickly reach an arrow again before its page has arrived.
    struct Case {
        const char* arrow;
        int taps;
        int page;
        bool leftActive;
        bool rightActive;
    };
    const Case cases[] = {{"Button_Right", 1, 1, true, true},
                          {"Button_Right", 3, 2, true, false},
                          {"Button_Left", 1, 1, true, true},
                          {"Button_Left", 3, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " to page " + std::to_string(c.page));
        for (int tap = 0; tap < c.taps; ++tap) {
            driver.tapNode(widget(c.arrow));
        }
        driver.step(30);
        EXPECT_EQ(window->getCurPage(), c.page);
        // The window's own page number and the page view's index are kept separately and must
        // agree after quick taps too.
        EXPECT_EQ(pages()->getCurrentPageIndex(), c.page);
        EXPECT_EQ(widget("Button_Left")->isBright(), c.leftActive);
        EXPECT_EQ(widget("Button_Left")->isTouchEnabled(), c.leftActive);
        EXPECT_EQ(widget("Button_Right")->isBright(), c.rightActive);
        EXPECT_EQ(widget("Button_Right")->isTouchEnabled(), c.rightActive);
        for (eng::Node* dot : widget("PanelDots")->getChildren()) {
            if (dot->getTag() <= 3) {
                EXPECT_EQ(dot->isVisible(), dot->getTag() == c.page) << dot->getName();
            }
        }
    }
}

// The window is held alive to receive a key after it has been left. SetUp shows scene 12 as well,
// so the log capture has to begin after it for the count to be 1.
TEST_F(SelectSuckerWindowTest, TheBackKeyGoesBackToDecoratingOnce) {
    eng::RefPtr<SelectSuckerWindow> leaving(window);
    test::LogCapture log;
    driver.pressBack();
    driver.step();
    // The window is on its way out; a second back key must not reach the flow from it.
    leaving->onKeyReleased(eng::KeyCode::Back, nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 12);
    EXPECT_FALSE(leaving->isBtnActive());
    int shows = 0;
    for (const std::string& line : log.lines()) {
        shows += line == "SceneManager::showScene nType == 12" ? 1 : 0;
    }
    EXPECT_EQ(shows, 1);
}

// Next appears only once a straw is placed, hence the drag. It is tapped right after the release,
// so it must work while the straw is still on its way back to the shelf.
TEST_F(SelectSuckerWindowTest, NextGoesOnToThePhoto) {
    driver.step(kShelfReady);
    drag(1101, kIntoCup);
    release();
    driver.tapNode(widget("Button_Next"));
    driver.step();
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 14);
}

} // namespace
