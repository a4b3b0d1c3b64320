/*
 * Plays the blending, cup and pouring steps of the milkshake with simulated touches and tilts, and
 * checks what each leaves behind: machine and state, chosen cup, sounds and next scene. A shared
 * fixture shows a step and offers taps, shakes and a frame-by-frame wait; one fixture per step
 * adds its window and the ways to handle it. Most waits are for a condition and not a fixed time,
 * because input given while something still moves is ignored. The last test runs a script through
 * the three steps in a row and reads the log for the final scene change.
 */
#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/Device.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/Layout.hpp"
#include "platform/SoundManage.hpp"
#include "props/BlenderTool.hpp"
#include "props/FaceLoadingBar.hpp"
#include "support/LogCapture.hpp"
#include "support/PlayState.hpp"
#include "support/Storyboard.hpp"
#include "windows/milkshake/Glass.hpp"
#include "windows/milkshake/MakeMilkshakeStates.hpp"
#include "windows/milkshake/MakeMilkshakeWindow.hpp"
#include "windows/milkshake/PourMilkshakeWindow.hpp"
#include "windows/milkshake/SelectGlassWindow.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr int kBlendingScene = 5;
constexpr int kCupScene = 6;
constexpr int kPouringScene = 7;
// A tap at the first point opens the closed machine; one at the second leaves it as it was.
const eng::Vec2 kLid{320.0f, 690.0f};
const eng::Vec2 kOffMachine{560.0f, 420.0f};

// The blending, cup and pouring steps shown directly, played through the same input delivery as
// a script, with shots of each state in the storyboard folder.
class MilkshakeSteps : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
    }

    // Two frames pass before the window is looked up. The result is null if no window of that type
    // is found or it is not a W, so callers assert on it.
    template <typename W> W* show(int scene, int type) {
        SceneManager::getInstance()->showScene(scene);
        step(2);
        return dynamic_cast<W*>(WindowsManager::getInstance()->findWindow(type));
    }

    void tap(const eng::Vec2& at) {
        down(at.x, at.y);
        step();
        up(at.x, at.y);
        step();
    }

    // A reading level, then one tilted right two frames later: a shake.
    void shake() {
        // The shake takes three frames in all. It has an effect while the accelerometer is on; one
        // made earlier is lost and not kept for later, as the tests check.
        accel(0, 0, -1);
        step(2);
        accel(1, 0, -1);
        step();
    }

    // The condition is checked before each frame, so one that already holds costs none, and once
    // more after the last. The default of 600 frames is ten seconds.
    bool runUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            step();
        }
        return done();
    }

    std::size_t played(std::size_t mark, const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& file : audio->effectsPlayedSince(mark)) {
            count += file.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // A widget that the layout does not have counts as not visible.
    static bool visible(WindowBase* window, const std::string& name) {
        eng::ui::Widget* widget = eng::ui::Helper::seekWidgetByName(window->getMLayout(), name);
        return widget && widget->isVisible();
    }
};

// --- Blending -------------------------------------------------------------------------------

class Blending : public MilkshakeSteps {
protected:
    void SetUp() override {
        MilkshakeSteps::SetUp();
        window = show<MakeMilkshakeWindow>(kBlendingScene, EWINDOW_TYPE_MAKE_MILKSHAKE);
        // A fatal failure here keeps gtest from running the test body, so the tests use these
        // three pointers unchecked.
        ASSERT_NE(window, nullptr);
        machine = window->getBlenderTool();
        bar = window->getFaceLoadingBar();
        ASSERT_NE(machine, nullptr);
        ASSERT_NE(bar, nullptr);
    }

    // The states are single shared instances, so the tests tell them apart by comparing pointers
    // with getInstance().
    State<MakeMilkshakeWindow>* state() { return window->getStateMachine().getCurrentState(); }

    std::string bodyAnimation() const {
        eng::TrackEntry* entry = machine->getSkAniBody()->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }

    // Taken from the skeleton's bone and turned into world coordinates at the moment of the call,
    // so a tap lands on the button wherever the skeleton has put it.
    eng::Vec2 button() const {
        const eng::Bone* centre = machine->getSkAniBtn()->findBone("bone12");
        return machine->getSkAniBtn()->convertToWorldSpace({centre->getWorldX(), centre->getWorldY()});
    }

