/*
 * Checks the decorating window through taps and drags: taking pieces from the category lists,
 * replacing and removing back pieces, scrolling, the idle hint, dragging, and the ways out of the
 * step. The fixture opens scene 12 with a cup and a jam set, and its helpers bring a list entry
 * into view and tap it, after which the tests read the pieces from DecorativeManager and the
 * records from Player. Those singletons outlive the window, so what a test leaves in them is
 * cleared in TearDown.
 */
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/render/Image.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/ListView.hpp"
#include "platform/SoundManage.hpp"
#include "props/Decorative.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/PlayState.hpp"
#include "windows/decoration/DecorativeManager.hpp"
#include "windows/decoration/DecorativeWindow.hpp"

#include <gtest/gtest.h>

namespace {

// The last digits of the tags return in the texture names the first test expects: cup 402 gives
// beizi_2 and jam 107 gives daobingsha_7.
constexpr int kCup = 402;
constexpr int kJam = 107;

// The decorating step as the play reaches it: a cup chosen and a jam poured.
class DecorativeWindowTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
        Player* player = Player::getInstance();
        test::chooseCup(kCup);
        player->setSelectStirJamFlaverTag(kJam);
        player->setSelectMakeJamFlaverTag(kJam);
        SceneManager::getInstance()->showScene(12);
        driver.step(2);
        window = dynamic_cast<DecorativeWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_DECORATIVE));
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The records and the player's choices live in singletons, so they are cleared before the
        // base fixture goes down and cannot leak into the next test. Clearing the records also
        // removes live pieces.
        Player::getInstance()->clearAllDecInfo();
        Player::getInstance()->resetPlayerInfo();
        test::GameFixture::TearDown();
    }

    eng::ui::Widget* widget(const std::string& name) const {
        return eng::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    eng::ui::ListView* list(const std::string& name) const {
        return dynamic_cast<eng::ui::ListView*>(widget(name));
    }
    eng::ui::Widget* entry(int tag) const {
        return eng::ui::Helper::seekWidgetByTag(window->getMLayout(), tag);
    }
    // Shows the entry's category and scrolls its list so that the entry's centre is in view,
    // then taps it.
    void take(int tag) {
        eng::ui::Widget* item = entry(tag);
        // An entry sits in its list's inner container, so the list itself is two parents up.
        auto* items = dynamic_cast<eng::ui::ListView*>(item->getParent()->getParent());
        if (!items->isVisible()) {
            // The category comes from the list's name: ListView_Cream leaves Cream, whose button
            // is Button_Cream. The list has to be shown first, because a tap cannot reach an entry
            // of a hidden one.
            const std::string category = items->getName().substr(std::string("ListView_").size());
            driver.tapNode(widget("Button_" + category));
        }
        // How far the list can travel; zero or less means that all entries already fit and no
        // scroll is needed.
        const float range = items->getInnerContainerSize().width - items->getContentSize().width;
        if (range > 0) {
            // Puts the entry's centre in the middle of the view. With an inner width of 1000 and a
            // view of 400 the range is 600, so an entry at x 500 gives (500 - 200) / 600 * 100 =
            // 50, while one at x 50 gives -25 and is clamped to 0.
            const float percent = (item->getPositionX() - items->getContentSize().width / 2) / range * 100;
            items->jumpToPercentHorizontal(std::clamp(percent, 0.0f, 100.0f));
        }
        driver.tapNode(item);
    }
    // The manager's own list, not a copy: it changes as pieces are made or removed, and keeps them
    // in making order.
    const std::vector<Decorative*>& pieces() const {
        return DecorativeManager::getInstance()->getDecoratives();
    }
    Decorative* newest() const { return pieces().empty() ? nullptr : pieces().back(); }
    eng::Vec2 onScreen(const Decorative* piece) const {
        // A piece's position is in the milkshake's space, while touches are given in world points.
        return window->getMilkshake()->convertToWorldSpace(piece->getPosition());
    }
    static eng::Vec2 centreOf(const eng::Node* node) {
        return node->convertToWorldSpace(
            {node->getContentSize().width / 2, node->getContentSize().height / 2});
    }
    void hold(const std::string& name, int frames) {
        driver.touchDown(centreOf(widget(name)));
        driver.step(frames);
    }
    void release(const std::string& name) {
        driver.touchUp(centreOf(widget(name)));
        driver.step();
    }
    int showsOf(const test::LogCapture& log, int scene) const {
        int count = 0;
        for (const std::string& line : log.lines()) {
            // Compares the whole line, so that a count for scene 1 would not take in scenes 10 to
            // 14.
            count += line == "SceneManager::showScene nType == " + std::to_string(scene) ? 1 : 0;
        }
        return count;
    }

    DecorativeWindow* window = nullptr;
};

