/*
 * Plays the door and ingredient step frame by frame and checks how the window answers touches.
 * SetUp() shows the scene and finds the window; the tests then open the door and drag ingredients
 * between the points in kPlacements. Input goes in first, step() lets the game react to it, and
 * the ingredient states, placed count, bar percentage and sound counts are read afterwards.
 * Well-done sounds are counted from the mark that showStep() takes, so earlier effects don't
 * matter.
 */
#include "WindowType.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "game/windows/milkshake/MilkshakeStepFixture.hpp"
#include "props/MoveLoadingBar.hpp"
#include "props/SkHand.hpp"
#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/milkshake/CoolAir.hpp"
#include "windows/milkshake/GateWindow.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int kGateScene = 2;
constexpr float kGrip = 50; // above an ingredient's foot, inside its outline
const eng::Vec2 kDoor(320, 560);

struct Placement {
    int type;
    eng::Vec2 home;
    eng::Vec2 slot;
};
// The layout's shelves and counter slots.
const Placement kPlacements[] = {{ESKMATERIAL_TYPE_EGG, {195, 632}, {140, 140}},
                                 {ESKMATERIAL_TYPE_SUGAR, {320, 632}, {320, 140}},
                                 {ESKMATERIAL_TYPE_MILK, {445, 632}, {230, 140}},
                                 {ESKMATERIAL_TYPE_JAM, {250, 397}, {500, 140}},
                                 {ESKMATERIAL_TYPE_YOGHOURT, {390, 397}, {410, 140}}};

// Both ends of a drag are raised by the same amount, so the finger's way still equals slot minus
// home. The egg's home (195, 632) is touched at (195, 682).
eng::Vec2 grip(const eng::Vec2& foot) {
    return foot + eng::Vec2(0, kGrip);
}

class GateStepTest : public test::MilkshakeStepFixture {
protected:
    void SetUp() override {
        MilkshakeStepFixture::SetUp();
        // A fatal assertion in the base SetUp() returns from that function alone, so the failure
        // has to be looked up here before going on.
        if (HasFatalFailure()) {
            return;
        }
        showStep(kGateScene);
        gate = dynamic_cast<GateWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_GATE));
        ASSERT_NE(gate, nullptr);
        ASSERT_NE(gate->getLoadingBar(), nullptr);
    }

    void openDoor() {
        tap(kDoor);
        step();
    }

    static SkMaterialBase* material(int type) { return SkMaterialManager::getInstance()->getMaterial(type); }

    // Drags the ingredient from its shelf onto its slot and lets go.
    void place(const Placement& placement) {
        const eng::Vec2 at = drag(grip(placement.home), grip(placement.slot));
        up(at.x, at.y);
        step(20);
    }

    float barPercent() const { return gate->getLoadingBar()->getLoadingBarMove()->getPercent(); }

    GateWindow* gate = nullptr;
};

TEST_F(GateStepTest, TheDoorOpensOnceWithColdAirAndTheBar) {
    shot("01-closed");
    openDoor();
    EXPECT_TRUE(gate->getCoolAir()->isVisible());
    ASSERT_NE(gate->getCoolAir()->getSkeleton()->getCurrent(0), nullptr);
    EXPECT_EQ(gate->getCoolAir()->getSkeleton()->getCurrent(0)->getAnimationName(), CoolAir::kAnimation);
    EXPECT_NE(gate->getMLayout()->getChildByTag(GateWindow::kSnowTag), nullptr);
    EXPECT_TRUE(gate->getLoadingBar()->isVisible());
    EXPECT_TRUE(gate->getHand()->getReminderClickComplete());
    step(40);
    shot("02-open");
}

