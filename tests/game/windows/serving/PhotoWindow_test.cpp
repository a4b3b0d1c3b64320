/*
 * Drives the photo step through simulated taps, single frames and the back key, and checks what it
 * shows and where each button leads. SetUp records a decorated drink and a straw, passes through
 * scene 13 and stops at scene 14, so each test starts on an open photo window. The tests then
 * compare widgets found by name, pixels of rendered pictures, and the state that Player,
 * SceneManager and the managers hold after a tap. Times are counted in frames, 60 to the second.
 */
#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "props/Decorative.hpp"
#include "props/SkGlassJamManager.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/Pictures.hpp"
#include "windows/decoration/DecorativeManager.hpp"
#include "windows/serving/PhotoWindow.hpp"

#include "ServedPlay.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr const char* kStraw = "UI/Sucker/ui_item_xiguan_4.png";
// Each name has to exist in the window's layout, because the helpers use the widget they look up
// directly.
constexpr const char* kButtons[] = {"Button_Return", "Button_Next", "Button_Eat", "Button_Camera"};

// The photo step as the play reaches it: the decorated drink recorded, a straw chosen, scene 14.
class PhotoWindowTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The drink and the straw are recorded before any scene shows, since the pictures in the
        // photo window come from them.
        play = std::make_unique<test::ServedPlay>();
        Player::getInstance()->setSuckerFileName(kStraw);
        SceneManager::getInstance()->showScene(13);
        driver.step(2);
        SceneManager::getInstance()->showScene(14);
        driver.step();
        window = dynamic_cast<PhotoWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_PHOTO));
        // The cast also gives null for a window of another type. A fatal failure in SetUp keeps
        // the test body from running, so the tests may use the window without asking again.
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        test::GameFixture::TearDown();
        // Comes after the base teardown because Player only borrows the decoration records. The
        // destructor first hands Player an empty list and then frees them.
        play.reset();
    }

    eng::ui::Widget* widget(const std::string& name) const { return test::widgetIn(window, name); }
    std::string pictureOf(const char* name) const { return test::pictureIn(window, name); }
    bool buttonsTouchable() const {
        bool all = true;
        for (const char* name : kButtons) {
            all = all && widget(name)->isTouchEnabled();
        }
        return all;
    }
    // Not the opposite of buttonsTouchable(): with some buttons on and others off, both return
    // false, so a half-switched row fails either check.
    bool noButtonTouchable() const {
        for (const char* name : kButtons) {
            if (widget(name)->isTouchEnabled()) {
                return false;
            }
        }
        return true;
    }
    // Taps the camera and checks the flash: white at once, gone in 0.3 s, the buttons back 0.1 s later.
    void takePhoto() {
        eng::LayerColor* flash = window->getFlashLayer();
        driver.touchDown(widget("Button_Camera")->convertToWorldSpaceAR({0, 0}));
        driver.step();
        driver.touchUp(widget("Button_Camera")->convertToWorldSpaceAR({0, 0}));
        driver.step();
        EXPECT_TRUE(flash->isVisible());
        // A frame has passed since the release and may already have dimmed the flash a little, so
        // the check asks for nearly full opacity instead of 255.
        EXPECT_GT(flash->getOpacity(), 240);
        EXPECT_TRUE(noButtonTouchable());
        // Stopping a wobble midway would leave the camera tilted, so the angle is checked as well
        // as the absence of actions.
        EXPECT_EQ(window->getCameraButton()->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(window->getCameraButton()->getRotation(), 0.0f);
        // 18 frames make 0.3 s. The 7 after them make slightly more than the 0.1 s pause, so the
        // buttons are checked once it is surely over.
        driver.step(18);
        EXPECT_EQ(flash->getOpacity(), 0);
        EXPECT_TRUE(noButtonTouchable());
        driver.step(7);
        EXPECT_TRUE(buttonsTouchable());
    }

    // Taps the pop-up's close button, which tells the step it closed.
    void closeSharePopUp() {
        WindowBase* share = WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SHARE);
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_NE(share, nullptr);
        driver.tapNode(test::widgetIn(share, "Button_close"));
    }

    std::unique_ptr<test::ServedPlay> play;
    // Not owned here. A test that uses the window after leaving the scene takes its own reference
    // first.
    PhotoWindow* window = nullptr;
};

TEST_F(PhotoWindowTest, TheDrinkShowsWithItsDecorationsAndTheChosenStraw) {
    EXPECT_EQ(pictureOf("Image_Sucker"), kStraw);
    EXPECT_EQ(pictureOf("Image_Milkshake"), "UI/Glass/ani_item_daobingsha_5.png");
    EXPECT_EQ(pictureOf("Image_Glass_Top"), "UI/Glass/ani_item_beizi_3_1.png");
    // One child for each piece that ServedPlay records, the scoop and the cherry.
    ASSERT_EQ(widget("Image_Milkshake")->getChildren().size(), 2u);
    EXPECT_EQ(window->getFlashLayer()->getParent(), window);
    EXPECT_EQ(window->getFlashLayer()->getLocalZOrder(), PhotoWindow::kFlashZOrder);
    EXPECT_FALSE(window->getFlashLayer()->isVisible());
}

