/*
 * Plays the loading screen, the title, the menu and the message box through simulated frames, taps
 * and back-key presses, then checks what results: widget visibility, sound effects, the scene
 * number, cached textures. Windows come from the WindowsManager singleton and their widgets are
 * looked up by name in the window's layout. Scene changes are read from SceneManager and, where a
 * repeat would be wrong, counted in the captured log. The number of frames stepped between two
 * actions is part of each test, because many checks depend on whether an animation is still
 * running or has finished.
 */
#include "LoginScene.hpp"
#include "WindowType.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerKeyboard.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/HostBridge.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/SoundManage.hpp"
#include "platform/VexJni.hpp"
#include "props/Decorative.hpp"
#include "props/SkGlassJamManager.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/Pictures.hpp"
#include "windows/LoadingWindow.hpp"
#include "windows/MainWindow.hpp"
#include "windows/MenuWindow.hpp"
#include "windows/MessageBoxWindow.hpp"
#include "windows/TitlePreloader.hpp"
#include "windows/decoration/DecorativeManager.hpp"

#include <gtest/gtest.h>

namespace {

using eng::AudioCall;

class FrontWindowsTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // Several tests count played effects and one test turns the switch off, so each test sets
        // it explicitly instead of relying on what it finds.
        SoundManage::getInstance()->setSoundOn(true);
    }

    // A null window gives null, so a failed lookup of the window shows up as a missing widget.
    // Callers that dereference the result at once need both to exist.
    static eng::ui::Widget* widget(WindowBase* window, const std::string& name) {
        return window ? eng::ui::Helper::seekWidgetByName(window->getMLayout(), name) : nullptr;
    }

    // Shows scene 0 and runs two frames. The result is null when no main window is open, so
    // callers that use it assert on it first.
    MainWindow* showTitle() {
        SceneManager::getInstance()->showScene(0);
        driver.step(2);
        return dynamic_cast<MainWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MAIN));
    }

    // A point inside the start button's rectangle of outline points but outside the outline.
    static eng::Vec2 outlineCorner(const MainWindow* title) {
        // The vertices are a flat array of coordinates: point i has its x at 2 * i and its y at 2
        // * i + 1.
        const eng::Polygon* outline = title->getStartPolygon();
        float minX = 1e9f, minY = 1e9f;
        for (int i = 0; i < outline->getVertexCount(); ++i) {
            minX = std::min(minX, outline->vertices[2 * i]);
            minY = std::min(minY, outline->vertices[2 * i + 1]);
        }
        // The outline is in the skeleton's own space while taps are in world space, hence the
        // conversion. With a smallest x of -100 and a smallest y of -40, the local point is (-98,
        // -38): inside the rectangle, and outside the outline only as long as the outline leaves
        // that corner free.
        return title->getStartSkeleton()->convertToWorldSpace({minX + 2.0f, minY + 2.0f});
    }
};

// The bar gains 100 / 125 = 0.8 percent a frame, so the last frame before the scene change is the
// 124th.
TEST_F(FrontWindowsTest, TheLoadingBarFillsInOneHundredAndTwentyFiveFramesAndMovesOnOnce) {
    eng::Director::getInstance()->replaceScene(LoginScene::createScene());
    driver.step(); // the login scene enters: its bar starts with the next frame
    auto* loading =
        dynamic_cast<LoadingWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_LOADING));
    ASSERT_NE(loading, nullptr);
    // The bar is held: the title replaces the login scene, window and bar, in the same frame.
    eng::RefPtr<eng::ui::LoadingBar> bar(dynamic_cast<eng::ui::LoadingBar*>(widget(loading, "ProgressBar")));
    ASSERT_NE(bar, nullptr);
    test::LogCapture log;
    // 124 x 0.8 = 99.2: the bar is not yet full and no scene has been chosen.
    driver.step(124);
    EXPECT_NEAR(bar->getPercent(), 99.2f, 1e-3f);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SceneManager::kNoScene);
    driver.step();
    EXPECT_EQ(bar->getPercent(), 100.0f);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 0);
    // The login scene is shown by the director directly and has no scene number, so the title has
    // nothing to report as the scene it came from.
    EXPECT_EQ(SceneManager::getInstance()->getComeFormScene(), SceneManager::kNoScene);
    // A bar that went on firing after 100 percent would ask for the title again in these frames.
    // Only the log shows that, as the current scene would still read 0.
    driver.step(60);
    std::size_t changes = 0;
    for (const std::string& line : log.lines()) {
        changes += line == "SceneManager::showScene nType == 0" ? 1 : 0;
    }
    EXPECT_EQ(changes, 1u);
}

