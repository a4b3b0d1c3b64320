/*
 * Plays the step that fills the bowl, sending finger events to the window and advancing it frame
 * by frame. SetUp opens the step and finds its window; the tests then compare the window's
 * material order, whose last entry is the ingredient now due, with the ingredients' states and the
 * bowl's current animation. Timings are counted in frames, so the number and order of the step
 * calls matter.
 */
#include "WindowType.hpp"
#include "game/windows/milkshake/MilkshakeStepFixture.hpp"
#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/milkshake/BlendMilkshakeMaterial.hpp"
#include "windows/milkshake/SelectMilkshakeMaterialWindow.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int kIngredientsScene = 3;
constexpr float kShelfY = 662;
constexpr float kGrip = 50; // above an ingredient's foot, inside its outline
const eng::Vec2 kOverTheBowl(330, 520);

// One round of the step. The rows below must stay in pouring order, because the turn test derives
// from a row's place both which ingredient is due and how many are left.
struct Pour {
    int type;
    float homeX;
    const char* bowlAnimation;
    float seconds; // from the tap to the slide-out: the lead-in and the pour
    // Signed distance along x: milk powder goes from 90 to -310, past the left edge, and water
    // from 550 to 950, past the right one.
    float slide;
};
// The order of the step, with each ingredient's shelf place.
const Pour kPours[] = {{ESKMATERIAL_TYPE_MILKPOWDER, 90, "daonaixifen", 3.1f, -400},
                       {ESKMATERIAL_TYPE_SUGAR, 205, "daotang", 3.1f, -400},
                       {ESKMATERIAL_TYPE_YOGHOURT, 320, "daoniunai", 3.4f, -400},
                       {ESKMATERIAL_TYPE_JAM, 435, "daoguojiang", 3.1f, 400},
                       {ESKMATERIAL_TYPE_WATER, 550, "daoshui", 3.1f, 400}};

class IngredientsStepTest : public test::MilkshakeStepFixture {
protected:
    void SetUp() override {
        MilkshakeStepFixture::SetUp();
        // A failed ASSERT leaves just the function it stands in, so a failure in the base SetUp
        // has to be looked up here.
        if (HasFatalFailure()) {
            return;
        }
        showStep(kIngredientsScene);
        window = dynamic_cast<SelectMilkshakeMaterialWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SELECT_MILKSHAKE_MATERIAL));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getBowlContent(), nullptr);
    }

    static SkMaterialBase* material(int type) { return SkMaterialManager::getInstance()->getMaterial(type); }

    static eng::Vec2 onShelf(float x) { return {x, kShelfY + kGrip}; }

    const std::string& bowlAnimation() const { return window->getBowlContent()->getCurrentAniName(); }

    // Drags the ingredient from its shelf over the bowl and waits until it has settled there.
    void dropOverBowl(float homeX) {
        const eng::Vec2 at = drag(onShelf(homeX), kOverTheBowl);
        up(at.x, at.y);
        step();
        // Input stays locked while the ingredient travels. Waiting for the unlock, for a second at
        // most, keeps the exact travel time out of the test.
        for (int frame = 0; frame < kFramesPerSecond && window->isInputLocked(); ++frame) {
            step();
        }
        ASSERT_FALSE(window->isInputLocked()) << "the ingredient never arrived over the bowl";
    }

    SelectMilkshakeMaterialWindow* window = nullptr;
};