TEST_F(PhotoWindowTest, TheCameraWobblesEveryTwoSecondsAndStandsStillWhileThePopUpIsOpen) {
    eng::Node* camera = window->getCameraButton();
    driver.step(125); // 2.1 s since the wobble began
    EXPECT_NEAR(camera->getRotation(), 10.0f, 0.5f);
    // Half a second later the swing is over and the camera is upright again.
    driver.step(30);
    EXPECT_NEAR(camera->getRotation(), 0.0f, 0.01f);
    takePhoto();
    driver.step(60);
    EXPECT_FLOAT_EQ(camera->getRotation(), 0.0f);
    closeSharePopUp();
    // Closing starts the two-second wait afresh, so 125 frames bring the camera to the same angle
    // as in the first round.
    driver.step(125);
    EXPECT_NEAR(camera->getRotation(), 10.0f, 0.5f);
    takePhoto(); // the second tap flashes again
}

TEST_F(PhotoWindowTest, TheSharePictureLeavesOutTheButtonsWhichShowRightAfter) {
    eng::RefPtr<eng::RenderTexture> picture(window->getPictureRender());
    ASSERT_NE(picture.get(), nullptr);
    eng::RefPtr<eng::Image> without(picture->newImage(true));
    // Rendered after the share picture was taken, so it also shows whether the buttons came back
    // once that picture was done.
    eng::RefPtr<eng::Image> with(test::renderNode(window->getMLayout(), 640, 960));
    for (const char* name : kButtons) {
        EXPECT_TRUE(widget(name)->isVisible()) << name;
        const eng::Vec2 centre = widget(name)->convertToWorldSpaceAR({0, 0});
        const int x = static_cast<int>(centre.x);
        const int y = static_cast<int>(centre.y);
        EXPECT_FALSE(test::nearColor(test::pixelAt(without.get(), x, y), test::pixelAt(with.get(), x, y), 8))
            << name << " shows in the picture";
    }
    const eng::Vec2 drink = widget("Image_Milkshake")->convertToWorldSpaceAR({0, 0});
    // The counter-check: away from the buttons both pictures agree, so the differences above come
    // from the buttons and not from a shifted or empty picture.
    EXPECT_TRUE(
        test::nearColor(test::pixelAt(without.get(), static_cast<int>(drink.x), static_cast<int>(drink.y)),
                        test::pixelAt(with.get(), static_cast<int>(drink.x), static_cast<int>(drink.y)), 8));
}

TEST_F(PhotoWindowTest, NextStartsANewPlayAtTheTitleWithNothingLeftOfThisOne) {
    // Gives the third tag a value other than 0, so that the zero expected below proves a reset.
    Player::getInstance()->setSelectPerMakeJamFlaverTag(106);
    Decorative* piece = Decorative::create("UI/Decorative/Pieces/cookie.png", EDECORATIVE_TYPE_FREE);
    ASSERT_NE(piece, nullptr);
    // The piece and jar 3 hang in the window when it is left, while jar 5 is known to the manager
    // alone. Both kinds have to be gone afterwards.
    window->addChild(piece);
    SkGlassJamManager* jars = SkGlassJamManager::getInstance();
    ASSERT_NE(jars->getGlassJam(3), nullptr);
    window->addChild(jars->getGlassJam(3));
    ASSERT_NE(jars->getGlassJam(5), nullptr); // kept for the play but shown by no window
    driver.tapNode(widget("Button_Next"));
    driver.step();
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 0);
    const Player* player = Player::getInstance();
    EXPECT_TRUE(player->getVecDecInfo().empty());
    EXPECT_EQ(player->getSelectMakeJamFlaverTag(), 0);
    EXPECT_EQ(player->getSelectStirJamFlaverTag(), 0);
    EXPECT_EQ(player->getSelectPerMakeJamFlaverTag(), 0);
    EXPECT_TRUE(DecorativeManager::getInstance()->getDecoratives().empty());
    EXPECT_TRUE(jars->getSkGlassMap().empty());
}

TEST_F(PhotoWindowTest, ReturnGoesBackToTheStrawWithTheDecorationsKept) {
    driver.tapNode(widget("Button_Return"));
    driver.step(2);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 13);
    // Unlike Next, Return keeps the play: the two pieces recorded by ServedPlay and its jam are
    // still there.
    EXPECT_EQ(Player::getInstance()->getVecDecInfo().size(), 2u);
    EXPECT_EQ(Player::getInstance()->getSelectMakeJamFlaverTag(), test::ServedPlay::kJam);
}

TEST_F(PhotoWindowTest, EatGoesOnToEating) {
    driver.tapNode(widget("Button_Eat"));
    driver.step();
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 15);
}

TEST_F(PhotoWindowTest, TheBackKeyWorksOnceAndNotWhileTheButtonsAreInactive) {
    // Keeps the window alive after the scene change, so its key handler can be called once more
    // and its widgets still be read.
    eng::RefPtr<PhotoWindow> leaving(window);
    // Starts after SetUp, which shows scene 13 itself and would otherwise add to the count.
    test::LogCapture log;
    driver.pressBack();
    driver.step();
    // Called directly, as a second key release that reaches the window after it has begun to
    // leave.
    leaving->onKeyReleased(eng::KeyCode::Back, nullptr);
    EXPECT_FALSE(widget("Button_Return")->isTouchEnabled());
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 13);
    // The current scene would be 13 after one change or after two, so only the count of log lines
    // tells whether the second key was ignored.
    int shows = 0;
    for (const std::string& line : log.lines()) {
        shows += line == "SceneManager::showScene nType == 13" ? 1 : 0;
    }
    EXPECT_EQ(shows, 1);
}

} // namespace
