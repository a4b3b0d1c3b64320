/*
 * Plays one whole visit to the decorating step from scripts of taps, drags and screenshots, and
 * checks the window and the list of pieces between them. The fixture puts the play in the state
 * the step needs, opens scene 12 and looks up the window. Each script counts its frames from its
 * own start, while pieces, scroll position and chosen category carry over, so the scripts depend
 * on their order.
 */
#include "WindowType.hpp"
#include "data/Player.hpp"
#include "props/Decorative.hpp"
#include "support/PlayState.hpp"
#include "support/Storyboard.hpp"
#include "windows/decoration/DecorativeManager.hpp"
#include "windows/decoration/DecorativeWindow.hpp"

#include <gtest/gtest.h>

namespace {

// The decorating step played by a script as a child plays it, on a cup chosen and a jam poured
// as the earlier steps leave them. Points: the category buttons stand at y 250, the list
// entries at y 110 from x 158 every 114 points, the arrows at x 58 and 582; a new piece
// stands at (290, 575).
class DecoratingStoryboard : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so the failure has to be
        // asked for here before the scene is opened.
        if (HasFatalFailure()) {
            return;
        }
        Player* player = Player::getInstance();
        test::chooseCup(405);
        player->setSelectMakeJamFlaverTag(104);
        SceneManager::getInstance()->showScene(12);
        window = dynamic_cast<DecorativeWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_DECORATIVE));
        ASSERT_NE(window, nullptr);
    }

    std::size_t pieces() const { return DecorativeManager::getInstance()->getDecoratives().size(); }

    DecorativeWindow* window = nullptr;
};

TEST_F(DecoratingStoryboard, DecoratingTheDrink) {
    // The right arrow is held for 40 frames and the left one for 60, so the list surely gets back
    // to its start: at 400 points a second that is about 267 points out and up to 400 back.
    play("2 shot decorating-01-start\n"
         "215 shot decorating-02-idle-hint\n"
         "230 down 200 250\n232 up 200 250\n240 shot decorating-03-cream\n"
         "250 down 320 250\n252 up 320 250\n260 shot decorating-04-fruit\n"
         "270 down 440 250\n272 up 440 250\n280 shot decorating-05-chocolate\n"
         "290 down 560 250\n292 up 560 250\n300 shot decorating-06-candy\n"
         "310 down 80 250\n312 up 80 250\n320 shot decorating-07-ice-cream\n"
         "330 down 582 110\n360 shot decorating-08-scrolling\n370 up 582 110\n"
         "380 down 58 110\n440 up 58 110\n");
    EXPECT_EQ(window->getCurListViewPercent(), 0.0f);

    // The ring is gripped 85 points above the piece's centre and let go at (385, 750), about 112
    // points from the centre at (290, 690). That ratio is about 1.3, in keeping with the scale
    // above 1.2 asked for below, while the position stays where the drag left it.
    play("1 down 320 250\n3 up 320 250\n"
         "10 down 158 110\n12 up 158 110\n20 shot decorating-09-free-piece\n"
         "30 down 290 575\n32 move 290 600\n34 move 290 630\n36 move 290 660\n38 move 290 690\n"
         "40 shot decorating-10-dragged\n42 up 290 690\n"
         "50 down 290 775\n52 move 290 780\n54 move 290 800\n56 move 290 815\n"
         "58 shot decorating-11-ring-out\n"
         "60 move 330 805\n62 move 365 785\n64 move 385 750\n66 shot decorating-12-ring-round\n68 up 385 "
         "750\n");
    const Decorative* strawberry = DecorativeManager::getInstance()->getDecoratives().back();
    EXPECT_EQ(strawberry->getPosition(), eng::Vec2(120, 345));
    EXPECT_GT(strawberry->getScale(), 1.2f);
    EXPECT_NE(strawberry->getRotation(), 0.0f);

    // An entry's x follows from its place: 158 + 3 * 114 = 500 is the fourth. After the arrow has
    // been held for 45 frames the list has moved 300 points, so x 428 hits the entry at 728, the
    // sixth.
    play("1 down 80 250\n3 up 80 250\n"
         "10 down 158 110\n12 up 158 110\n20 shot decorating-13-back-piece-6\n"
         "30 down 500 110\n32 up 500 110\n40 shot decorating-14-back-piece-7-replaces-6\n"
         "50 down 386 110\n52 up 386 110\n"
         "60 down 582 110\n105 up 582 110\n"
         "115 down 428 110\n117 up 428 110\n125 shot decorating-15-entries-90-91\n");
    EXPECT_EQ(window->getFirstBackPiece(), nullptr);
    EXPECT_EQ(window->getSecondBackPiece(), nullptr);
    EXPECT_EQ(pieces(), 1u);

    play("1 down 320 250\n3 up 320 250\n"
         "10 down 272 110\n12 up 272 110\n"
         "20 down 290 575\n22 move 230 575\n24 move 170 575\n26 move 110 575\n"
         "32 shot decorating-16-piece-falling\n34 up 110 575\n"
         "50 down 560 250\n52 up 560 250\n"
         "60 down 582 110\n90 up 582 110\n"
         "100 down 414 110\n102 up 414 110\n"
         "110 down 290 575\n112 move 350 575\n114 move 410 575\n116 move 470 575\n118 move 530 575\n"
         "124 shot decorating-17-card-falling\n126 up 530 575\n");
    EXPECT_EQ(pieces(), 2u); // the strawberry and the card, still falling
    // Refresh has to take the card too, although it is in the middle of its fall.
    play("40 down 570 770\n42 up 570 770\n50 shot decorating-18-refresh\n");
    EXPECT_EQ(pieces(), 0u);

    play("1 down 200 250\n3 up 200 250\n"
         "10 down 158 110\n12 up 158 110\n"
         "20 down 290 575\n22 move 280 620\n24 move 270 660\n26 move 260 700\n28 up 260 700\n"
         "40 down 272 110\n42 up 272 110\n"
         "50 down 290 575\n52 move 320 610\n54 move 350 650\n56 up 350 650\n"
         "70 down 80 250\n72 up 80 250\n"
         "80 down 272 110\n82 up 272 110\n"
         "90 down 440 250\n92 up 440 250\n"
         "100 down 386 110\n102 up 386 110\n"
         "220 shot decorating-19-new-pieces\n"
         "230 down 570 890\n232 up 570 890\n250 shot decorating-20-next\n");
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), 13);
    // The two cream pieces are made first, yet record 0 is the first back piece, since recording
    // moves that kind to the front.
    const std::vector<DecorativeInfo*> records = Player::getInstance()->getVecDecInfo();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]->getDecorativeType(), EDECORATIVE_TYPE_BACK_FIRST);
}

} // namespace
