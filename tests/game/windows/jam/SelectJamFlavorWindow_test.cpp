/*
 * Drives the jam shelf by taps, the back key and counted frames, and checks the jars, the player's
 * stored choices, the sounds and the scene reached. The jars belong to a shared manager and
 * outlive a window, so a test can fill one before show() and find it again on a later visit. The
 * window picks a jar's animation when it is shown, so madeJam() has to come first. A jar must also
 * accept touches before pour() is used on it. Two tags on the player carry the story: one for the
 * jam being made, one for the jam last poured.
 */
#include "WindowType.hpp"
#include "data/MessageTbl.hpp"
#include "data/Player.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/Text.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkGlassJamManager.hpp"
#include "props/SkHand.hpp"
#include "support/Children.hpp"
#include "support/ContentDir.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/PlayState.hpp"
#include "windows/MessageBoxWindow.hpp"
#include "windows/jam/SelectJamFlavorWindow.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int kCup = 403;
constexpr int kFramesPerSecond = 60;

int framesOf(float seconds) {
    // Adding a half before the cast rounds to the nearest frame, where the cast alone would cut
    // off the fraction: 3 seconds give 180, and 0.29 seconds, or 17.4 frames, give 17.
    return static_cast<int>(seconds * kFramesPerSecond + 0.5f);
}

// The jam flavour step as the play reaches it: a cup chosen and the milkshake poured (scene 7
// before it), then, for a return visit, a jam made in the jam steps.
class SelectJamFlavorWindowTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The sound test compares the effects played after a tap, so sound has to be on whatever
        // an earlier test left behind.
        SoundManage::getInstance()->setSoundOn(true);
        test::chooseCup(kCup);
        // Scene 7 is also where the Return button and the back key are expected to lead.
        SceneManager::getInstance()->setCurScene(7);
        // The message box's pictures, which the login scene loads.
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MESSAGE_BOX);
    }

    static Player* player() { return Player::getInstance(); }
    static SkGlassJamManager* jars() { return SkGlassJamManager::getInstance(); }
    static SkGlassJamBase* jar(int type) { return jars()->getGlassJam(type); }

    SelectJamFlavorWindow* show() {
        SceneManager::getInstance()->showScene(8);
        driver.step(2);
        // The result is null when the scene did not bring up this window, which is why the tests
        // assert on it. The member is replaced on each call, so widget() and image() search the
        // window shown last and must not be used before the first show().
        window = dynamic_cast<SelectJamFlavorWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SELECT_JAM_FLAVOR));
        return window;
    }
    // As the cutting step leaves the play: the jar of the flavour filled and the flavour made.
    void madeJam(int type) {
        // Both settings matter. A full jar whose flavour is not the player's current one merely
        // stands idle when shown, while the matching one plays its growing animation. The tag is
        // 100 plus the type, so type 3 is stored as 103.
        jar(type)->setSkGlassJamState(ESKGLASSJAM_STATE_FULL);
        player()->setSelectStirJamFlaverTag(100 + type);
    }
    eng::ui::Widget* widget(const std::string& name) const {
        // The search gives null for an unknown name, and image() also gives null when the widget
        // is of another kind.
        return eng::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    eng::ui::ImageView* image(const std::string& name) const {
        return dynamic_cast<eng::ui::ImageView*>(widget(name));
    }
    // The message box is shown outside the registry, on the running scene.
    static MessageBoxWindow* messageBox() {
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* box = dynamic_cast<MessageBoxWindow*>(child)) {
                return box;
            }
        }
        return nullptr;
    }
    // Taps the middle of the jar's glass.
    void touch(int type) { driver.tap(jar(type)->getAni()->convertToWorldSpace({0, 70})); }
    static std::string animationOf(SkGlassJamBase* jar) {
        // Track 0 has no entry when nothing is playing there; the empty name then simply fails to
        // match, with no null entry read.
        const eng::TrackEntry* entry = jar->getAni()->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }
    static std::string soundPath(int id) {
        return eng::FileUtils::getInstance()->fullPathForFilename(SoundMapping::getSoundPath(id));
    }
    static std::string jamPicture(int type) {
        return "UI/Glass/ani_item_daobingsha_" + std::to_string(type) + ".png";
    }
    // One twinkle when its armature can be read (it is made with the milkshake steps).
    static int expectedTwinkles() {
        return eng::FileUtils::getInstance()->isFileExist("Particles/Ani_Component.json") ? 1 : 0;
    }
    int twinkles() const {
        // The twinkle is counted by tag under the Next button, so a second one added by mistake
        // shows up as 2.
        return test::childrenWithTag(widget("Button_Next"), SelectJamFlavorWindow::kShowNextTag);
    }
    // Pours the full jar: the glide over the glass, then the pour animation to its end.
    void pour(int type) {
        touch(type);
        // The two waits must keep this order. A jar still accepts touches just before the tap, so
        // waiting for that alone could end before the pour began; seeing "daochu" first proves
        // that it is under way. The limits are 60 frames for the glide and 240 for the pour.
        driver.runUntil([this, type] { return animationOf(jar(type)) == "daochu"; }, framesOf(1.0f));
        driver.runUntil([this, type] { return jar(type)->getEnableTouch(); }, framesOf(4.0f));
    }

    SelectJamFlavorWindow* window = nullptr;
};