    // From the closed machine to the one waiting for its button, with shots on the way.
    void fill(bool shots) {
        // Three inputs, each given once the state before it has been reached: the tap opens the
        // lid, the first shake pours the ice and the second pours the milkshake. A shake sent too
        // early would be lost, and the next wait would run out.
        tap(kLid);
        ASSERT_TRUE(runUntil([&] { return state() == FromOpenCloverToPourIce::getInstance(); }));
        if (shots) {
            shot("blend-02-lid-open-tilt-hint");
        }
        shake();
        ASSERT_TRUE(runUntil([&] { return state() == FromPourIceToPourMilkshake::getInstance(); }));
        if (shots) {
            shot("blend-03-ice-in-tilt-hint");
        }
        shake();
        ASSERT_TRUE(runUntil([&] { return state() == FromPourMilkshakeToWaitClickBtnOn::getInstance(); }));
        if (shots) {
            shot("blend-04-full-button-hint");
        }
    }

    // Presses the button, lets the bar take that many steps and presses again; 0 lets it run full.
    void blendFor(int barSteps) {
        tap(button());
        ASSERT_EQ(state(), FromWaitClickBtnOnToBlender::getInstance());
        // 520 frames are enough for the bar to run to its end without a second press.
        if (barSteps == 0) {
            step(520);
            return;
        }
        // The button acts on release, so the finger goes down early and waits there. Lifting it on
        // the chosen frame then stops the bar at exactly that step, without spending a frame on
        // the press.
        down(button().x, button().y);
        // The small tolerance absorbs float rounding; without it a sum a hair below the product
        // would cost one step more, enough to turn 329 into 330 and a success into a failure.
        ASSERT_TRUE(runUntil(
            [&] { return bar->getPercent() >= barSteps * FaceLoadingBar::kPercentPerFrame - 1e-3f; }));
        EXPECT_NEAR(bar->getPercent(), barSteps * FaceLoadingBar::kPercentPerFrame, 1e-3f);
        up(button().x, button().y);
        step();
    }

    MakeMilkshakeWindow* window = nullptr;
    BlenderTool* machine = nullptr;
    FaceLoadingBar* bar = nullptr;
};

TEST_F(Blending, OnlyTheLidOpensTheMachineOnceAndTheIceWaitsUntilItHasOpened) {
    shot("blend-01-closed-lid-hint");
    // A tap beside the machine must leave it closed, which shows that the next tap works because
    // of where it lands.
    tap(kOffMachine);
    EXPECT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_EMPTY);
    tap(kLid);
    ASSERT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_LID_OPEN);
    shake(); // while the lid opens: the accelerometer is still off
    // The lid is already opening, so a second tap must neither restart nor advance anything.
    tap(kLid);
    EXPECT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_LID_OPEN);
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled());
    ASSERT_TRUE(runUntil([&] { return state() == FromOpenCloverToPourIce::getInstance(); }));
    EXPECT_TRUE(eng::Device::isAccelerometerEnabled());
    shake();
    EXPECT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_ICE_POURED);
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled()) << "off while the ice pours";
    ASSERT_TRUE(runUntil([&] { return state() == FromPourIceToPourMilkshake::getInstance(); }));
    // Two idle seconds after the change, to catch a state that would move on again without a new
    // shake.
    step(120);
    EXPECT_EQ(state(), FromPourIceToPourMilkshake::getInstance()) << "the state moves on once";
}