TEST_F(DecorativeWindowTest, TheStepShowsTheCupWithTheMilkshakeUnderTheLastJam) {
    auto texture = [this](const char* name) {
        return dynamic_cast<eng::ui::ImageView*>(widget(name))->getTextureName();
    };
    EXPECT_EQ(texture("Image_Milkshake"), "UI/Glass/ani_item_daobingsha_7.png");
    EXPECT_EQ(texture("Image_Glass"), "UI/Glass/ani_item_beizi_2_sd.png");
    EXPECT_EQ(texture("Image_Glass_Mid"), "UI/Glass/ani_item_beizi_2_2.png");
    EXPECT_EQ(texture("Image_Glass_Top"), "UI/Glass/ani_item_beizi_2_1.png");
    // The zone markers become the allowed zones, in the milkshake's space, and are hidden.
    ASSERT_EQ(window->getZones().size(), 2u);
    EXPECT_EQ(window->getZones()[0], eng::Rect(38, 60, 224, 150));
    EXPECT_FALSE(widget("Zone_Bowl")->isVisible());
    // Ice cream is the category a fresh window starts with. The other lists must be untouchable as
    // well as hidden, so that they cannot take touches meant for the visible one.
    EXPECT_EQ(window->getCurListView(), list("ListView_Icecream"));
    for (const char* name : {"ListView_Cream", "ListView_Fruit", "ListView_Chocolate", "ListView_Candy"}) {
        EXPECT_FALSE(widget(name)->isVisible()) << name;
        EXPECT_FALSE(widget(name)->isTouchEnabled()) << name;
    }
    EXPECT_FALSE(widget("Button_Left")->isBright());
    EXPECT_TRUE(widget("Button_Right")->isBright());
}

TEST_F(DecorativeWindowTest, FreePiecesStandInTheMiddleAndBackPiecesAtTheirPlacesOneAtATime) {
    const eng::Size milkshake = window->getMilkshake()->getContentSize();
    std::size_t mark = audio->mark();
    take(801);
    EXPECT_EQ(played(mark, "effect_takeprops"), 1u);
    EXPECT_EQ(played(mark, "effect_button"), 1u);
    Decorative* scoop = newest();
    ASSERT_NE(scoop, nullptr);
    EXPECT_EQ(scoop->getParent(), window->getMilkshake());
    EXPECT_EQ(scoop->getPosition(), eng::Vec2(milkshake.width * 0.5f - 30, milkshake.height * 0.5f));
    EXPECT_EQ(scoop->getLocalZOrder(), DecorativeWindow::kPieceZOrder);
    EXPECT_EQ(scoop->getStrFileName(), "UI/Decorative/Pieces/scoop_strawberry.png");

    take(601);
    Decorative* fan = window->getFirstBackPiece();
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->getPosition(), eng::Vec2(76, 380));
    EXPECT_EQ(fan->getLocalZOrder(), DecorativeWindow::kBackPieceZOrder);
    // A back piece stays at its fixed place, so its picture must not take touches.
    EXPECT_FALSE(fan->getImgDec()->isTouchEnabled());

    take(701); // the second back piece takes the first one's place
    Decorative* cookie = window->getSecondBackPiece();
    ASSERT_NE(cookie, nullptr);
    EXPECT_EQ(cookie->getPosition(), eng::Vec2(76, 345));
    EXPECT_EQ(window->getFirstBackPiece(), nullptr);
    EXPECT_EQ(pieces(), (std::vector<Decorative*>{scoop, cookie}));

    take(702); // the same kind replaces the old piece
    EXPECT_EQ(pieces().size(), 2u);
    EXPECT_EQ(window->getSecondBackPiece()->getStrFileName(), "UI/Decorative/Pieces/cone_shell.png");

    take(9001); // no first back piece: nothing
    EXPECT_EQ(pieces().size(), 2u);
    // Entry 9101 takes the second back piece away, as 9001 is for the first; a repeated tap with
    // nothing left to remove changes nothing.
    take(9101);
    EXPECT_EQ(window->getSecondBackPiece(), nullptr);
    EXPECT_EQ(pieces(), (std::vector<Decorative*>{scoop}));
    take(9101);
    EXPECT_EQ(pieces().size(), 1u);
}

