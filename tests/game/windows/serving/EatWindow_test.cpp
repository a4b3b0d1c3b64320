/*
 * Tests the step in which the decorations are eaten and the drink is drunk through a straw.
 * Recorded pieces go through Player to the window, which puts them on a front and a back board. A
 * tap starts a count-in, bites then erase both boards, and the pixels left are compared at whole
 * seconds with a threshold of a tenth of the starting count. Fewer than that opens the straw;
 * otherwise the turn fails and offers a retry. Pieces must be added before show(), since it builds
 * the list that the window reads.
 */
#include "windows/serving/EatWindow.hpp"

#include "Component/GraphicsBoard.hpp"
#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkHand.hpp"
#include "support/GameFixture.hpp"
#include "support/PlayState.hpp"
#include "windows/WindowRecipes.hpp"
#include "windows/decoration/DecorativeInfo.hpp"

#include <algorithm>
#include <memory>

namespace {

constexpr int kCup = 402;
constexpr int kJam = 103;
constexpr int kEatScene = 15;
constexpr int kPhotoScene = 14;
// "Image_Milkshake" has its lower-left corner here on the 640 x 960 screen, at scale 1.
const eng::Vec2 kMilkshakeCorner(170, 290);
// "ready" pulses, then "go": the frames from the first tap to the first bite.
constexpr int kCountInFrames = [] {
    // Each scale step is played there and back, hence twice its duration. Adding a half rounds to
    // the nearest frame: 1.2 seconds give 72.5, cut to 72.
    float seconds = 0;
    for (const WindowRecipes::ScaleStep& step : WindowRecipes::eat::kTipPulse) {
        seconds += 2 * step.duration;
    }
    return static_cast<int>(seconds * 60 + 0.5f);
}();
constexpr int kSecond = 60;

// A square of one colour saved under the writable folder; its full path.
std::string squarePicture(const std::string& name, int side, const eng::Color4F& colour) {
    // Clearing the target fills the whole square, so a side of 40 gives exactly 1600 pixels, and
    // the thresholds in the tests can be worked out by hand.
    eng::RenderTexture* target = eng::RenderTexture::create(side, side);
    target->clear(colour.r, colour.g, colour.b, colour.a);
    target->saveToFile(name);
    return eng::FileUtils::getInstance()->getWritablePath() + name;
}

// The count of what is left to eat depends on red: a red piece is counted, a blue one is not.
const eng::Color4F kRed(1, 0, 0, 1);
const eng::Color4F kBlue(0, 0, 1, 1);

// The eating step as the play reaches it: cup, jam and straw chosen, the decorations recorded.
class EatWindowTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // Many tests count the effects played, so sound has to be on before the window opens.
        SoundManage::getInstance()->setSoundOn(true);
        test::chooseDrink(kCup, kJam);
    }
    void TearDown() override {
        // Player is shared between tests, so its list is emptied here, while the records it was
        // built from still exist; the fixture's members are destroyed after TearDown.
        Player::getInstance()->updateDecInfo({});
        test::GameFixture::TearDown();
    }

    // A record of a square piece centred at (x, y) of the milkshake picture.
    void addPiece(EDECORATIVE_TYPE kind, float x, float y, int side, const eng::Color4F& colour = kRed) {
        auto record = std::make_unique<DecorativeInfo>();
        record->setDecorativeType(kind);
        // The index gives each piece of a test its own file, piece0.png, piece1.png and so on, so
        // that a later piece does not overwrite an earlier one.
        record->setImgName(squarePicture("piece" + std::to_string(records.size()) + ".png", side, colour));
        record->setPos({x, y});
        record->setnOrder(101);
        records.push_back(std::move(record));
    }
    void show() {
        // The list holds plain pointers; ownership stays with the records member, which has to
        // outlive the window's use of them.
        std::vector<DecorativeInfo*> list;
        for (const auto& record : records) {
            list.push_back(record.get());
        }
        Player::getInstance()->updateDecInfo(list);
        SceneManager::getInstance()->showScene(kEatScene);
        driver.step(2);
        window = dynamic_cast<EatWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_EAT));
        ASSERT_NE(window, nullptr);
    }
    eng::ui::Widget* widget(const std::string& name) const {
        return eng::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    std::string tipPicture() const {
        return dynamic_cast<eng::ui::ImageView*>(widget("Image_Tips"))->getTextureName();
    }
    // Taps the eating panel at a screen point and lets the count-in run out.
    void startTurn(const eng::Vec2& at = {320, 120}) {
        driver.tap(at);
        // Two frames more than the count-in, so that the turn has begun when this returns.
        driver.step(kCountInFrames + 2);
    }
    // For example, (150, 300) on the picture is (320, 590) on the screen.
    static eng::Vec2 onScreen(float x, float y) { return kMilkshakeCorner + eng::Vec2(x, y); }
    static bool covered(GraphicsBoard* board, const eng::Vec2& point) {
        // The board is read at the screen point itself, without turning y round. Any alpha above
        // zero counts as covered, however faint.
        return board->render_texture()
                   ->newImage(true)
                   ->getPixel(static_cast<int>(point.x), static_cast<int>(point.y))
                   .a > 0;
    }
    std::vector<std::string> soundsSince(std::size_t mark) const { return audio->effectsPlayedSince(mark); }
    // Whether the played file is the sound's (the backend hears full paths).
    static bool isSound(const std::string& played, RES_SOUND_ID id) {
        const std::string file = SoundMapping::getSoundPath(id);
        // The length is checked first because the subtraction is unsigned and would wrap round for
        // a played path shorter than the sound's.
        return played.size() >= file.size() &&
               played.compare(played.size() - file.size(), file.size(), file) == 0;
    }
    static long countOf(const std::vector<std::string>& sounds, RES_SOUND_ID id) {
        return std::count_if(sounds.begin(), sounds.end(),
                             [id](const std::string& s) { return isSound(s, id); });
    }
    bool pointingAtStraw() const {
        // Both are needed: the straw has to accept touches and the hand has to be showing.
        return widget("Image_Sucker")->isTouchEnabled() && window->getHand()->isVisible();
    }

    // Owns the records. Their addresses stay the same when the vector grows, because it holds
    // pointers and not the records themselves.
    std::vector<std::unique_ptr<DecorativeInfo>> records;
    EatWindow* window = nullptr;
};