// Water is last in the order, so touching it must pick up nothing. The finger is lifted before the
// powder is pressed, which makes the second press a new gesture.
TEST_F(IngredientsStepTest, MilkPowderGoesFirstEvenIfWaterIsTouched) {
    const eng::Vec2 water = onShelf(550);
    down(water.x, water.y);
    step();
    EXPECT_EQ(window->getHeldMaterial(), nullptr);
    EXPECT_EQ(material(ESKMATERIAL_TYPE_WATER)->getSkMaterialState(), ESKMATERIAL_STATE_REST);
    up(water.x, water.y);
    step();

    const eng::Vec2 powder = onShelf(90);
    down(powder.x, powder.y);
    step();
    EXPECT_EQ(window->getHeldMaterial(), material(ESKMATERIAL_TYPE_MILKPOWDER));
    EXPECT_EQ(material(ESKMATERIAL_TYPE_MILKPOWDER)->getSkMaterialState(), ESKMATERIAL_STATE_HELD);
}

// Each waiting ingredient is tapped in turn: it pours while the bowl shows its layer, then
// slides 400 points off the side it stands on in a third of a second and is gone.
TEST_F(IngredientsStepTest, EachIngredientPoursInTurnAndSlidesOffItsSide) {
    for (const Pour& pour : kPours) {
        SCOPED_TRACE(pour.bowlAnimation);
        ASSERT_EQ(window->getMaterialOrder().back(), pour.type);
        SkMaterialBase* ingredient = material(pour.type);
        // Setting the state by hand skips the drag, so the ingredient still stands at its shelf
        // place and is tapped there.
        ingredient->setSkMaterialState(ESKMATERIAL_STATE_PLACED);
        down(pour.homeX, kShelfY + kGrip);
        step();
        up(pour.homeX, kShelfY + kGrip);
        EXPECT_EQ(bowlAnimation(), pour.bowlAnimation);
        const int leaving = static_cast<int>(pour.seconds * kFramesPerSecond);
        step(leaving - 2);
        EXPECT_FLOAT_EQ(ingredient->getPositionX(), pour.homeX) << "left before its pour was over";
        // Two frames finish the pour and 12 belong to the slide. At 60 frames a second the slide
        // lasts 20 frames, so about 240 of 400 points are covered, within the 80 allowed around
        // 200.
        step(2 + 12);
        EXPECT_NEAR(ingredient->getPositionX() - pour.homeX, pour.slide / 2, 0.2f * 400);
        step(10);
        // The distance to the last row is the number still waiting: 4 after milk powder, 0 after
        // water.
        EXPECT_EQ(window->getMaterialOrder().size(), static_cast<std::size_t>(&kPours[4] - &pour));
    }
    EXPECT_EQ(wellDones(), 1u);
    shot("05-all-poured");
}

TEST_F(IngredientsStepTest, AnIngredientOverTheBowlPoursOnceAfterItsHint) {
    dropOverBowl(90);
    SkMaterialBase* powder = material(ESKMATERIAL_TYPE_MILKPOWDER);
    const eng::Vec2 tapHere = powder->getPosition() + eng::Vec2(0, kGrip);
    shot("01-over-the-bowl");
    // This tap comes just before 1.1 seconds are over and must change nothing; the one about 0.2
    // seconds later starts the pour.
    step(static_cast<int>(1.1f * kFramesPerSecond) - 2);
    tap(tapHere);
    EXPECT_EQ(powder->getSkMaterialState(), ESKMATERIAL_STATE_MOVING);
    EXPECT_EQ(bowlAnimation(), "kong");

    step(static_cast<int>(0.2f * kFramesPerSecond) - 2);
    tap(tapHere);
    EXPECT_EQ(powder->getSkMaterialState(), ESKMATERIAL_STATE_POURING);
    EXPECT_EQ(bowlAnimation(), "daonaixifen");
    // A tap during the pour must not count. The four seconds that follow outlast the 3.1 of the
    // pour and the slide, so a second lost turn would show in the order's size.
    tap(tapHere);
    step(kFramesPerSecond);
    shot("02-pouring");
    step(3 * kFramesPerSecond);
    ASSERT_EQ(window->getMaterialOrder().size(), 4u) << "two pours drop two turns";
    EXPECT_EQ(window->getMaterialOrder().back(), ESKMATERIAL_TYPE_SUGAR);
}

} // namespace