TEST_F(DecorativeWindowTest, AnEntryWithoutAnItemRowMakesNoPiece) {
    // Only the tag is changed, so the tap runs the ordinary path up to the point where the item
    // row is looked up.
    entry(812)->setTag(899);
    test::LogCapture log;
    take(899);
    EXPECT_TRUE(pieces().empty());
    EXPECT_TRUE(log.contains({"entry 899", "no piece"}));
}

TEST_F(DecorativeWindowTest, AnEntryTouchedWhileAFingerDragsAlongTheListMakesNoPiece) {
    driver.tapNode(widget("Button_Cream"));
    const eng::Vec2 at = centreOf(entry(901));
    // Entry 901 makes its piece as soon as it is touched, so one piece exists before the direct
    // calls.
    driver.touchDown(at);
    driver.step();
    driver.touchMove(at + eng::Vec2(2, 0));
    driver.step();
    // The one-finger engine cannot press a second entry now; its handler hears it directly.
    window->imgDecorativeCallBack(entry(902), WindowBase::TouchEventType::BEGAN);
    EXPECT_EQ(pieces().size(), 2u); // a wiggle is no drag
    // The finger is now 3 points from where it went down, which counts as a drag where 2 points
    // did not.
    driver.touchMove(at + eng::Vec2(3, 0));
    driver.step();
    window->imgDecorativeCallBack(entry(902), WindowBase::TouchEventType::BEGAN);
    EXPECT_EQ(pieces().size(), 2u);
    driver.touchUp(at + eng::Vec2(3, 0));
    driver.step();
    take(903);
    EXPECT_EQ(pieces().size(), 3u);
}

TEST_F(DecorativeWindowTest, ArrowsScrollFourHundredPointsASecondAndDimAtTheEnds) {
    eng::ui::ListView* icecream = list("ListView_Icecream");
    // 30 frames are half a second, so 400 points a second move the content by 200.
    hold("Button_Right", 30);
    EXPECT_NEAR(icecream->getInnerContainerPosition().x, -200.0f, 0.5f);
    EXPECT_TRUE(widget("Button_Left")->isBright());
    EXPECT_TRUE(widget("Button_Left")->isTouchEnabled());
    driver.step(120);
    EXPECT_NEAR(window->getCurListViewPercent(), 100.0f, 1e-3f);
    EXPECT_FALSE(widget("Button_Right")->isBright());
    EXPECT_FALSE(widget("Button_Right")->isTouchEnabled());
    // The dimmed arrow no longer hears its finger, so the idle countdown runs again at once.
    driver.step(30);
    // Half a second has passed with the finger still on the dimmed arrow; asking for only 0.4
    // leaves some slack.
    EXPECT_LT(window->getIdleCountdown(), DecorativeWindow::kIdleTime - 0.4f);
    release("Button_Right");

    // The way right took at most 150 frames, so 200 frames surely bring the list back to its
    // start.
    hold("Button_Left", 200);
    EXPECT_NEAR(window->getCurListViewPercent(), 0.0f, 1e-3f);
    EXPECT_FALSE(widget("Button_Left")->isBright());
    EXPECT_TRUE(widget("Button_Right")->isBright());
    release("Button_Left");

    driver.tapNode(widget("Button_Cream")); // three entries: the list fits
    EXPECT_EQ(window->getCurListView(), list("ListView_Cream"));
    // A list with nowhere to scroll reports 100 percent, yet neither arrow is dimmed, and holding
    // one moves nothing.
    EXPECT_EQ(window->getCurListViewPercent(), 100.0f);
    hold("Button_Right", 20);
    EXPECT_TRUE(widget("Button_Left")->isBright());
    EXPECT_TRUE(widget("Button_Right")->isBright());
    EXPECT_EQ(list("ListView_Cream")->getInnerContainerPosition().x, 0.0f);
    release("Button_Right");
}