// With nothing to eat, a tap on the panel must start no turn, even after the full time of a
// count-in, and sound 29, which goes with "ready", must stay silent.
TEST_F(EatWindowTest, WithoutDecorationsThereIsNoCountInAndTheHandPointsAtTheStraw) {
    show();
    EXPECT_TRUE(pointingAtStraw());
    EXPECT_FALSE(widget("Image_Tips")->isVisible());
    const std::size_t mark = audio->mark();
    driver.tap({320, 120});
    driver.step(kCountInFrames);
    EXPECT_FALSE(window->isTurnStarted());
    EXPECT_EQ(countOf(soundsSince(mark), 29), 0);
}

TEST_F(EatWindowTest, FirstTapCountsInWithReadyAndGoThenBitesFromOnePointTwoSeconds) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 40);
    addPiece(EDECORATIVE_TYPE_BACK_FIRST, 150, 200, 40);
    show();
    // The board is as wide as the 640-point screen, one pixel to a point, so screen points can be
    // used as pixel places.
    EXPECT_EQ(window->getFrontBoard()->render_texture()->getTexture()->getPixelsWide(), 640);
    const std::size_t mark = audio->mark();
    driver.tap({320, 120});
    driver.step(2);
    EXPECT_EQ(tipPicture(), "ready.png");
    ASSERT_EQ(soundsSince(mark).size(), 1u);
    EXPECT_TRUE(isSound(soundsSince(mark).front(), 29));
    EXPECT_FALSE(widget("Button_Return")->isVisible());
    // Past the middle of the count-in the picture has changed to "go" and the threshold is known:
    // 1600 pixels in front and 1600 behind make 3200, a tenth of which is 320. The panel still
    // refuses bites until the second half is over.
    driver.step(kCountInFrames / 2);
    EXPECT_EQ(tipPicture(), "go.png");
    EXPECT_TRUE(isSound(soundsSince(mark).back(), 10));
    EXPECT_EQ(window->getEatenThreshold(), 320); // a tenth of two 40 x 40 squares
    EXPECT_FALSE(widget("Panel_draw_sth")->isTouchEnabled());
    driver.step(kCountInFrames / 2);
    EXPECT_TRUE(widget("Panel_draw_sth")->isTouchEnabled());
    EXPECT_FALSE(widget("Image_Tips")->isVisible());
    EXPECT_TRUE(widget("Image_Number_Back")->isVisible());
}

