/*
 * Runs one long story on a single machine and takes a named picture at each stage. Text scripts
 * passed to play() run frames, send touches and take the shots, while the test starts most
 * animations by index between two scripts. Touches reach the machine through a listener that opens
 * the lid and counts full button presses; the motor itself is started by index. The stages build
 * on each other, so their order matters.
 */
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/render/Image.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/BlenderTool.hpp"
#include "support/Pictures.hpp"
#include "support/Storyboard.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

const eng::Vec2 kMachinePlace{320.0f, 200.0f};
constexpr int kSecond = 60;

// The milkshake machine played through a blending and a pouring: a tap on the lid opens it and
// presses on the button start and stop the motor, as the blending step does; the pours and the
// speeds are played by index.
class BlenderToolStoryboard : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would run on a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        machine = eng::makeAutoreleased<BlenderTool>();
        ASSERT_NE(machine, nullptr);
        machine->setPosition(kMachinePlace);
        layer->addChild(machine);
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
            // The machine's checks take points relative to its anchor: a tap at (320, 700) with
            // the machine at (320, 200) becomes (0, 500), which lies on the lid.
            const eng::Vec2 point = machine->convertToNodeSpaceAR(touch->getLocation());
            if (machine->getBlenderToolState() == EBLENDERTOOL_STATE_EMPTY &&
                machine->checkClickBodyCoverWhenTouchBegan(point)) {
                machine->playAniWithAniIndex(EBLENDERTOOL_ANI_OPEN_LID);
            }
            machine->checkClickBtnWhenTouchBegan(point);
            // Claims the touch; without this the listener would get no onTouchEnded and no press
            // would be counted.
            return true;
        };
        touches->onTouchEnded = [this](eng::Touch* touch, eng::Event*) {
            if (machine->checkClickSameBtnWhenTouchEnd(machine->convertToNodeSpaceAR(touch->getLocation()))) {
                ++buttonPresses;
            }
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches,
                                                                                                   layer);
    }

    // Where the hint hand taps the button, in design points.
    eng::Vec2 buttonOnScreen() const {
        const eng::Bone* centre = machine->getSkAniBtn()->findBone("bone12");
        // The bone's position is relative to the button skeleton, so this holds as long as that
        // skeleton sits unscaled at the machine's origin.
        return machine->convertToWorldSpaceAR({centre->getWorldX(), centre->getWorldY()});
    }

    std::string press(const eng::Vec2& at, int frame) const {
        // The casts cut the point to whole numbers: (320.0, 278.6) at frame 1 gives "1 down 320
        // 278" and "4 up 320 278".
        const std::string where =
            std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
        return std::to_string(frame) + " down " + where + "\n" + std::to_string(frame + 3) + " up " + where +
               "\n";
    }

    // Takes away the body, the button and the bowl; a further child of another kind would be
    // counted as a drop too.
    std::size_t flyingDrops() const { return machine->getChildrenCount() - 3; }

    BlenderTool* machine = nullptr;
    int buttonPresses = 0;
};

TEST_F(BlenderToolStoryboard, OpenFillBlendAtEachSpeedShowEachResultAndPourOut) {
    play("20 shot machine-01-closed\n"
         "30 down 320 700\n"
         "33 up 320 700\n"
         "100 shot machine-02-open-ice-ready\n");
    // Ends the story here if the tap missed the lid. Frame numbers start again with each play()
    // call.
    ASSERT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_LID_OPEN);

    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_POUR_ICE);
    play("56 shot machine-03-pouring-ice\n"
         "80 shot machine-04-ice-falling\n"
         "130 shot machine-05-ice-in-mix-ready\n");
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_POUR_MIX);
    play("60 shot machine-06-pouring-mix\n"
         "100 shot machine-07-mix-rising\n"
         "170 shot machine-08-filled-lid-closed\n");
    ASSERT_EQ(machine->getBlenderToolState(), EBLENDERTOOL_STATE_MIX_POURED);

    play(press(buttonOnScreen(), 1));
    ASSERT_EQ(buttonPresses, 1);
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_SLOW);
    play("40 shot machine-09-speed-1\n");
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_MIDDLE);
    play("40 shot machine-10-speed-2\n");
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_FAST);
    play("80 shot machine-11-speed-3-drops\n");
    EXPECT_GT(flyingDrops(), 0u);
    play("15 shot machine-12-speed-3-more-drops\n");

    play(press(buttonOnScreen(), 1));
    ASSERT_EQ(buttonPresses, 2);
    // Ends the throwing of drops, so those still in the air can land during the three results; the
    // check after the loop depends on it.
    machine->stopPlayRandomSkEffect();
    struct Result {
        int index;
        const char* shot;
    };
    for (const Result& result : {Result{EBLENDERTOOL_ANI_RESULT_RUNNY, "machine-13-result-too-early"},
                                 Result{EBLENDERTOOL_ANI_RESULT_RIGHT, "machine-14-result-just-right"},
                                 Result{EBLENDERTOOL_ANI_RESULT_FROZEN, "machine-15-result-too-late"}}) {
        machine->playAniWithAniIndex(result.index);
        // Shoots 70 frames after each result starts.
        play(std::to_string(kSecond + 10) + " shot " + result.shot + "\n");
    }
    EXPECT_EQ(flyingDrops(), 0u);

    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_JUG_ONLY);
    play("30 shot machine-16-jug-ready-to-pour\n");
    machine->playAniWithAniIndex(EBLENDERTOOL_ANI_POUR_OUT);
    play("50 shot machine-17-pouring-out\n"
         "100 shot machine-18-pouring-out-emptying\n"
         "170 shot machine-19-poured\n");
}

} // namespace