TEST_F(DecorativeWindowTest, AfterThreeIdleSecondsTheCategoryButtonsPulseInTurn) {
    eng::ui::Widget* icecream = widget("Button_Icecream");
    eng::ui::Widget* cream = widget("Button_Cream");
    driver.step(179); // 3 s after the window started counting
    EXPECT_EQ(icecream->getScale(), 1.0f);
    // A rise to 1.3 takes 42 frames and the fall as many, so one pulse lasts 84 frames.
    driver.step(42);
    EXPECT_NEAR(icecream->getScale(), 1.3f, 1e-3f);
    driver.step(42);
    EXPECT_NEAR(icecream->getScale(), 1.0f, 1e-3f);
    // The ice cream button keeps its turn for another 84 frames; 21 frames later the cream button
    // is about halfway up, near 1.15.
    driver.step(84 + 21);
    EXPECT_EQ(window->getCurType(), EICECREAM_DECORATION_TYPE_CREAM);
    EXPECT_GT(cream->getScale(), 1.1f);
    EXPECT_EQ(icecream->getScale(), 1.0f);
    // At about 169 frames a button, four turns lead from cream past the other three categories
    // back to ice cream.
    driver.step(169 * 4);
    EXPECT_EQ(window->getCurType(), EICECREAM_DECORATION_TYPE_ICECREAM); // 4 wraps to 0
    EXPECT_GT(icecream->getScale(), 1.1f);

    // A touch beginning stops it; it starts again 3 s after the release, where it stopped.
    hold("Button_Right", 1);
    EXPECT_EQ(icecream->getScale(), 1.0f);
    release("Button_Right");
    // With the frame in release() this makes 171 frames, short of the 180 that are 3 s; the 30
    // that follow go past it.
    driver.step(170);
    EXPECT_EQ(icecream->getScale(), 1.0f);
    driver.step(30);
    EXPECT_GT(icecream->getScale(), 1.0f);
}

TEST_F(DecorativeWindowTest, ADraggedPieceHoldsTheHintAndItsFallLetsItGoOn) {
    take(811);
    Decorative* strawberry = newest();
    const eng::Vec2 at = onScreen(strawberry);
    driver.touchDown(at);
    driver.step();
    driver.touchMove(at + eng::Vec2(10, 0));
    driver.step(400);
    EXPECT_EQ(window->getIdleCountdown(), DecorativeWindow::kIdleTime);
    EXPECT_EQ(widget("Button_Fruit")->getScale(), 1.0f);
    driver.touchMove(at + eng::Vec2(400, 0)); // off the cup: it falls and the drag is over
    // The finger is still down, but the piece has left it, so 3 s and two frames later the button
    // of the category in view pulses.
    driver.step(182);
    EXPECT_GT(widget("Button_Fruit")->getScale(), 1.0f);
    driver.touchUp(at + eng::Vec2(400, 0));
    driver.step();
}

TEST_F(DecorativeWindowTest, ACardFallingOffLeavesTheBackPieceToItsEntry) {
    take(701);
    take(1001);
    Decorative* card = newest();
    const eng::Vec2 at = onScreen(card);
    driver.touchDown(at);
    driver.step();
    // 400 points to the left is off the cup, so the card falls; the 40 frames after the release
    // are enough for it to be removed.
    driver.touchMove(at + eng::Vec2(-400, 0));
    driver.step();
    driver.touchUp(at + eng::Vec2(-400, 0));
    driver.step(40);
    EXPECT_EQ(pieces().size(), 1u);
    EXPECT_NE(window->getSecondBackPiece(), nullptr);
    take(9101);
    EXPECT_TRUE(pieces().empty());
}

TEST_F(DecorativeWindowTest, NextRecordsTheFirstBackPieceFirstAndGoesToTheStraw) {
    take(801);
    take(701);
    take(802);
    take(601); // made last, replacing the second back piece
    take(803);
    // The second tap and the back key come while the window is already leaving, and neither may
    // open another scene.
    driver.tapNode(widget("Button_Next"));
    driver.tapNode(widget("Button_Next"));
    driver.pressBack();
    EXPECT_EQ(pieces().size(), 4u); // recorded after 0.1 s
    // Capturing starts before the delay runs out: six frames are the 0.1 s after which the pieces
    // are recorded and scene 13 is opened.
    test::LogCapture log;
    driver.step(6);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 13);
    EXPECT_EQ(showsOf(log, 13), 1);
    EXPECT_EQ(showsOf(log, 14), 0);
    EXPECT_EQ(showsOf(log, 11), 0);
    const std::vector<DecorativeInfo*> records = Player::getInstance()->getVecDecInfo();
    ASSERT_EQ(records.size(), 4u);
    // The pieces were made in the order 801, 701, 802, 601, 803; 601 drops 701 and is then moved
    // ahead of the scoops, which keep their order.
    const char* expected[] = {"wafer_fan", "scoop_strawberry", "scoop_vanilla", "scoop_mint"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_NE(records[i]->getImgName().find(expected[i]), std::string::npos) << i;
    }
    EXPECT_EQ(records[0]->getDecorativeType(), EDECORATIVE_TYPE_BACK_FIRST);
    EXPECT_EQ(records[0]->getPos(), eng::Vec2(76, 380));
    EXPECT_EQ(records[0]->getnOrder(), DecorativeWindow::kBackPieceZOrder);
    EXPECT_EQ(records[1]->getnOrder(), DecorativeWindow::kPieceZOrder);
    EXPECT_EQ(records[1]->getfScale(), 1.0f);
    EXPECT_EQ(records[1]->getnColorTag(), 0);
}