// The first frame and the title's first frame only build nodes: the title's pictures and the
// atlases of the windows any scene may open are read while the bar fills.
TEST_F(FrontWindowsTest, TheTitlesPicturesAreLoadedWhileTheLoadingBarFills) {
    const WindowInfo* main = WindowsPathTbl::getInstance()->getWindowInfoByID(EWINDOW_INDEX_MAIN);
    ASSERT_NE(main, nullptr);
    std::vector<std::string> pictures = {main->getImgPath()};
    for (const char* skeleton : {"Ani/bg.png", "Ani/yun.png", "Ani/logo.png", "Ani/start.png"}) {
        pictures.push_back(skeleton);
    }
    // The texture cache is keyed by full path, so the relative name is resolved before the lookup.
    // Nothing is loaded by asking.
    auto loaded = [](const std::string& picture) {
        const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(picture);
        return eng::TextureCache::getInstance()->getTextureForKey(path) != nullptr;
    };
    // If one of these were cached already, the later check that it is loaded would prove nothing
    // about the preloader.
    for (const std::string& picture : pictures) {
        ASSERT_FALSE(loaded(picture)) << picture;
    }
    std::vector<std::string> windowAtlases;
    // These rows add their pictures to the same list, so the two loops below cover the title's
    // pictures and the window atlases alike. The plist paths are kept apart for the check on
    // sprite frames.
    for (EWINDOW_INDEX index : TitlePreloader::kWindowAtlases) {
        const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(index);
        ASSERT_NE(row, nullptr);
        pictures.push_back(row->getImgPath());
        windowAtlases.push_back(row->getPlistPath());
    }
    eng::Director::getInstance()->replaceScene(LoginScene::createScene());
    driver.step();
    for (const std::string& picture : pictures) {
        EXPECT_FALSE(loaded(picture)) << picture << " delays the first frame";
    }
    // The pictures come a slice of rows a frame: well within the bar's 125 frames.
    driver.step(100);
    // The bar has had 100 of its 125 frames, which is 80 percent. The title has not been built
    // yet, so whatever is loaded now was read ahead.
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SceneManager::kNoScene);
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(loaded(picture)) << picture;
    }
    // A cached texture is not enough for a window to build on: the frames described by the plist
    // have to be registered too.
    for (const std::string& atlas : windowAtlases) {
        EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(atlas)) << atlas;
    }
}