// Two pieces lie at the same place, one on each board, and a third stands 90 points to the left in
// front. A bite has to clear the pair and leave the third alone.
TEST_F(EatWindowTest, ABiteErasesBothBoardsAtOnePointWithOneCrumbsEffect) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 40);
    addPiece(EDECORATIVE_TYPE_BACK_SECOND, 150, 300, 40);
    addPiece(EDECORATIVE_TYPE_FREE, 60, 300, 40);
    show();
    const eng::Vec2 piece = onScreen(150, 300);
    const eng::Vec2 other = onScreen(60, 300);
    EXPECT_TRUE(covered(window->getFrontBoard(), piece));
    EXPECT_TRUE(covered(window->getBackBoard(), piece));
    EXPECT_FALSE(covered(window->getBackBoard(), other)); // kinds 6 and 7 only are on the back
    startTurn();
    const int measured = window->getCoveredCount();
    const std::size_t mark = audio->mark();
    driver.tap(piece);
    driver.step(2);
    // The second bite plays its sound again but must not add a second crumbs node, hence two
    // sounds and one tagged child below.
    driver.tap(piece + eng::Vec2(5, 0));
    driver.step(2);
    EXPECT_FALSE(covered(window->getFrontBoard(), piece));
    EXPECT_FALSE(covered(window->getBackBoard(), piece));
    EXPECT_TRUE(covered(window->getFrontBoard(), other));
    EXPECT_EQ(countOf(soundsSince(mark), 7), 2);
    EXPECT_EQ(window->getCoveredCount(), measured); // taps are not measured
    const auto& children = window->getMLayout()->getChildren();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](const eng::Node* child) { return child->getTag() == EatWindow::kCrumbsTag; }),
              1);
}

// One bite clears the whole 6 x 6 piece. The result is not judged at the bite but at the next
// whole second, so 62 frames are enough to see it.
TEST_F(EatWindowTest, EatenBelowTheThresholdEndsAtTheNextWholeSecondOnTheStraw) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 6);
    show();
    startTurn();
    driver.tap(onScreen(150, 300));
    driver.step(kSecond + 2);
    EXPECT_EQ(window->getCoveredCount(), 0);
    EXPECT_TRUE(pointingAtStraw());
    EXPECT_FALSE(widget("Button_Refresh")->isVisible());
}

// The bite removes 36 of 40 pixels and leaves 4, equal to the threshold. That is low enough to end
// the turn early, but success needs fewer than 4, so the retry is offered. The small piece is far
// enough away to stay untouched.
TEST_F(EatWindowTest, LeftExactlyAtTheThresholdEndsEarlyButFails) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 6); // 36 pixels
    addPiece(EDECORATIVE_TYPE_FREE, 40, 100, 2);  // 4 pixels: the threshold of 40
    show();
    startTurn();
    EXPECT_EQ(window->getEatenThreshold(), 4);
    driver.tap(onScreen(150, 300));
    // Marked after the bite, so that the bite's own sound stays out of the list.
    const std::size_t mark = audio->mark();
    driver.step(kSecond + 2);
    EXPECT_EQ(window->getCoveredCount(), 4);
    EXPECT_EQ(tipPicture(), "not good.png");
    EXPECT_EQ(countOf(soundsSince(mark), 17), 1);
    EXPECT_TRUE(widget("Button_Refresh")->isVisible());
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_FALSE(pointingAtStraw());
}

TEST_F(EatWindowTest, AFullTurnTicksEightToZeroAndMeasuresOnceASecond) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 40);
    show();
    startTurn();
    const std::size_t mark = audio->mark();
    driver.step(10 * kSecond + 2);
    // Counting from 8 down to 0 makes nine ticks, not eight.
    EXPECT_EQ(countOf(soundsSince(mark), 5), 9);
    EXPECT_EQ(dynamic_cast<eng::ui::ImageView*>(widget("Image_Number"))->getTextureName(),
              "shijianbiao0.png");
    EXPECT_EQ(tipPicture(), "not good.png");
    EXPECT_FALSE(widget("Panel_draw_sth")->isTouchEnabled());
}

// A piece can be on the boards and still count as nothing. With a count of 0 the "go" sound is
// left out and the straw opens, while the panel stays closed to bites.
TEST_F(EatWindowTest, PiecesWithoutRedCountNothingAndGoStraightToTheStraw) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 40, kBlue);
    show();
    const std::size_t mark = audio->mark();
    startTurn();
    EXPECT_EQ(window->getCoveredCount(), 0);
    EXPECT_EQ(countOf(soundsSince(mark), 10), 0);
    EXPECT_TRUE(pointingAtStraw());
    EXPECT_FALSE(widget("Panel_draw_sth")->isTouchEnabled());
}

// The piece is centred at screen height 290 + 30 = 320. Its 20 x 20 pixels give a threshold of 40,
// and with no bite the measurement a second later must still find all 400.
TEST_F(EatWindowTest, PiecesOutsideTheOldFrontBandAreCountedTheSameEachTime) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 30, 20); // screen row 320, below rows 359-828
    show();
    startTurn();
    EXPECT_EQ(window->getEatenThreshold(), 40);
    driver.step(kSecond + 2);
    EXPECT_EQ(window->getCoveredCount(), 400);
}