TEST_F(GateStepTest, FivePlacementsFillTheBarAndStartOneWellDone) {
    openDoor();
    // Each placement is worth 20 percent: i = 0 leaves the bar at 20 and i = 3 at 80. The bar is
    // read 40 frames after the finger lifts, 20 of them spent inside place().
    for (int i = 0; i < 4; ++i) {
        place(kPlacements[i]);
        step(20);
        EXPECT_EQ(material(kPlacements[i].type)->getSkMaterialState(), ESKMATERIAL_STATE_PLACED);
        EXPECT_FLOAT_EQ(barPercent(), 20.0f * (i + 1));
    }
    EXPECT_EQ(wellDones(), 0u) << "the bar's arrivals at 20 to 80 % start nothing";
    shot("03-four-placed");

    const Placement& last = kPlacements[4];
    eng::Vec2 at = grip(last.home);
    down(at.x, at.y);
    step();
    const eng::Vec2 slot = grip(last.slot);
    // The last drag is written out because place() would run 20 frames past the drop, while the
    // checks below count frames from the placement. The count can reach 5 before the finger gets
    // to the slot, so the loop stops there. The distance test ends it if nothing is taken, and the
    // assertion below then reports that.
    while (gate->getPlacedCount() < 5 && at.distance(slot) > 0.5f) {
        at = at.distance(slot) > 20.0f ? at + (slot - at).getNormalized() * 20.0f : slot;
        move(at.x, at.y);
        step();
    }
    ASSERT_EQ(gate->getPlacedCount(), 5);
    up(at.x, at.y);
    // After 18 frames the bar is still short of full; the 19th fills it and starts the sound,
    // which ties the sound to the bar's arrival and not to the drop.
    step(18);
    EXPECT_LT(barPercent(), 100.0f);
    EXPECT_EQ(wellDones(), 0u);
    step();
    EXPECT_FLOAT_EQ(barPercent(), 100.0f);
    EXPECT_EQ(wellDones(), 1u);
    step(3 * kFramesPerSecond);
    EXPECT_EQ(wellDones(), 1u);
    shot("04-well-done");
}

TEST_F(GateStepTest, OnlyTheSlotOfTheSameTypeTakesAnIngredient) {
    openDoor();
    // A slot can take an ingredient while the finger is still down, so hovering over the wrong one
    // for 10 frames is enough to show that it refuses.
    const eng::Vec2 at = drag(grip(kPlacements[0].home), grip(kPlacements[1].slot));
    step(10);
    EXPECT_EQ(gate->getPlacedCount(), 0);
    EXPECT_EQ(gate->getShadowSlots().size(), 5u);
    EXPECT_EQ(material(ESKMATERIAL_TYPE_EGG)->getSkMaterialState(), ESKMATERIAL_STATE_HELD);
    up(at.x, at.y);
    step(kFramesPerSecond);
    EXPECT_EQ(material(ESKMATERIAL_TYPE_EGG)->getPosition(), kPlacements[0].home);
    EXPECT_EQ(material(ESKMATERIAL_TYPE_EGG)->getSkMaterialState(), ESKMATERIAL_STATE_REST);
}

TEST_F(GateStepTest, AnIngredientGlidingHomeRefusesTouchesOnTheOthers) {
    openDoor();
    // Letting go 240 points below the grip leaves a way to glide, so the sugar is touched while
    // the window is still locked.
    const eng::Vec2 at = drag(grip(kPlacements[0].home), grip(kPlacements[0].home) + eng::Vec2(0, -240));
    up(at.x, at.y);
    step();
    ASSERT_TRUE(gate->isInputLocked());
    const eng::Vec2 sugar = grip(kPlacements[1].home);
    down(sugar.x, sugar.y);
    step();
    move(sugar.x - 40, sugar.y - 40);
    step();
    up(sugar.x - 40, sugar.y - 40);
    step();
    EXPECT_EQ(material(ESKMATERIAL_TYPE_SUGAR)->getSkMaterialState(), ESKMATERIAL_STATE_REST);
    EXPECT_EQ(material(ESKMATERIAL_TYPE_SUGAR)->getPosition(), kPlacements[1].home);

    // Thirty frames outlast the glide. The same point then takes the sugar, so it was the lock
    // that refused it before.
    step(kFramesPerSecond / 2);
    ASSERT_FALSE(gate->isInputLocked());
    down(sugar.x, sugar.y);
    step();
    EXPECT_EQ(gate->getHeldMaterial(), material(ESKMATERIAL_TYPE_SUGAR));
}

// A second finger-down without a lift cancels the first touch: the hold must end as a release
// does, or the ingredient stays held and every later touch is refused.
TEST_F(GateStepTest, ACancelledHoldGlidesHomeAndCanBeTakenAgain) {
    openDoor();
    const eng::Vec2 at = drag(grip(kPlacements[0].home), grip(kPlacements[0].home) + eng::Vec2(60, -200));
    down(at.x, at.y);
    step(kFramesPerSecond / 2);
    SkMaterialBase* egg = material(ESKMATERIAL_TYPE_EGG);
    EXPECT_EQ(egg->getPosition(), kPlacements[0].home);
    EXPECT_EQ(egg->getSkMaterialState(), ESKMATERIAL_STATE_REST);
    EXPECT_EQ(gate->getHeldMaterial(), nullptr);
    EXPECT_FALSE(gate->isInputLocked());

    // The second touch has to be lifted first, or the down that starts the next drag would cancel
    // it in turn.
    up(at.x, at.y);
    step();
    place(kPlacements[0]);
    EXPECT_EQ(gate->getPlacedCount(), 1);
}

} // namespace