TEST_F(FrontWindowsTest, TheStartButtonTakesOneTapOnItsOutlineOnceItHasArrived) {
    MainWindow* title = showTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->getStartPolygon(), nullptr) << "the start button has no outline";
    // The skeleton's origin serves as a point inside the outline.
    const eng::Vec2 centre = title->getStartSkeleton()->convertToWorldSpace(eng::Vec2::ZERO);
    // This one mark serves every count below, so the counts add up over the whole test: 0 during
    // the entrance, 0 for the corner, 1 after the double tap.
    std::size_t mark = audio->mark();
    driver.tap(centre); // during the entrance
    EXPECT_EQ(played(mark, "game_start_btn"), 0u);
    // The start button is locked until its entrance ends. The limit of 600 frames turns an
    // entrance that never ends into a failure instead of a hang.
    ASSERT_TRUE(driver.runUntil([&] { return !title->isStartLocked(); }, 600));

    // The point lies in the bounding rectangle, so a hit test on the rectangle alone would play
    // the effect and lock the button here.
    driver.tap(outlineCorner(title));
    EXPECT_EQ(played(mark, "game_start_btn"), 0u);
    EXPECT_FALSE(title->isStartLocked());

    test::LogCapture log;
    driver.tap(centre);
    // The first tap has locked the button again, so this one must neither play the effect nor
    // start the game twice.
    driver.tap(centre);
    EXPECT_EQ(played(mark, "game_start_btn"), 1u);
    EXPECT_TRUE(title->isStartLocked());
    ASSERT_TRUE(driver.runUntil([] { return SceneManager::getInstance()->getCurScene() == 1; }, 600));
    EXPECT_TRUE(log.contains({"SceneManager::showScene nType == 1"}));
    // Leaves time for a second scene change to reach the log, if the second tap had queued one.
    driver.step(30);
    std::size_t starts = 0;
    for (const std::string& line : log.lines()) {
        starts += line == "SceneManager::showScene nType == 1" ? 1 : 0;
    }
    EXPECT_EQ(starts, 1u);
    EXPECT_NE(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SECOND_LOADING), nullptr);
}

TEST_F(FrontWindowsTest, TheTitleKeepsTheMusicWhenReachedFromTheFridgeGate) {
    SoundManage::getInstance()->playMusic(1);
    // Each pair is the scene the title is reached from and whether the music must stop: from 2 it
    // plays on, from 5 it is stopped.
    for (auto [comeFrom, stops] : {std::pair{2, false}, {5, true}}) {
        SceneManager::getInstance()->setComeFormScene(comeFrom);
        // A new mark for each pass keeps the calls of the pass before out of the result.
        const std::size_t mark = audio->mark();
        showTitle();
        EXPECT_EQ(!audio->callsSince(mark, AudioCall::Operation::StopMusic).empty(), stops) << comeFrom;
    }
}

TEST_F(FrontWindowsTest, TheBackKeyOnTheTitleAsksTheHostToLeave) {
    int exits = 0;
    // Takes the place of the host's static method, so the request to leave can be counted. The
    // signature means no arguments and no result, which is why the handler returns an empty
    // optional.
    eng::HostBridge::registerStaticMethod(VexJni::kHostActivityClass, "ExitAD", "()V", [&](const auto&) {
        ++exits;
        return std::nullopt;
    });
    showTitle();
    driver.pressBack();
    driver.step();
    EXPECT_EQ(exits, 1);
}

TEST_F(FrontWindowsTest, TheTitleOffersAPictureOfItself) {
    MainWindow* title = showTitle();
    ASSERT_NE(title, nullptr);
    eng::RenderTexture* picture = title->getPictureRender();
    ASSERT_NE(picture, nullptr);
    // The middle of the 640 x 960 layout, so the picture covers it exactly.
    EXPECT_EQ(picture->getPosition(), eng::Vec2(320, 480));
    eng::Image* image = picture->newImage(true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 640);
    EXPECT_EQ(image->getPixel(320, 480).a, 255); // the background covers the window
}

// The picture shows the layout where the window shows it, and can be taken while windows are
// still being built, before the director has drawn a frame.
TEST_F(FrontWindowsTest, TheTitlePictureFollowsAMovedAndScaledLayoutBeforeTheFirstFrame) {
    WindowBase* title = WindowsManager::getInstance()->getWindow(EWINDOW_TYPE_MAIN);
    ASSERT_NE(title, nullptr);
    eng::Director* director = eng::Director::getInstance();
    // Taking the view away and setting it again leaves the director without a renderer, the state
    // before the first drawn frame. The assertion below makes sure that the test really starts
    // there.
    director->setOpenGLView(nullptr);
    director->setOpenGLView(view);
    ASSERT_EQ(director->getRenderer(), nullptr);
    // At half scale the 640 x 960 layout measures 320 x 480, and moved to x = 320 it covers x from
    // 320 to 640 and y from 0 to 480.
    title->getMLayout()->setScale(0.5f);
    title->getMLayout()->setPosition(320, 0);
    eng::RenderTexture* picture = title->getPictureRender();
    ASSERT_NE(picture, nullptr);
    const eng::Image* image = picture->newImage(true);
    ASSERT_NE(image, nullptr);
    const struct {
        // The first two points lie just inside opposite corners of that area and must be opaque.
        // The other two miss it by a few pixels, at x = 317 and y = 482, and must stay
        // transparent.
        int x, y;
        int alpha;
    } corners[] = {{322, 2, 255}, {637, 477, 255}, {317, 2, 0}, {322, 482, 0}};
    for (const auto& corner : corners) {
        EXPECT_EQ(test::pixelAt(image, corner.x, corner.y).a, corner.alpha) << corner.x << ", " << corner.y;
    }
}

