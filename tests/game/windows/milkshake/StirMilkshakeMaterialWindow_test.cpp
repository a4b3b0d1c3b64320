/*
 * Plays the stirring step with its two tools, a whisk that has to be moved and a mixer that works
 * while it is merely held in the bowl. Both draw on one stir time of about six seconds, which the
 * window counts down and the tests read back. A tool is dragged from its home place, lifted out
 * above the bowl and released, and it then glides home with input locked; the next tool can be
 * taken once that lock is gone. The tests also cover the bowl's walls and floors, the hints and
 * the mixer's sound.
 */
#include "WindowType.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/windows/milkshake/MilkshakeStepFixture.hpp"
#include "props/Blender.hpp"
#include "props/SkHand.hpp"
#include "props/Stirrer.hpp"
#include "windows/milkshake/StirMilkshakeMaterialWindow.hpp"

#include <gtest/gtest.h>

namespace {

using Window = StirMilkshakeMaterialWindow;

constexpr int kStirScene = 4;
// Inside the bowl, clear of the walls and above both floors.
const eng::Vec2 kInBowl(320, 580);
// A tool released up here is out of the bowl and glides home; one released inside stays and
// circles for five seconds.
const eng::Vec2 kAboveTheBowl(320, 800);

class StirStepTest : public test::MilkshakeStepFixture {
protected:
    void SetUp() override {
        MilkshakeStepFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        showStep(kStirScene);
        window = dynamic_cast<Window*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getStirrer(), nullptr);
        ASSERT_NE(window->getBlender(), nullptr);
    }

    // Moves the finger back and forth by 6 points every frame.
    eng::Vec2 whisk(eng::Vec2 at, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The two moves cancel out, so after an even number of frames the finger is back where
            // it began. The returned point has to start the next move, or the finger would jump.
            at.x += (i % 2 == 0) ? 6.0f : -6.0f;
            move(at.x, at.y);
            step();
        }
        return at;
    }

    // Effects started with a loop since the step was shown, by sound id, with their handles.
    std::vector<unsigned int> loopsOf(RES_SOUND_ID id) const {
        std::vector<unsigned int> handles;
        for (const eng::AudioCall& call : audio->callsSince(mark, eng::AudioCall::Operation::PlayEffect)) {
            // The recorded path can be longer than the mapped one, so it is searched for the
            // sound's path and not compared as a whole.
            if (call.loop && call.path.find(SoundMapping::getSoundPath(id)) != std::string::npos) {
                handles.push_back(call.handle);
            }
        }
        return handles;
    }

    // The edges are compared directly with tool positions, so the bowl area and the tools share
    // one coordinate system.
    float bowlX() const { return window->getBowlArea().getMinX(); }
    float bowlY() const { return window->getBowlArea().getMinY(); }
    float bowlRight() const { return window->getBowlArea().getMaxX(); }

    Window* window = nullptr;
};

// Six seconds of stirring are needed in all: four with the whisk leave about 2.0, which the mixer
// then uses up. The tolerance of 0.2 takes in the stirring done on the way into the bowl.
TEST_F(StirStepTest, FourSecondsOfWhiskAndTwoOfMixerFinishTheStep) {
    shot("01-tools-beside-the-bowl");
    eng::Vec2 at = drag(window->getStirrer()->getInitPos(), kInBowl);
    EXPECT_TRUE(window->isInBowl());
    at = whisk(at, 2 * kFramesPerSecond);
    shot("02-whisking");
    at = whisk(at, 2 * kFramesPerSecond);
    EXPECT_NEAR(window->getStirTimeLeft(), 2.0f, 0.2f); // the way into the bowl counts too
    at = moveTo(at, kAboveTheBowl);
    up(at.x, at.y);
    // The glide home locks input, and the mixer could not be picked up before it ends.
    step(kFramesPerSecond);
    ASSERT_FALSE(window->isInputLocked());

    // The finger is not lifted after this drag: the mixer stays held in the bowl and needs no
    // further movement.
    drag(window->getBlender()->getInitPos(), kInBowl);
    step(kFramesPerSecond);
    shot("03-mixing");
    while (window->getStirTimeLeft() > 0.0f) {
        step();
    }
    while (!window->isFinished()) {
        step();
    }
    EXPECT_EQ(window->getBlender()->getPosition(), window->getBlender()->getInitPos());
    // The praise follows half a second after the finish. At 60 frames a second it must be absent
    // after 28 frames and present after 31.
    step(kFramesPerSecond / 2 - 2);
    EXPECT_EQ(wellDones(), 0u);
    step(3);
    EXPECT_EQ(wellDones(), 1u);
    step(kFramesPerSecond);
    shot("04-well-done");
}