TEST_F(SelectJamFlavorWindowTest, TheFirstVisitPutsEightEmptyJarsOnTheShelfPlacesWithTheHandOnTheFirst) {
    ASSERT_NE(show(), nullptr);
    for (int type = 1; type <= 8; ++type) {
        SkGlassJamBase* each = jar(type);
        eng::ui::Widget* place = widget("Jam_Pos_" + std::to_string(type));
        // A missing jar or place ends the test here, before the lines below use the pointers.
        ASSERT_TRUE(each && place);
        EXPECT_EQ(each->getParent(), window->getMLayout()) << type;
        EXPECT_EQ(each->getTag(), place->getTag()) << type;
        EXPECT_EQ(each->getTag() % 100, type);
        // The expected point is the place's anchor carried into world space, not its own position,
        // so the check also holds for a place nested inside a panel.
        EXPECT_EQ(each->getPosition(), place->convertToWorldSpace(place->getAnchorPointInPoints())) << type;
        EXPECT_EQ(each->getInitPos(), each->getPosition());
        EXPECT_FLOAT_EQ(each->getScaleX(), place->getScaleX());
        EXPECT_EQ(each->getLocalZOrder(), SelectJamFlavorWindow::kJarZOrder);
        EXPECT_EQ(animationOf(each), "kong_daiji") << type;
        // The place only marks where the jar goes, and would otherwise be drawn together with it.
        EXPECT_FALSE(place->isVisible());
    }
    EXPECT_FALSE(widget("Button_Next")->isVisible());
    EXPECT_EQ(image("Image_Milkshake")->getOpacity(), 0);
    EXPECT_TRUE(window->getHand()->isVisible());
    EXPECT_EQ(window->getHand()->getPosition(), jar(1)->getPosition());
    EXPECT_EQ(image("Image_Glass_Mid")->getTextureName(), player()->getGlassMidImgPath());
}

