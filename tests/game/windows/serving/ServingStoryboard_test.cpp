#include "WindowType.hpp"
#include "data/Player.hpp"
#include "support/Storyboard.hpp"
#include "windows/serving/PhotoWindow.hpp"
#include "windows/serving/SelectSuckerWindow.hpp"

#include "ServedPlay.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The straw and photo steps played by a script as a child plays them, on a drink decorated as
// the earlier steps leave it. Points: the shelf's straws stand at y 735, x 160, 320 and 480;
// the arrows at x 44 and 596, y 735; the cup's middle at (320, 300); Next at (580, 900); on the
// photo the camera at (200, 112), Eat at (440, 112).
class ServingStoryboard : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        drink = std::make_unique<test::ServedPlay>();
        SceneManager::getInstance()->showScene(13);
    }
    void TearDown() override {
        test::StoryboardFixture::TearDown();
        drink.reset();
    }

    std::unique_ptr<test::ServedPlay> drink;
};

TEST_F(ServingStoryboard, StrawThenPhotoThenANewPlay) {
    play(
        "2 shot serving-01-shelf-sliding-in\n"
        "60 shot serving-02-shelf-arriving\n"
        "190 shot serving-03-drag-hint\n"
        "200 down 596 735\n202 up 596 735\n230 shot serving-04-page-2\n"
        "240 down 596 735\n242 up 596 735\n270 shot serving-05-page-3-right-dimmed\n"
        "280 down 44 735\n282 up 44 735\n290 down 44 735\n292 up 44 735\n320 shot serving-06-back-on-page-1\n"
        "330 down 160 735\n332 move 130 700\n334 move 100 660\n336 move 70 620\n338 shot "
        "serving-07-dragged-beside\n"
        "340 up 70 620\n346 shot serving-08-sliding-home\n"
        "380 down 320 735\n382 move 320 690\n384 move 320 640\n386 move 320 590\n388 move 320 560\n"
        "390 shot serving-09-dropped-on-cup\n392 up 320 560\n420 shot serving-10-fading-back\n"
        "460 shot serving-11-straw-in-cup-next\n"
        "470 down 480 735\n472 move 440 690\n474 move 400 640\n476 move 360 590\n478 move 340 560\n480 up "
        "340 560\n"
        "540 shot serving-12-second-straw-replaces\n");
    EXPECT_EQ(Player::getInstance()->getSuckerFileName(), "UI/Sucker/ui_item_xiguan_3.png");

    play("1 down 580 900\n3 up 580 900\n10 shot serving-13-photo\n"
         "130 shot serving-14-camera-wobble\n"
         "140 down 200 112\n142 up 200 112\n144 shot serving-15-flash\n170 shot serving-16-after-flash\n"
         "172 back\n");
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 14);

    play("1 down 440 112\n3 up 440 112\n6 shot serving-17-eat\n");
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 15);
    SceneManager::getInstance()->showScene(14);
    play("5 shot serving-18-photo-again\n10 down 580 900\n12 up 580 900\n40 shot serving-19-title\n");
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 0);
    EXPECT_TRUE(Player::getInstance()->getVecDecInfo().empty());
}

} // namespace
