/*
 * Plays three jam scenes with a simulated finger and saves a numbered picture at each stage: four
 * ingredients put on the bowl, a fruit cut at two lines, and a pot stirred with two tools. Each
 * test opens its scene by number, asserts that the window is there, then alternates finger events
 * with counted frame steps, so the waits decide which moment a picture catches. The expectations
 * on the window come late, after the play they judge.
 */
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/Blender.hpp"
#include "props/SkMaterialManager.hpp"
#include "props/Stirrer.hpp"
#include "support/Storyboard.hpp"
#include "engine/ui/ImageView.hpp"
#include "windows/jam/CutFriut.hpp"
#include "windows/jam/SelectJamMaterialWindow.hpp"
#include "windows/jam/StirJamMaterialWindow.hpp"

#include <gtest/gtest.h>

namespace {

// The jam ingredients and the jam stirring played as a child plays them, strawberry jam chosen
// as the flavour window leaves it, with a shot at each moment.
class JamStoryboard : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        // A fatal assertion in the base setup only leaves that function, so without this check the
        // lines below would run on a half-built game.
        if (HasFatalFailure()) {
            return;
        }
        Player::getInstance()->setSelectStirJamFlaverTag(107);
        // The login scene loads the menu overlay's pictures for the whole play.
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MENU);
    }

    // A point well inside the outline, in world points.
    static eng::Vec2 grip(const SkBoxOutline& outline, const eng::Node* space) {
        // The vertices lie flat as x, y, x, y, and their average is the point used: corners (0,0),
        // (10,0), (10,10), (0,10) sum to (20,20), times 1/4 gives (5,5). The outline needs at
        // least one vertex, and the node passed as space must be the one whose local coordinates
        // it is written in.
        const eng::Polygon& polygon = outline.getPolygon();
        eng::Vec2 sum;
        for (int i = 0; i < polygon.getVertexCount(); ++i) {
            sum += eng::Vec2(polygon.vertices[2 * i], polygon.vertices[2 * i + 1]);
        }
        return space->convertToWorldSpace(sum * (1.0f / static_cast<float>(polygon.getVertexCount())));
    }

    // Drags from the point to the target over the frames, the finger left down.
    void dragTo(eng::Vec2 from, eng::Vec2 to, int frames) {
        down(from.x, from.y);
        step();
        // Counting starts at 1 because the press already covers the starting point, and the last
        // pass has a fraction of exactly 1, so the finger ends on the target. The caller must
        // release it with up().
        for (int i = 1; i <= frames; ++i) {
            const eng::Vec2 finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
            move(finger.x, finger.y);
            step();
        }
    }
};

TEST_F(JamStoryboard, FourIngredientsPourIntoTheJamBowl) {
    SceneManager::getInstance()->showScene(9);
    auto* window = dynamic_cast<SelectJamMaterialWindow*>(
        WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SELECT_JAM_MATERIAL));
    ASSERT_NE(window, nullptr);
    step(130);
    shot("jam-ingredients-01-table-and-hint");
    const char* names[] = {"spice", "sugar", "water", "milk"};
    // Two pictures are taken per ingredient, so the number goes 2, 4, 6, 8 at the start of the
    // passes and index / 2 - 1 picks names 0 to 3. The names must stay in the order of the types
    // below.
    int index = 2;
    for (int type : {ESKMATERIAL_TYPE_SPICE, ESKMATERIAL_TYPE_SUGAR, ESKMATERIAL_TYPE_WATER, ESKMATERIAL_TYPE_MILK}) {
        SkMaterialBase* ingredient = SkMaterialManager::getInstance()->getMaterial(type);
        const eng::Vec2 from = grip(ingredient->getSkTouchPoly(), ingredient->getAni());
        dragTo(from, {300, 520}, 24);
        up(300, 520);
        step(90);
        const std::string name = names[index / 2 - 1];
        shot("jam-ingredients-0" + std::to_string(index++) + "-" + name + "-on-the-bowl");
        // The grip is worked out again because the drag has moved the ingredient since the first
        // one.
        const eng::Vec2 tap = grip(ingredient->getSkTouchPoly(), ingredient->getAni());
        down(tap.x, tap.y);
        step();
        up(tap.x, tap.y);
        step(45);
        shot("jam-ingredients-0" + std::to_string(index++) + "-" + name + "-pouring");
        step(200);
    }
    EXPECT_EQ(window->expectedType(), 0);
    step(60);
    shot("jam-ingredients-10-well-done");
}