TEST_F(SelectJamFlavorWindowTest, AnEmptyJarAsksFirstAndOnlyYesStartsItsJam) {
    ASSERT_NE(show(), nullptr);
    // The mark is taken after the window is up, so sounds from opening it do not count and the tap
    // has to add exactly one.
    const std::size_t mark = audio->mark();
    touch(ESKGLASSJAM_TYPE_BANANA);
    EXPECT_EQ(audio->effectsPlayedSince(mark), std::vector<std::string>{soundPath(65)});
    EXPECT_FALSE(window->getHand()->isVisible());
    EXPECT_EQ(window->getSelectedJar(), jar(ESKGLASSJAM_TYPE_BANANA));
    ASSERT_NE(messageBox(), nullptr);
    auto* text = dynamic_cast<eng::ui::Text*>(
        eng::ui::Helper::seekWidgetByName(messageBox()->getMLayout(), "Label_Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), MessageTbl::getInstance()->getStringByID(11));
    driver.step(20);
    driver.tapNode(eng::ui::Helper::seekWidgetByName(messageBox()->getMLayout(), "Button_No"));
    driver.step(30);
    // No must leave nothing behind: the same scene, no flavour stored and the jar still empty. The
    // orange jar is then tapped in the same window, which shows that the shelf still answers after
    // a refusal.
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 8);
    EXPECT_EQ(player()->getSelectStirJamFlaverTag(), 0);
    EXPECT_EQ(jar(ESKGLASSJAM_TYPE_BANANA)->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
    EXPECT_FALSE(widget("Button_Next")->isVisible());

    touch(ESKGLASSJAM_TYPE_ORANGE);
    driver.step(20);
    driver.tapNode(eng::ui::Helper::seekWidgetByName(messageBox()->getMLayout(), "Button_Yes"));
    EXPECT_EQ(player()->getSelectStirJamFlaverTag(), 106);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 9);
    // The jars leave their parent but stay in the manager, so they can still be looked up here
    // after the scene has changed.
    for (int type = 1; type <= 8; ++type) {
        EXPECT_EQ(jar(type)->getParent(), nullptr) << "jar " << type << " goes with the window";
    }
}

TEST_F(SelectJamFlavorWindowTest, ATouchBesideTheJarsDoesNothing) {
    ASSERT_NE(show(), nullptr);
    const std::size_t mark = audio->mark();
    driver.tap({320, 250});
    EXPECT_TRUE(audio->effectsPlayedSince(mark).empty());
    EXPECT_EQ(messageBox(), nullptr);
    // The hand goes away when a jar is touched, so its being visible shows that the tap reached
    // none.
    EXPECT_TRUE(window->getHand()->isVisible());
}

TEST_F(SelectJamFlavorWindowTest, TheMadeJarGrowsUntouchableThenPoursAndNextFollowsThreeSecondsAfterThePour) {
    madeJam(ESKGLASSJAM_TYPE_CHOCOLATE);
    ASSERT_NE(show(), nullptr);
    SkGlassJamBase* chocolate = jar(ESKGLASSJAM_TYPE_CHOCOLATE);
    EXPECT_EQ(animationOf(chocolate), "zhangda");
    // This tap comes during the growth. An empty jar would open the message box and a ready one
    // would leave its place; neither may happen.
    touch(ESKGLASSJAM_TYPE_CHOCOLATE);
    EXPECT_EQ(messageBox(), nullptr);
    EXPECT_EQ(chocolate->getPosition(), chocolate->getInitPos()) << "a growing jar does not pour";
    driver.runUntil([chocolate] { return chocolate->getEnableTouch(); }, framesOf(3.0f));
    EXPECT_EQ(test::childrenWithTag(chocolate->getAni(), SkGlassJamBase::kFilledBurstTag), 1);

    touch(ESKGLASSJAM_TYPE_CHOCOLATE);
    EXPECT_EQ(player()->getSelectMakeJamFlaverTag(), 103);
    // The second tag holds the jam poured before this one, so it stays 0 after a first pour.
    EXPECT_EQ(player()->getSelectPerMakeJamFlaverTag(), 0);
    EXPECT_EQ(chocolate->getLocalZOrder(), SelectJamFlavorWindow::kPouringJarZOrder);
    EXPECT_EQ(image("Image_Milkshake")->getTextureName(), jamPicture(3));
    // One pour locks the whole shelf: a point on the first jar's glass finds no jar while the
    // chocolate one is on its way.
    EXPECT_EQ(jars()->checkTouchSkGlassJam(jar(1)->getAni()->convertToWorldSpace({0, 70})), nullptr);
    driver.runUntil([chocolate] { return animationOf(chocolate) == "daochu"; }, framesOf(1.0f));
    EXPECT_EQ(chocolate->getPosition(), eng::Vec2(390, 550));
    const int pourStart = driver.frame();
    driver.runUntil([this] { return widget("Button_Next")->isVisible(); }, framesOf(4.0f));
    // The three seconds run from the first frame of the pouring animation, not from the tap or the
    // end of the pour. That is 180 frames, give or take 2, inside the 240 allowed by the wait.
    EXPECT_NEAR(driver.frame() - pourStart, framesOf(3.0f), 2);
    EXPECT_EQ(twinkles(), expectedTwinkles());
    EXPECT_GT(image("Image_Milkshake")->getOpacity(), 100);
    driver.step(framesOf(2.0f));
    EXPECT_EQ(chocolate->getPosition(), chocolate->getInitPos());
    EXPECT_EQ(chocolate->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
    EXPECT_EQ(chocolate->getLocalZOrder(), chocolate->getInitZOrder());
    // Counted again after two more seconds, so that the jar's return to its place is seen not to
    // add a second twinkle.
    EXPECT_EQ(twinkles(), expectedTwinkles());
}

TEST_F(SelectJamFlavorWindowTest, ASecondJamGoesInFrontOfTheFirstAndLaterVisitsShowNextAtOnce) {
    madeJam(ESKGLASSJAM_TYPE_GRAPE);
    jar(ESKGLASSJAM_TYPE_MANGO)->setSkGlassJamState(ESKGLASSJAM_STATE_FULL); // filled, not poured, earlier
    ASSERT_NE(show(), nullptr);
    // Mango is full too, but the player's tag names grape, so mango skips the growing animation.
    // Only grape needs the wait that follows.
    EXPECT_EQ(animationOf(jar(ESKGLASSJAM_TYPE_MANGO)), "man_daiji");
    driver.runUntil([this] { return jar(ESKGLASSJAM_TYPE_GRAPE)->getEnableTouch(); }, framesOf(3.0f));
    pour(ESKGLASSJAM_TYPE_GRAPE);
    pour(ESKGLASSJAM_TYPE_MANGO);
    EXPECT_EQ(player()->getSelectMakeJamFlaverTag(), 108);
    // The second pour moves the first jam's tag back one place: 108 is the newest and 102 the one
    // before. The pictures follow the same order, 8 in front and 2 behind.
    EXPECT_EQ(player()->getSelectPerMakeJamFlaverTag(), 102);
    EXPECT_EQ(image("Image_Milkshake")->getTextureName(), jamPicture(8));
    EXPECT_EQ(image("Image_Milkshake_Back")->getTextureName(), jamPicture(2));

    SceneManager::getInstance()->showScene(12);
    driver.step(2);
    ASSERT_NE(show(), nullptr);
    EXPECT_TRUE(widget("Button_Next")->isVisible());
    EXPECT_EQ(twinkles(), expectedTwinkles());
    // On a new visit the jam last poured is already in the shake, so its picture moves to the back
    // and the front one is transparent again, free for the next pour.
    EXPECT_EQ(image("Image_Milkshake_Back")->getTextureName(), jamPicture(8));
    EXPECT_EQ(image("Image_Milkshake")->getOpacity(), 0);
}

TEST_F(SelectJamFlavorWindowTest, JarsShownAgainAfterNextCarryOnPlaying) {
    madeJam(ESKGLASSJAM_TYPE_BERRY);
    ASSERT_NE(show(), nullptr);
    SkGlassJamBase* berry = jar(ESKGLASSJAM_TYPE_BERRY);
    driver.runUntil([berry] { return berry->getEnableTouch(); }, framesOf(3.0f));
    pour(ESKGLASSJAM_TYPE_BERRY);
    // Two seconds are enough here because pour() has already used up part of the three-second
    // wait.
    driver.runUntil([this] { return widget("Button_Next")->isVisible(); }, framesOf(2.0f));
    driver.tapNode(widget("Button_Next"));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 12);
    EXPECT_EQ(berry->getParent(), nullptr);

    player()->setSelectMakeJamFlaverTag(0); // decoration's Return
    ASSERT_NE(show(), nullptr);
    // The animation is started afresh so that its time must grow over the next ten frames. A jar
    // that was detached with the old window and never set running again would keep the same time.
    berry->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_IDLE_FULL, false);
    const float time = berry->getAni()->getCurrent(0)->getAnimationTime();
    driver.step(10);
    EXPECT_GT(berry->getAni()->getCurrent(0)->getAnimationTime(), time) << "the skeleton froze";
}