TEST_F(StirStepTest, AWhiskHeldStillAddsNothingAndAMixerHeldStillFinishesInSixSeconds) {
    eng::Vec2 at = drag(window->getStirrer()->getInitPos(), kInBowl);
    // Lets the movement of the drag run out, so that the time read next is that of a whisk at
    // rest.
    step(2);
    const float left = window->getStirTimeLeft();
    step(10 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(window->getStirTimeLeft(), left);
    at = moveTo(at, kAboveTheBowl);
    up(at.x, at.y);
    step(kFramesPerSecond);

    drag(window->getBlender()->getInitPos(), kInBowl);
    const float before = window->getStirTimeLeft();
    int frames = 0;
    // The limit of 20 seconds ends the loop if the mixer adds nothing; the check on the frame
    // count then fails.
    while (window->getStirTimeLeft() > 0.0f && frames < 20 * kFramesPerSecond) {
        step();
        ++frames;
    }
    // The mixer uses stir time at the speed of real time: with 5.9 seconds left, at 60 frames a
    // second, about 354 frames are expected.
    EXPECT_NEAR(frames, before * kFramesPerSecond, 2);
}

TEST_F(StirStepTest, TheWhiskStopsAtTheRightWallWithOneSplashPerArrival) {
    eng::Vec2 at = drag(window->getStirrer()->getInitPos(), kInBowl);
    const auto splashes = [this] {
        int count = 0;
        // Splashes are children of the bowl's back node and are known by their tag, so counting
        // the tag gives those still running.
        for (eng::Node* child : window->getBowlBack()->getChildren()) {
            count += child->getTag() == Window::kRightSplashTag ? 1 : 0;
        }
        return count;
    };
    // The finger goes 60 points past the wall while the whisk stays the margin short of it.
    at = moveTo(at, {bowlRight() + 60, kInBowl.y});
    EXPECT_FLOAT_EQ(window->getStirrer()->getPositionX(), bowlRight() - Window::kWallMargin);
    step(5);
    EXPECT_EQ(splashes(), 1);
    shot("05-splash-at-the-wall");
    at = moveTo(at, at + eng::Vec2(40, 0));
    EXPECT_EQ(splashes(), 1) << "pressing on at the wall splashes once";
    // Measured from the wall, the finger goes from 100 points outside to 100 inside. The whisk has
    // to leave the wall before another arrival can count.
    at = moveTo(at, at + eng::Vec2(-200, 0));
    step(kFramesPerSecond);
    EXPECT_EQ(splashes(), 0) << "a splash removes itself when it is over";
    moveTo(at, at + eng::Vec2(300, 0));
    EXPECT_EQ(splashes(), 1) << "a new arrival at the wall splashes again";
}

struct FloorCase {
    const char* tool;
    bool mixer;
    // Height above the lower edge of the bowl, not a screen position.
    float floor;
};

TEST_F(StirStepTest, EachToolHasItsFloorOnlyInTheBowl) {
    for (const FloorCase& floor :
         {FloorCase{"whisk", false, Window::kWhiskFloor}, FloorCase{"mixer", true, Window::kMixerFloor}}) {
        SCOPED_TRACE(floor.tool);
        // Both branches need the cast, since pointers to two different tool classes have no common
        // type for the conditional operator.
        SkCookingTools* tool = floor.mixer ? static_cast<SkCookingTools*>(window->getBlender())
                                           : static_cast<SkCookingTools*>(window->getStirrer());
        eng::Vec2 at = drag(tool->getInitPos(), kInBowl);
        ASSERT_TRUE(window->isInBowl());
        // The finger goes to the bottom of the screen, well below the bowl, so the tool's height
        // now comes from its floor alone.
        at = moveTo(at, {kInBowl.x, 0});
        EXPECT_FLOAT_EQ(tool->getPositionY(), bowlY() + floor.floor);
        // Going out over the top and waiting for the glide leaves input free for the next tool.
        at = moveTo(at, kAboveTheBowl);
        up(at.x, at.y);
        step(kFramesPerSecond);
        ASSERT_FALSE(window->isInputLocked());
    }
    // Outside the bowl nothing holds a tool up: beside the bowl it goes below the floor.
    const eng::Vec2 beside(0, bowlY());
    drag(window->getStirrer()->getInitPos(), beside);
    EXPECT_FALSE(window->isInBowl());
    EXPECT_FLOAT_EQ(window->getStirrer()->getPositionY(), beside.y);
}

TEST_F(StirStepTest, AWhiskLeftInTheBowlCirclesThenGoesHomeAfterFiveSeconds) {
    const eng::Vec2 at = drag(window->getStirrer()->getInitPos(), kInBowl);
    up(at.x, at.y);
    step();
    SkHand* hand = window->getHand();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), window->getStirrer()->getPosition());
    shot("06-whisk-left-in-the-bowl");
    // With the frame already stepped this ends two frames before five seconds, when the whisk must
    // still be away from home. Five frames more pass the limit, and the glide is under way.
    step(5 * kFramesPerSecond - 3);
    EXPECT_NE(window->getStirrer()->getPosition(), window->getStirrer()->getInitPos());
    step(5);
    EXPECT_TRUE(window->isInputLocked()) << "the whisk glides home";
    for (int frame = 0; frame < kFramesPerSecond && window->isInputLocked(); ++frame) {
        step();
    }
    EXPECT_EQ(window->getStirrer()->getPosition(), window->getStirrer()->getInitPos());
    EXPECT_FALSE(window->isInputLocked());
    EXPECT_TRUE(hand->isVisible()) << "the drag hint starts again";
    EXPECT_EQ(hand->getPosition(), window->getStirrer()->getInitPos()) << "the drag hint starts at the whisk";
}

// The back key leaves the step while the mixer runs; its loop must not play on in the next step.
TEST_F(StirStepTest, LeavingWhileTheMixerStirsStopsItsSound) {
    // The mixer is still held when the back key comes, so its sound cannot have ended through a
    // release.
    drag(window->getBlender()->getInitPos(), kInBowl);
    step(kFramesPerSecond);
    const std::vector<unsigned int> loops = loopsOf(Window::kSoundMixer);
    // Exactly one loop may have started; its handle then tells whether that very sound is still
    // playing after the scene has changed.
    ASSERT_EQ(loops.size(), 1u);
    ASSERT_TRUE(audio->isEffectPlaying(loops[0]));
    back();
    step(3);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), kStirScene - 1);
    EXPECT_FALSE(audio->isEffectPlaying(loops[0]));
}

} // namespace