TEST_F(JamStoryboard, CuttingTheStrawberryLeftThenRight) {
    SceneManager::getInstance()->showScene(10);
    auto* window = dynamic_cast<CutFriut*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_CUT_FRUIT));
    ASSERT_NE(window, nullptr);
    step(20);
    shot("cutting-01-knife-resting");
    eng::ui::ImageView* knife = window->getKnife();
    const eng::Vec2 home = knife->convertToWorldSpaceAR(eng::Vec2::ZERO);
    int index = 2;
    for (eng::ui::Widget* line : {static_cast<eng::ui::Widget*>(window->getLeftLine()),
                                  static_cast<eng::ui::Widget*>(window->getRightLine())}) {
        const std::string side = index == 2 ? "left" : "right";
        const eng::Vec2 blade = knife->getChildren().front()->convertToWorldSpaceAR(eng::Vec2::ZERO);
        // The finger holds the knife at its own anchor, but the knife's first child has to reach
        // the line, so the offset between the two is added. With that child 40 left of the anchor,
        // the finger aims 40 right of the line. The offset holds only if the knife is back at its
        // starting place when the second pass begins.
        const eng::Vec2 onLine = line->convertToWorldSpaceAR(eng::Vec2::ZERO) + home - blade;
        // Over the fruit's top, then down onto the line, so that the knife crosses no other line.
        const eng::Vec2 above(onLine.x, onLine.y + 300);
        dragTo(home, home + eng::Vec2(0, 560), 8);
        for (int i = 1; i <= 8; ++i) {
            const eng::Vec2 finger = home + eng::Vec2(0, 560) + (above - home - eng::Vec2(0, 560)) * (i / 8.0f);
            move(finger.x, finger.y);
            step();
        }
        // Ten moves of 30 cover the 300 down to the line, and the descent stops early once the
        // window turns busy. The sixth move, 120 above the line, must be reached for its picture,
        // or the later pictures would be numbered one lower.
        for (int i = 1; i <= 10 && !window->isBusy(); ++i) {
            move(above.x, above.y - 30.0f * i);
            step();
            if (i == 6) {
                shot("cutting-0" + std::to_string(index++) + "-knife-held-lines-blinking");
            }
        }
        up(onLine.x, onLine.y);
        step(50);
        shot("cutting-0" + std::to_string(index++) + "-" + side + "-knife-at-the-line");
        step(50);
        shot("cutting-0" + std::to_string(index++) + "-" + side + "-slicing");
        step(90);
        shot("cutting-0" + std::to_string(index++) + "-" + side + "-piece-falls-away");
    }
    EXPECT_TRUE(window->isLeftCut() && window->isRightCut());
    step(40);
    shot("cutting-10-great");
}

TEST_F(JamStoryboard, StirringTheStrawberryJam) {
    SceneManager::getInstance()->showScene(11);
    auto* window = dynamic_cast<StirJamMaterialWindow*>(
        WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_STIR_JAM_MATERIAL));
    ASSERT_NE(window, nullptr);
    step(100);
    shot("jam-stirring-01-fruit-falling");
    step(140);
    shot("jam-stirring-02-fruit-sunk-and-hint");
    Stirrer* whisk = window->getWhisk();
    dragTo(grip(whisk->getSkTouchPoly(), whisk->getSkCookingToolAni()), {320, 470}, 20);
    eng::Vec2 finger{320, 470};
    for (int i = 0; i < 120; ++i) {
        // The direction flips every 15 frames: x climbs from 320 to 530, returns to 320, and so
        // on. At i = 50 the finger is six steps into the fourth stretch, at 530 - 84 = 446; the
        // eight stretches end back at 320.
        finger.x += (i / 15) % 2 ? -14.0f : 14.0f;
        move(finger.x, finger.y);
        step();
        if (i == 50) {
            shot("jam-stirring-03-whisk-splashing");
        }
    }
    up(finger.x, finger.y);
    step(90);
    shot("jam-stirring-04-whisk-home-after-two-seconds");
    Blender* mixer = window->getMixer();
    dragTo(grip(mixer->getSkTouchPoly(), mixer->getSkCookingToolAni()), {320, 480}, 20);
    step(120);
    shot("jam-stirring-05-mixer-stirring");
    step(200);
    // Checked while the finger is still down, so the stirring has to finish during the hold and
    // not through the release. A failure prints the stirring time still left.
    EXPECT_TRUE(window->isFinished()) << window->getRemainingStirTime();
    up(320, 480);
    step(120);
    shot("jam-stirring-06-stirred-well-done");
}

} // namespace