TEST_F(Blending, EachTryIsJudgedByTheFaceAndStartsAgainFromNothing) {
    fill(/* shots = */ true);
    struct Try {
        int barSteps;
        bool succeeds;
        const char* body;
        const char* shotName;
    };
    // The bar succeeds from 165 steps to 329, so 164 and 330 are the nearest misses on either
    // side, and 0 stands for letting it run full. The success has to come last: a failed try
    // returns to waiting for the button, while a success ends the step. It needs no shot name,
    // since that is used for failures.
    const Try tries[] = {
        {164, false, "bingsha_1", "blend-05-too-early"},
        {330, false, "bingsha_3", "blend-06-too-late"},
        {0, false, "bingsha_3", "blend-07-ran-full"},
        {329, true, "bingsha_2", nullptr},
    };
    for (const Try& attempt : tries) {
        SCOPED_TRACE(attempt.barSteps);
        const std::size_t mark = audio->mark();
        blendFor(attempt.barSteps);
        EXPECT_EQ(bodyAnimation(), attempt.body);
        EXPECT_EQ(window->hasBlendedInTime(), attempt.succeeds);
        // substr(14) drops the first 14 characters of the mapped path, and the rest is searched
        // for in the played file names. One match per try means the sound did not start twice.
        EXPECT_EQ(played(mark, SoundMapping::getSoundPath(60).substr(14)), 1u);
        EXPECT_FALSE(visible(window, "Button_Return"));
        if (!attempt.succeeds) {
            // A failed try goes back to the state before the button with the bar at 0, so the
            // machine need not be filled again.
            EXPECT_EQ(state(), FromPourMilkshakeToWaitClickBtnOn::getInstance());
            EXPECT_EQ(bar->getPercent(), 0.0f);
            step(30);
            shot(attempt.shotName);
            EXPECT_EQ(machine->getChildByTag(BlenderTool::kSplashTag), nullptr);
            // The swallow layer takes touches while it is shown, so the next try's tap on the
            // button has to wait until it is gone.
            ASSERT_TRUE(runUntil([&] { return !window->getSwallowTouchLayout()->isVisible(); }));
        }
    }
    step(20);
    shot("blend-08-well-done");
    ASSERT_TRUE(runUntil([&] { return visible(window, "Button_OK"); }));
    shot("blend-09-ok");
    // A fresh mark and the bar's present value, so that the checks below see the effect of the
    // extra tap alone.
    const std::size_t mark = audio->mark();
    const float percent = bar->getPercent();
    tap(button());
    step(200);
    EXPECT_EQ(played(mark, SoundMapping::getSoundPath(60).substr(14)), 0u) << "the button does nothing";
    EXPECT_EQ(played(mark, SoundMapping::getSoundPath(37).substr(14)), 0u) << "no second well-done";
    EXPECT_EQ(bar->getPercent(), percent);
    EXPECT_EQ(state(), FromWaitClickBtnOnToBlender::getInstance());
}

TEST_F(Blending, TheBarStoppedAtAThirdExactlyIsTooEarlyAndJustPastItInTime) {
    fill(false);
    blendFor(164);
    EXPECT_FALSE(window->hasBlendedInTime());
    // The second try uses the same filled machine, and its first tap would be lost under the
    // swallow layer.
    ASSERT_TRUE(runUntil([&] { return !window->getSwallowTouchLayout()->isVisible(); }));
    blendFor(165);
    EXPECT_TRUE(window->hasBlendedInTime());
}

TEST_F(Blending, LeavingTurnsTheAccelerometerOffAndForgetsTheReference) {
    tap(kLid);
    // Readings count from the moment the accelerometer is on. The level one sent next becomes the
    // reference that leaving has to forget.
    ASSERT_TRUE(runUntil([&] { return eng::Device::isAccelerometerEnabled(); }));
    accel(0, 0, -1);
    step();
    tap(eng::Vec2(70, 66)); // Return
    step(2);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kBlendingScene - 1);
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled());
    // This reading is tilted against the level one sent before, so it can be accepted as a new
    // reference if the old one is gone.
    EXPECT_TRUE(Player::getInstance()->useAcc({1, 0, -1, 0})) << "a new reference is taken";
}

// --- Cup selection --------------------------------------------------------------------------

class CupSelection : public MilkshakeSteps {
protected:
    void SetUp() override {
        MilkshakeSteps::SetUp();
        window = show<SelectGlassWindow>(kCupScene, EWINDOW_TYPE_SELECT_GLASS);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->getCups().size(), 9u);
    }

    eng::ui::Widget* cup(int tag) const {
        for (eng::ui::Widget* found : window->getCups()) {
            if (found->getTag() == tag) {
                return found;
            }
        }
        return nullptr;
    }

    // The point lies at 30 percent of the height, below the true middle, and is turned into world
    // coordinates for the touch calls.
    static eng::Vec2 centre(eng::ui::Widget* widget) {
        const eng::Size& size = widget->getContentSize();
        return widget->convertToWorldSpace({size.width / 2, size.height * 0.3f});
    }

    // Takes the cup, drags it in steps of 20 points towards the point and lets go.
    void drag(int tag, const eng::Vec2& to) {
        eng::Vec2 at = centre(cup(tag));
        down(at.x, at.y);
        step();
        const eng::Vec2 way = to - at;
        // The added one keeps a move within 20 points and rules out a division by zero: a way of
        // 100 points gives 6 moves of about 16.7, and a way of 0 gives a single move. The last
        // move lands exactly on the target.
        const int moves = static_cast<int>(way.length() / 20.0f) + 1;
        for (int i = 1; i <= moves; ++i) {
            const eng::Vec2 point = at + way * (static_cast<float>(i) / moves);
            move(point.x, point.y);
            step();
        }
        up(to.x, to.y);
        step();
    }

    // Counts the tagged effect among the children of Next, so a second cup on the stage that added
    // it again would show up as 2.
    std::size_t twinkles() const {
        std::size_t count = 0;
        for (eng::Node* child :
             eng::ui::Helper::seekWidgetByName(window->getMLayout(), "Button_Next")->getChildren()) {
            count += child->getTag() == SelectGlassWindow::kShowNextTag ? 1 : 0;
        }
        return count;
    }

    SelectGlassWindow* window = nullptr;
    const eng::Vec2 kStage{320.0f, 380.0f};
};