// The second loading screen is built from the first one's layout, whose atlas stays loaded.
TEST_F(FrontWindowsTest, LeavingTheSecondLoadingScreenKeepsTheLoadingAtlas) {
    // Loads the atlas the way the first loading screen needs it, so that there is something the
    // second screen could wrongly release.
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_LOADING);
    WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_SECOND_LOADING);
    driver.step();
    WindowsManager::getInstance()->clearWindow(EWINDOW_TYPE_SECOND_LOADING);
    // Gives a release that is put off to later frames the time to happen before the cache is
    // checked.
    driver.step(10);
    EXPECT_NE(eng::TextureCache::getInstance()->getTextureForKey("UI/Loading/loading.png"), nullptr);
    EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("loading_bar.png"), nullptr);
}

// Opens the menu over the fixture's scene and waits until it has settled. A failed assertion in
// the set-up keeps the test body from running, so the tests can use the menu without checking it.
class MenuTest : public FrontWindowsTest {
protected:
    void SetUp() override {
        FrontWindowsTest::SetUp();
        WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_MENU);
        menu = dynamic_cast<MenuWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU));
        ASSERT_NE(menu, nullptr);
        driver.step(60);
    }
    eng::ui::Widget* button(const std::string& name) const { return widget(menu, name); }
    // Looks only at the direct children of the scene, where message boxes are added, and returns
    // the first one found or null. A closed box is still found until its closing animation has
    // removed it.
    MessageBoxWindow* messageBox() const {
        for (eng::Node* child : scene->getChildren()) {
            if (auto* box = dynamic_cast<MessageBoxWindow*>(child)) {
                return box;
            }
        }
        return nullptr;
    }

    // A plain pointer that does not keep the window alive: a test that clears the windows has to
    // look the menu up again.
    MenuWindow* menu = nullptr;
};

TEST_F(MenuTest, TheListRefusesTapsWhileItFolds) {
    driver.tapNode(button("Button_MenuList"));
    // The list counts as unfolded from the tap on, before the animation ends, so this flag does
    // not tell whether its buttons accept taps yet.
    EXPECT_TRUE(menu->isExpanded());
    driver.tapNode(button("Button_Camera")); // mid-way through the unfolding
    EXPECT_FALSE(menu->getFlashLayer()->isVisible());
    // Enough frames for the unfolding to end, after which the same tap is accepted.
    driver.step(20);
    driver.tapNode(button("Button_Camera"));
    EXPECT_TRUE(menu->getFlashLayer()->isVisible());
}

TEST_F(MenuTest, EveryCameraTapFlashesAgain) {
    driver.tapNode(button("Button_MenuList"));
    driver.step(20);
    for (int tap = 0; tap < 2; ++tap) {
        driver.tapNode(button("Button_Camera"));
        EXPECT_TRUE(menu->getFlashLayer()->isVisible()) << tap;
        // The first pass leaves the overlay at opacity 0, so a high value in the second pass shows
        // that the flash starts afresh.
        EXPECT_GT(menu->getFlashLayer()->getOpacity(), 200) << tap;
        driver.step(30);
        EXPECT_EQ(menu->getFlashLayer()->getOpacity(), 0) << tap;
        // The flash opened the share pop-up over the overlay; the back key closes it again.
        EXPECT_NE(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SHARE), nullptr) << tap;
        // Without this the pop-up would still be open over the menu when the second tap comes.
        driver.pressBack();
        driver.step();
    }
}