TEST_F(SelectJamFlavorWindowTest, YesDuringAPoursWaitLeavesNoCallForTheOldWindow) {
    madeJam(ESKGLASSJAM_TYPE_BLUEBERRY);
    ASSERT_NE(show(), nullptr);
    SkGlassJamBase* blueberry = jar(ESKGLASSJAM_TYPE_BLUEBERRY);
    driver.runUntil([blueberry] { return blueberry->getEnableTouch(); }, framesOf(3.0f));
    pour(ESKGLASSJAM_TYPE_BLUEBERRY);
    // The pour has ended but Next is not yet due, so the scene change below falls between the two.
    // Without this check the test could pass with no wait pending at all.
    ASSERT_FALSE(widget("Button_Next")->isVisible()) << "the wait is still running";
    touch(ESKGLASSJAM_TYPE_DIOSCOREA_ALAT);
    driver.step(20);
    driver.tapNode(eng::ui::Helper::seekWidgetByName(messageBox()->getMLayout(), "Button_Yes"));
    ASSERT_EQ(SceneManager::getInstance()->getCurScene(), 9);
    // These 180 frames carry the play past the moment when the old window's wait would have ended,
    // while another scene is showing.
    driver.step(framesOf(3.0f));

    // With a poured jam still stored, Next would appear as soon as the window opened, and a late
    // call from the old wait could not be told apart from it.
    player()->setSelectMakeJamFlaverTag(0);
    ASSERT_NE(show(), nullptr);
    driver.step(framesOf(4.0f));
    EXPECT_FALSE(widget("Button_Next")->isVisible());
    EXPECT_EQ(blueberry->getPosition(), blueberry->getInitPos());
}