TEST_F(CupSelection, TheCopyStartsAtTheCupsAnchorPointAndTheLastCupOnTheStageIsKept) {
    step(90);
    shot("cup-01-shelves-drag-hint");
    eng::ui::Widget* third = cup(403);
    const eng::Vec2 at = centre(third);
    down(at.x, at.y);
    step();
    ASSERT_NE(window->getDraggedGlass(), nullptr);
    EXPECT_EQ(window->getDraggedGlass()->getPosition(),
              third->convertToWorldSpace(third->getAnchorPoint()) + eng::Vec2(54, 87));
    EXPECT_FALSE(visible(window, "Button_Return"));
    // Let go without having moved. The wait that follows is needed because the cups are locked
    // while one glides, and the next drag would not pick anything up.
    up(at.x, at.y);
    step();
    ASSERT_TRUE(runUntil([&] { return !window->isMoving(); }));

    drag(403, kStage);
    ASSERT_TRUE(runUntil([&] { return !window->isMoving(); }));
    shot("cup-02-cup-3-on-stage");
    // Dropped while cup 403 is already on the stage; the checks below expect the tag, the shadow
    // picture and the stage image to be those of 407.
    drag(407, kStage);
    ASSERT_TRUE(runUntil([&] { return !window->isMoving(); }));
    step(30);
    shot("cup-03-cup-7-on-stage-next");
    EXPECT_EQ(Player::getInstance()->getSelectGlassTag(), 407);
    EXPECT_EQ(Player::getInstance()->getGlassShadowImgPath(), "UI/Glass/ani_item_beizi_7_sd.png");
    EXPECT_TRUE(visible(window, "Image_Glass"));
    auto* stage = dynamic_cast<eng::ui::ImageView*>(
        eng::ui::Helper::seekWidgetByName(window->getMLayout(), "Image_Glass"));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getTextureName(), "UI/Glass/ani_item_beizi_7_sd.png");
    EXPECT_TRUE(visible(window, "Button_Next"));
    EXPECT_TRUE(visible(window, "Button_Return"));
    EXPECT_EQ(twinkles(), 1u);
}

TEST_F(CupSelection, BrushingTheStageGlidesAtOnceAndADropElsewhereStoresNothing) {
    drag(405, {600, 160}); // far from the stage
    ASSERT_TRUE(runUntil([&] { return !window->isMoving(); }));
    // 0 means that no cup has been chosen.
    EXPECT_EQ(Player::getInstance()->getSelectGlassTag(), 0);
    EXPECT_FALSE(visible(window, "Image_Glass"));
    EXPECT_FALSE(visible(window, "Button_Next"));

    eng::ui::Widget* first = cup(402);
    const eng::Vec2 at = centre(first);
    down(at.x, at.y);
    step();
    // Straight down until the copy's box meets the stage, then the finger goes elsewhere.
    eng::Vec2 finger = at;
    // Ten points a frame, until the window starts the glide by itself with the finger still down.
    // The check on y ends the loop if the stage is never met, and the assertion after it then
    // fails.
    while (!window->isMoving() && finger.y > 0) {
        finger.y -= 10;
        move(finger.x, finger.y);
        step();
    }
    ASSERT_TRUE(window->isMoving());
    for (int cupTouch = 0; cupTouch < 9; ++cupTouch) {
        EXPECT_FALSE(window->getCups()[cupTouch]->isTouchEnabled()) << "cups are locked while one glides";
    }
    const eng::Vec2 held = window->getDraggedGlass()->getPosition();
    move(20, 900);
    step();
    // At 1200 points a second a glide covers 20 points in one frame, with 1 more for rounding. The
    // finger has jumped to a far corner, so a cup that still followed it would go well past these
    // 21.
    EXPECT_LE(window->getDraggedGlass()->getPosition().distance(held), 1200.0f / 60.0f + 1.0f)
        << "the finger no longer moves the cup";
    // Lifting the finger far from the stage must not undo the choice made when the copy touched
    // it.
    up(20, 900);
    ASSERT_TRUE(runUntil([&] { return !window->isMoving(); }));
    EXPECT_EQ(Player::getInstance()->getSelectGlassTag(), 402);
}

// --- Pouring --------------------------------------------------------------------------------