TEST_F(DecorativeWindowTest, RecordingKeepsTheSecondBackPieceInMakingOrderAndNoPiecesGiveNoRecords) {
    take(801);
    take(701);
    take(802);
    DecorativeManager::getInstance()->recordDecorativeInfo();
    std::vector<DecorativeInfo*> records = Player::getInstance()->getVecDecInfo();
    ASSERT_EQ(records.size(), 3u);
    // Unlike the first back piece, the second one is not moved to the front: it stays between the
    // two scoops.
    EXPECT_EQ(records[1]->getDecorativeType(), EDECORATIVE_TYPE_BACK_SECOND);
    EXPECT_EQ(records[1]->getPos(), eng::Vec2(76, 345));

    driver.tapNode(widget("Button_Refresh"));
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(window->getSecondBackPiece(), nullptr);
    // Recording without pieces must leave an empty list, not the three records made above.
    DecorativeManager::getInstance()->recordDecorativeInfo();
    EXPECT_TRUE(Player::getInstance()->getVecDecInfo().empty());
}

TEST_F(DecorativeWindowTest, ReturnForgetsThePouredJamAndTheBackKeyKeepsIt) {
    take(801);
    driver.tapNode(widget("Button_Return"));
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 8);
    EXPECT_EQ(Player::getInstance()->getSelectMakeJamFlaverTag(), 0);

    // Return has just set this tag to 0, so it has to be set again before the step is reopened.
    Player::getInstance()->setSelectMakeJamFlaverTag(kJam);
    SceneManager::getInstance()->showScene(12);
    driver.step(2);
    // Scene 12 was opened anew, so the window has to be looked up again.
    window =
        dynamic_cast<DecorativeWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_DECORATIVE));
    take(801);
    test::LogCapture log;
    driver.pressBack();
    driver.pressBack();
    driver.step(2);
    EXPECT_TRUE(pieces().empty());
    // The second press is the stirring window's, which goes back once more; the decorating
    // window, already leaving, takes no second one.
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 10);
    EXPECT_EQ(showsOf(log, 11), 1);
    EXPECT_EQ(showsOf(log, 10), 1);
    EXPECT_EQ(Player::getInstance()->getSelectMakeJamFlaverTag(), kJam);
    EXPECT_EQ(Player::getInstance()->getSelectStirJamFlaverTag(), kJam);
}

TEST_F(DecorativeWindowTest, ThePhotoPictureLeavesTheButtonsOut) {
    eng::RefPtr<eng::RenderTexture> picture(window->getPictureRender());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), eng::Vec2(320, 480));
    eng::RefPtr<eng::Image> image(picture->newImage(true));
    EXPECT_EQ(image->getWidth(), 640);
    for (const char* name : {"Button_Return", "Button_Next", "Button_Refresh"}) {
        EXPECT_TRUE(widget(name)->isVisible()) << name;
    }
    const eng::Vec2 next = widget("Button_Next")->getPosition();
    // Image rows count from the top and layout points from the bottom, so on a picture 960 high y
    // 100 is row 859.
    const eng::Color4B drawn = image->getPixel(static_cast<int>(next.x), 959 - static_cast<int>(next.y));
    EXPECT_NE(drawn, eng::Color4B(0x7f, 0xb9, 0x4b, 255)); // not the Next button's face
}

TEST_F(DecorativeWindowTest, ClearingThePlaysDecorationsTakesThePiecesAndRecordsAway) {
    take(801);
    DecorativeManager::getInstance()->recordDecorativeInfo();
    // One call on Player must clear both sides: the live pieces in the manager and the records.
    Player::getInstance()->clearAllDecInfo();
    EXPECT_TRUE(pieces().empty());
    EXPECT_TRUE(Player::getInstance()->getVecDecInfo().empty());
    DecorativeManager::getInstance()->clearAllDec(); // nothing left: nothing happens
    EXPECT_FALSE(DecorativeManager::getInstance()->DecorativeIsTouching());
}

} // namespace