TEST_F(SelectJamFlavorWindowTest, ReturnClearsTheJarsAndThePlayAndTheNextVisitHasNewJars) {
    madeJam(ESKGLASSJAM_TYPE_ORANGE);
    player()->setSelectMakeJamFlaverTag(102);
    ASSERT_NE(show(), nullptr);
    // The extra reference keeps the jar alive after the manager drops it, so its parent can still
    // be read. It also keeps its address from being used again, without which the comparison with
    // the new jar would prove nothing.
    eng::RefPtr<SkGlassJamBase> old(jar(ESKGLASSJAM_TYPE_ORANGE));
    driver.tapNode(widget("Button_Return"));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 7);
    EXPECT_TRUE(jars()->getSkGlassMap().empty());
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(player()->getSelectStirJamFlaverTag(), 0);
    EXPECT_EQ(player()->getSelectMakeJamFlaverTag(), 0);

    ASSERT_NE(show(), nullptr);
    EXPECT_NE(jar(ESKGLASSJAM_TYPE_ORANGE), old.get());
    for (int type = 1; type <= 8; ++type) {
        EXPECT_EQ(jar(type)->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
    }
    EXPECT_FALSE(widget("Button_Next")->isVisible());
}

TEST_F(SelectJamFlavorWindowTest, AFlavourWithoutARowIsLeftOffTheShelf) {
    test::ContentDir content;
    std::string rows = "[";
    // The rows are copied from the table in memory, so this has to happen before the reload below.
    // Type 5 is left out. The text starts as a lone bracket of length 1, so the length test puts a
    // comma before each row but the first.
    for (int type : {1, 2, 3, 4, 6, 7, 8}) {
        const SkGlassJamInfo* row = SkGlassJamTbl::getInstance()->getGlassJamInfoByID(type);
        rows += std::string(rows.size() > 1 ? "," : "") + "{\"ID\": " + std::to_string(type) +
                ", \"JsonName\": \"" + row->getJsonName() + "\", \"AtlasName\": \"" + row->getAtlasName() +
                "\", \"AniIdleEmpty\": \"kong_daiji\"}";
    }
    content.write(SkGlassJamTbl::kFile, rows + "]");
    // The test's own folder comes first, so its table is found ahead of the regular one while
    // other content still loads. The JSON cache is then emptied before the table is read, or the
    // old rows could be served again.
    eng::FileUtils::getInstance()->setSearchPaths({content.path(), BRAMBLO_TEST_CONTENT_DIR});
    JsonReader::getInstance()->purgeAll();
    SkGlassJamTbl::getInstance()->loadTbl();
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(jars()->getSkGlassMap().size(), 7u);
    EXPECT_EQ(jar(ESKGLASSJAM_TYPE_BLUEBERRY), nullptr);
    // Type 6 comes after the gap and still has its jar, so the jars are found by ID and not by
    // counting rows.
    EXPECT_EQ(jar(ESKGLASSJAM_TYPE_ORANGE)->getParent(), window->getMLayout());
    // A tap inside the fifth place must find nothing to touch, since an empty jar standing there
    // would have opened the message box.
    driver.tap(widget("Jam_Pos_5")->convertToWorldSpace({50, 56}));
    EXPECT_EQ(messageBox(), nullptr);
}

TEST_F(SelectJamFlavorWindowTest, TheBackKeyLeavesLikeReturnOnlyWhileReturnIsShown) {
    ASSERT_NE(show(), nullptr);
    widget("Button_Return")->setVisible(false);
    driver.pressBack();
    driver.step(2);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 8);
    // The jar count is checked along with the scene, because leaving by Return empties the
    // manager: eight jars mean that no part of that path ran. Once the button is visible again,
    // the same key must do both.
    EXPECT_EQ(jars()->getSkGlassMap().size(), 8u);

    widget("Button_Return")->setVisible(true);
    driver.pressBack();
    driver.step(2);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 7);
    EXPECT_TRUE(jars()->getSkGlassMap().empty());
}

} // namespace