class Pouring : public MilkshakeSteps {
protected:
    void SetUp() override {
        MilkshakeSteps::SetUp();
        // The cup has to be chosen before the step is shown, because the window puts that cup's
        // picture on the counter: tag 404 gives picture 4.
        test::chooseCup(404);
        window = show<PourMilkshakeWindow>(kPouringScene, EWINDOW_TYPE_POUR_MILKSHAKE);
        ASSERT_NE(window, nullptr);
    }

    std::string milkshakeAnimation() const {
        eng::TrackEntry* entry = window->getMilkshake()->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }

    PourMilkshakeWindow* window = nullptr;
};

TEST_F(Pouring, OneShakeAfterTheSlideInPoursOnceAndTheGreatAnimationEndsTheStep) {
    shake(); // during the slide-in
    EXPECT_FALSE(window->hasPoured());
    step(10);
    shot("pour-01-glass-jug-arrives");
    ASSERT_TRUE(runUntil([&] { return eng::Device::isAccelerometerEnabled(); }, 60));
    step(20);
    shot("pour-02-tilt-hint");
    // The capture starts just before the pour, so the scene change found in it at the end is the
    // one that the pour led to.
    test::LogCapture log;
    shake();
    EXPECT_TRUE(window->hasPoured());
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled());
    EXPECT_EQ(milkshakeAnimation(), "animation");
    // Kept to compare identities: an animation started anew would put another entry on the track,
    // even under the same name.
    const eng::TrackEntry* rising = window->getMilkshake()->getCurrent(0);
    shake();
    EXPECT_EQ(window->getMilkshake()->getCurrent(0), rising) << "one pour per window";
    step(50);
    shot("pour-03-pouring");
    EXPECT_TRUE(visible(window, "Button_Return")) << "until the milkshake has risen";
    ASSERT_TRUE(runUntil([&] { return !visible(window, "Button_Return"); }, 300));
    step(30);
    shot("pour-04-risen-great");
    // Nothing is tapped from here on, so the scene change within these 900 frames, 15 seconds,
    // comes from the great animation.
    ASSERT_TRUE(
        runUntil([] { return SceneManager::getInstance()->getCurScene() == kPouringScene + 1; }, 900));
    EXPECT_TRUE(log.contains({"SceneManager::showScene nType == 8"}));
}

TEST_F(Pouring, TheChosenCupStandsOnTheCounterAndLeavingTurnsTheAccelerometerOff) {
    auto* glass = dynamic_cast<eng::ui::ImageView*>(
        eng::ui::Helper::seekWidgetByName(window->getMLayout(), "Image_Glass"));
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->getTextureName(), "UI/Glass/ani_item_beizi_4_sd.png");
    // Leaving before the accelerometer is on would make the last check pass without proving
    // anything.
    ASSERT_TRUE(runUntil([&] { return eng::Device::isAccelerometerEnabled(); }, 60));
    back();
    step(2);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kPouringScene - 1);
    EXPECT_FALSE(eng::Device::isAccelerometerEnabled());
}

// --- The three steps in a row ---------------------------------------------------------------

std::string readFile(const std::string& path) {
    // A file that cannot be opened gives an empty string and no error, which is why the caller
    // asserts that the script is not empty.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(MilkshakeSteps, AScriptPlaysFromTheMachineToTheJamFlavours) {
    const std::string script = readFile(std::string(BRAMBLO_TEST_FIXTURES_DIR) + "/game/blend_to_pour.txt");
    ASSERT_FALSE(script.empty());
    // Cleared before the first step is shown, so that the entries checked after the script come
    // from these steps and not from an earlier test.
    eng::MissingContent::clear();
    show<MakeMilkshakeWindow>(kBlendingScene, EWINDOW_TYPE_MAKE_MILKSHAKE);
    test::LogCapture log;
    play(script);
    // The cup and pouring layouts have no OK, and a strict run must not count one missing.
    EXPECT_TRUE(eng::MissingContent::entries().empty())
        << eng::MissingContent::entries().begin()->first;
    EXPECT_EQ(Player::getInstance()->getSelectGlassTag(), 403);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kPouringScene + 1);
    ASSERT_FALSE(log.lines().empty());
    std::string lastChange;
    for (const std::string& line : log.lines()) {
        // rfind with position 0 matches at the start of the line alone. Later matches overwrite
        // earlier ones, which leaves the last scene change, 8, the one after pouring.
        if (line.rfind("SceneManager::showScene", 0) == 0) {
            lastChange = line;
        }
    }
    EXPECT_EQ(lastChange, "SceneManager::showScene nType == 8");
}

} // namespace