TEST_F(MenuTest, HomeAsksFirstAndNoKeepsTheStep) {
    // Only the scene number is set, no step is built: it is what shows whether No left the game
    // where it was.
    SceneManager::getInstance()->setCurScene(3);
    driver.tapNode(button("Button_MenuList"));
    driver.step(20);
    driver.tapNode(button("Button_Home"));
    MessageBoxWindow* box = messageBox();
    ASSERT_NE(box, nullptr);
    driver.step(20);
    driver.tapNode(widget(box, "Button_No"));
    // The box leaves the scene only after its closing animation, so it is looked for after these
    // frames.
    driver.step(30);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 3);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU), menu);

    // Yes starts a new play: the pieces of a decoration and the jam jars go too.
    eng::RefPtr<Decorative> piece(
        Decorative::create("UI/Decorative/Pieces/cherry.png", EDECORATIVE_TYPE_FREE));
    scene->addChild(piece.get());
    SkGlassJamBase* jar = SkGlassJamManager::getInstance()->getGlassJam(ESKGLASSJAM_TYPE_GRAPE);
    ASSERT_NE(jar, nullptr);
    jar->setSkGlassJamState(ESKGLASSJAM_STATE_FULL);
    driver.tapNode(button("Button_Home"));
    driver.step(20);
    // The first box is gone by now, so the search finds the one opened by the second tap on the
    // home button.
    driver.tapNode(widget(messageBox(), "Button_Yes"));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 0);
    EXPECT_TRUE(DecorativeManager::getInstance()->getDecoratives().empty());
    EXPECT_TRUE(SkGlassJamManager::getInstance()->getSkGlassMap().empty());
}

TEST_F(MenuTest, TheSoundButtonsFollowTheSwitch) {
    // The menu from the set-up was built with the sound on. It is dropped, and the switch is
    // turned off before a new one is built, so the test sees how a fresh menu reads the switch.
    WindowsManager::getInstance()->clearAllWindow();
    driver.step();
    SoundManage::getInstance()->setSoundOn(false);
    WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_MENU);
    // The pointer from the set-up refers to the cleared window and must be replaced before
    // button() is used again.
    menu = dynamic_cast<MenuWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU));
    driver.step(30);
    EXPECT_FALSE(button("Button_Music_On")->isVisible());
    EXPECT_TRUE(button("Button_Music_Off")->isVisible());
    driver.tapNode(button("Button_MenuList"));
    driver.step(20);
    // The button named Off is the one visible while the sound is off, and tapping it turns the
    // sound on.
    driver.tapNode(button("Button_Music_Off"));
    EXPECT_TRUE(SoundManage::getInstance()->isSoundOn());
    EXPECT_TRUE(button("Button_Music_On")->isVisible());
    EXPECT_FALSE(button("Button_Music_Off")->isVisible());
}

TEST_F(MenuTest, AnUnfoldedListComesBackUnfolded) {
    driver.tapNode(button("Button_MenuList"));
    driver.step(20);
    // Hides the whole list without folding it, so showMenuList() must bring back the unfolded
    // look: the closing button is visible and the opening button stays hidden.
    menu->hideMenuList();
    EXPECT_FALSE(button("Button_Close")->isVisible());
    EXPECT_FALSE(button("Button_mini")->isVisible());
    menu->showMenuList();
    EXPECT_TRUE(button("Button_Close")->isVisible());
    EXPECT_FALSE(button("Button_MenuList")->isVisible());
    EXPECT_TRUE(button("Button_mini")->isVisible());
}

// Opens boxes through the window manager, as the game does, and waits for the opening animation
// before handing them out.
class MessageBoxTest : public FrontWindowsTest {
protected:
    // The returned pointer does not own the box. Tests that look at a box after it has closed hold
    // it in a RefPtr.
    MessageBoxWindow* open(int kind) {
        MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox("Make this jam?", kind);
        driver.step(20);
        return box;
    }
    // The widget must exist in the layout, even for kinds that hide it, since the result is
    // dereferenced unchecked.
    static bool shown(MessageBoxWindow* box, const char* name) { return widget(box, name)->isVisible(); }
};

