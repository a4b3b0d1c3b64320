/*
 * Plays the eating step from start to finish as one long scenario and takes a picture at each
 * stage: a first turn that fails, a retry that eats all it can, then the straw and the final
 * praise. SetUp hands four decorations to Player and opens the step. Taps go to fixed screen
 * points, and the waits between them are frame counts that follow from the window's own timing, so
 * a change in the count-in or the turn length shifts the stages.
 */
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkHand.hpp"
#include "support/PlayState.hpp"
#include "support/Storyboard.hpp"
#include "windows/decoration/DecorativeInfo.hpp"
#include "windows/serving/EatWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The eating step played as a child plays it, on a decorated milkshake as the earlier steps leave
// it: the "Image_Milkshake" picture has its lower-left corner at (170, 290); the Refresh button
// stands at (578, 898); the straw's middle is at (320, 710).
class EatingStoryboard : public test::StoryboardFixture {
protected:
    // One decoration: its position is in points of the milkshake picture, not of the screen.
    struct Piece {
        EDECORATIVE_TYPE kind;
        const char* picture;
        eng::Vec2 position;
        float scale;
        float rotation;
    };

    void SetUp() override {
        test::StoryboardFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        test::chooseDrink(405, 104);
        const Piece pieces[] = {
            {EDECORATIVE_TYPE_BACK_FIRST, "UI/Decorative/Pieces/wafer_fan.png", {150, 440}, 1.0f, 0.0f},
            {EDECORATIVE_TYPE_FREE, "UI/Decorative/Pieces/scoop_strawberry.png", {150, 420}, 0.9f, 0.0f},
            {EDECORATIVE_TYPE_FREE, "UI/Decorative/Pieces/cherry.png", {110, 470}, 0.8f, -20.0f},
            {EDECORATIVE_TYPE_FREE_OTHER, "UI/Decorative/Pieces/cookie.png", {205, 440}, 0.7f, 25.0f},
        };
        std::vector<DecorativeInfo*> list;
        for (const Piece& piece : pieces) {
            auto record = std::make_unique<DecorativeInfo>();
            record->setDecorativeType(piece.kind);
            record->setImgName(piece.picture);
            record->setPos(piece.position);
            record->setfScale(piece.scale);
            record->setfRotate(piece.rotation);
            // The plain pointer is taken before the record is moved into the vector; after the
            // move the local pointer is empty.
            list.push_back(record.get());
            records.push_back(std::move(record));
        }
        Player::getInstance()->updateDecInfo(list);
        SceneManager::getInstance()->showScene(15);
        step();
        window = dynamic_cast<EatWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_EAT));
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // Empties the shared list while the records still exist.
        Player::getInstance()->updateDecInfo({});
        test::StoryboardFixture::TearDown();
    }

    void tap(float x, float y) {
        down(x, y);
        // A frame between press and release lets the window see both, so a tap costs two frames.
        step();
        up(x, y);
        step();
    }
    // Bites over the whole top of the drink, a bite every 30 points, until the turn ends.
    void eatEverything() {
        // Nine rows of nine bites are at most 81 taps, or 162 frames.
        for (float y = 600; y <= 840; y += 30) {
            for (float x = 200; x <= 440; x += 30) {
                // Checked before each tap because the grid also crosses the straw, at (320, 720)
                // for example, and a bite after the end of the turn could start the drinking.
                if (window->getTimeLeft() <= 0.0f) {
                    return;
                }
                tap(x, y);
            }
        }
    }

    std::vector<std::unique_ptr<DecorativeInfo>> records;
    EatWindow* window = nullptr;
};

TEST_F(EatingStoryboard, EatingAndDrinkingTheMilkshake) {
    step();
    shot("eating-01-start");
    tap(320, 150);
    step(10);
    shot("eating-02-ready");
    step(30);
    shot("eating-03-go");
    // With the tap's two frames this makes 82 since the start, enough for the count-in to be over.
    step(40);
    for (const auto& [x, y] :
         std::vector<std::pair<float, float>>{{280, 760}, {320, 700}, {380, 730}, {250, 690}}) {
        tap(x, y);
    }
    step(6);
    shot("eating-04-bites");
    // Ten seconds outlast the turn, and four bites are too few to win it.
    step(10 * 60);
    shot("eating-05-not-good");
    tap(578, 898);
    step(4);
    shot("eating-06-retry-ready");
    step(80);
    eatEverything();
    step(2);
    shot("eating-07-all-eaten");
    // The result comes at a whole second, so at this moment either the hand is already there or
    // the turn is still running.
    ASSERT_TRUE(window->getHand()->isVisible() || window->getTimeLeft() > 0.0f);
    // More than one second, so the next measurement has certainly been made.
    step(70);
    shot("eating-08-hand-on-the-straw");
    EXPECT_TRUE(window->getHand()->isVisible());
    tap(320, 720);
    // From here 90 + 150 + 120 frames, about six seconds, take the drink to its end and on to the
    // praise.
    step(90);
    shot("eating-09-drinking");
    step(150);
    shot("eating-10-drunk");
    step(120);
    shot("eating-11-well-done");
    EXPECT_TRUE(window->getWellDoneSkeleton()->isVisible());
}

} // namespace