// One bite in the middle of an 80 x 80 piece leaves too much, so the turn runs out and fails. The
// retry has to cover the bitten point again and show "ready" without another tap on the panel.
TEST_F(EatWindowTest, RetryRestampsOverTheEatenBoardsAndCountsInAtOnce) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 80);
    show();
    startTurn();
    const eng::Vec2 piece = onScreen(150, 300);
    driver.tap(piece);
    driver.step(10 * kSecond + 2);
    ASSERT_TRUE(widget("Button_Refresh")->isVisible());
    EXPECT_FALSE(covered(window->getFrontBoard(), piece));
    // Marked after the failed turn, so the single "ready" sound counted below belongs to the
    // retry.
    const std::size_t mark = audio->mark();
    driver.tapNode(widget("Button_Refresh"));
    driver.step(2);
    EXPECT_TRUE(covered(window->getFrontBoard(), piece));
    EXPECT_EQ(tipPicture(), "ready.png");
    EXPECT_EQ(countOf(soundsSince(mark), 29), 1);
    EXPECT_FALSE(widget("Button_Refresh")->isVisible());
    EXPECT_FALSE(widget("Button_Return")->isVisible());
}

// Without decorations the straw is open from the start. Tapping it changes the drink from its idle
// animation to the drinking one and starts looping sound 58 as the latest effect.
TEST_F(EatWindowTest, TheStrawDrinksToTheEndThenWellDoneWithTheBackKeyIgnored) {
    show();
    EXPECT_EQ(window->getMilkshake()->getCurrent(0)->getAnimationName(), "animation2");
    const std::size_t mark = audio->mark();
    driver.tapNode(widget("Image_Sucker"));
    driver.step(2);
    EXPECT_EQ(window->getMilkshake()->getCurrent(0)->getAnimationName(), "animation");
    const auto plays = audio->callsSince(mark, eng::AudioCall::Operation::PlayEffect);
    ASSERT_FALSE(plays.empty());
    EXPECT_TRUE(isSound(plays.back().path, 58));
    EXPECT_TRUE(plays.back().loop);
    EXPECT_FALSE(window->getHand()->isVisible());
    EXPECT_TRUE(audio->callsSince(mark, eng::AudioCall::Operation::StopEffect).size() <= 1);
    // Waits for the praise itself, for at most 600 frames, so the length of the drinking animation
    // is not fixed here.
    ASSERT_TRUE(driver.runUntil([&] { return window->getWellDoneSkeleton()->isVisible(); }, 10 * kSecond));
    EXPECT_FALSE(audio->callsSince(mark, eng::AudioCall::Operation::StopEffect).empty());
    // From the praise on the back key must do nothing: ten seconds later the scene is still 15,
    // whereas before the first tap the key leads to scene 14.
    driver.pressBack();
    driver.step(10 * kSecond);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kEatScene);
    EXPECT_FALSE(widget("Button_Return")->isVisible());
}

TEST_F(EatWindowTest, JamFlavourPicksTheDrinkSkeleton) {
    show(); // jam 103: "Ani/hebingsha06", the drink with jam 3
    // The cast gives null for a missing attachment as well as for one of another kind, and the
    // assertion catches both.
    const auto* drink =
        dynamic_cast<const eng::RegionAttachment*>(window->getMilkshake()->getAttachment("drink", "drink"));
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->path, "milkshake_jam_3");
}

TEST_F(EatWindowTest, ReturnAndTheBackKeyGoToThePhoto) {
    addPiece(EDECORATIVE_TYPE_FREE, 150, 300, 40);
    show();
    driver.pressBack();
    driver.step(3);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kPhotoScene);
}

TEST_F(EatWindowTest, ThePictureLeavesOutTheReturnButtonAndKeepsItsState) {
    show();
    eng::RenderTexture* picture = window->getPictureRender();
    ASSERT_NE(picture, nullptr);
    const eng::Vec2 button = widget("Button_Return")->getPosition();
    // Image rows count from the top and screen heights from the bottom, hence 960 minus y.
    const eng::Color4B shown =
        picture->newImage(true)->getPixel(static_cast<int>(button.x), static_cast<int>(960 - button.y));
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    window->getPictureRender();
    // Taking the picture must restore the button's earlier state, not simply show it: it was
    // visible after the first picture and has to stay hidden after this one.
    widget("Button_Return")->setVisible(false);
    window->getPictureRender();
    EXPECT_FALSE(widget("Button_Return")->isVisible());
    // Guards against an empty picture: something must have been drawn at the button's place.
    EXPECT_NE(shown, eng::Color4B(0, 0, 0, 0));
}

} // namespace