TEST_F(MessageBoxTest, KindsShowTheirButtons) {
    MessageBoxWindow* info = open(EMSG_BOX_TYPE_INFO);
    EXPECT_TRUE(shown(info, "Button_Ok"));
    EXPECT_FALSE(shown(info, "Button_Yes"));
    EXPECT_FALSE(shown(info, "Button_No"));
    MessageBoxWindow* question = open(EMSG_BOX_TYPE_QUESTION);
    EXPECT_FALSE(shown(question, "Button_Ok"));
    EXPECT_TRUE(shown(question, "Button_Yes"));
    EXPECT_TRUE(shown(question, "Button_No"));
    EXPECT_EQ(question->getLocalZOrder(), WindowsManager::kMessageBoxZOrder);
}

TEST_F(MessageBoxTest, YesRunsItsCallbackOnceAndASecondCloseDoesNothing) {
    int yes = 0;
    MessageBoxWindow* box = open(EMSG_BOX_TYPE_QUESTION);
    box->setMsgBtnYesCallBack([&] { ++yes; });
    // Closing removes the box from the scene, which could free it. This reference keeps it alive
    // for the check on its parent.
    eng::RefPtr<MessageBoxWindow> watch(box);
    driver.tapNode(widget(box, "Button_Yes"));
    driver.tapNode(widget(box, "Button_Yes")); // during the closing animation
    // A third request to close while the animation still runs: it must not disturb the closing or
    // run the callback again.
    box->hideMsg();
    driver.step(30);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(watch->getParent(), nullptr);

    eng::RefPtr<MessageBoxWindow> plain(open(EMSG_BOX_TYPE_QUESTION));
    driver.tapNode(widget(plain.get(), "Button_Yes")); // no callback: it only closes
    driver.step(30);
    EXPECT_EQ(plain->getParent(), nullptr);
}

TEST_F(MessageBoxTest, TheBackKeyClosesTheBoxAndGoesNoFurther) {
    eng::Node* below = eng::Node::create();
    scene->addChild(below, 1);
    int heardBelow = 0;
    auto* listener = eng::EventListenerKeyboard::create();
    // Stands for any window under the box that listens for the back key, such as a step or the
    // menu.
    listener->onKeyReleased = [&](eng::KeyCode, eng::Event*) { ++heardBelow; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               below);
    MessageBoxWindow* box = open(EMSG_BOX_TYPE_QUESTION);
    eng::RefPtr<MessageBoxWindow> watch(box);
    driver.pressBack();
    driver.step(30);
    EXPECT_EQ(heardBelow, 0);
    EXPECT_EQ(watch->getParent(), nullptr);
    // With the box gone the same key does reach the listener, which proves that the zero above
    // came from the box and not from a listener that never hears anything.
    driver.pressBack();
    driver.step();
    EXPECT_EQ(heardBelow, 1);
}

TEST_F(MessageBoxTest, TouchesOutsideTheBoxReachNothingBelow) {
    auto* button = eng::ui::Button::create();
    button->setContentSize({100, 100});
    button->setPosition({60, 60});
    button->setTouchEnabled(true);
    int pressed = 0;
    // Counts completed presses only, so a touch that begins on the button but does not end there
    // would not be counted.
    button->addTouchEventListener([&](eng::Ref*, eng::ui::Widget::TouchEventType event) {
        pressed += event == eng::ui::Widget::TouchEventType::ENDED ? 1 : 0;
    });
    scene->addChild(button, 1);
    open(EMSG_BOX_TYPE_INFO);
    // The tap falls on the button's position but outside the box, so the box has to swallow
    // touches over the whole screen, not just over its own picture.
    driver.tap({60, 60});
    EXPECT_EQ(pressed, 0);
}

} // namespace
