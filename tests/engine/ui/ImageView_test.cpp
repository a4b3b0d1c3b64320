/*
 * Loads pictures from plain files and atlas frames into an image view, renders it and compares
 * single pixels and the reported size. Views are anchored at their lower-left corner, so a pixel's
 * coordinates in the shot are also its coordinates in the view, with y counting upwards. Missing
 * pictures are tried both with and without the checker that can stand in for them.
 */
#include "engine/ui/ImageView.hpp"

#include "support/LogCapture.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;
using eng::ui::ImageView;
using eng::ui::Widget;

const Color4B kNormalGreen{60, 180, 75, 255}, kStarYellow{250, 200, 40, 255};
const Color4B kFrameRed{220, 40, 40, 255}, kWhite{255, 255, 255, 255};

class ImageViewTest : public test::UiDrawingTest {
protected:
    // The view with its lower-left corner at the picture's origin.
    static ImageView* placed(ImageView* view) {
        // Returns the view it was given, so the call can wrap create() directly.
        view->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
        return view;
    }
};

TEST_F(ImageViewTest, ShowsAFileOrAFrameAtItsOwnSize) {
    const struct {
        const char* name;
        Widget::TextureResType type;
        eng::Size size;
        Color4B color;
    } cases[] = {{"button_normal.png", Widget::TextureResType::LOCAL, {40, 20}, kNormalGreen},
                 {"star.png", Widget::TextureResType::PLIST, {16, 16}, kStarYellow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageView* view = placed(ImageView::create(c.name, c.type));
        EXPECT_EQ(view->getContentSize(), c.size);
        // The canvas is larger than either picture, which leaves room to sample just outside the
        // right and top edges.
        eng::Image* shot = render(view, 48, 24);
        const int w = int(c.size.width), h = int(c.size.height);
        EXPECT_EQ(at(shot, 0, 0), c.color);
        // For the 40 x 20 picture this is pixel (39, 19), the last one inside; (40, 0) and (0, 20)
        // below must be empty.
        EXPECT_EQ(at(shot, w - 1, h - 1), c.color);
        EXPECT_EQ(at(shot, w, 0), kNothing);
        EXPECT_EQ(at(shot, 0, h), kNothing);
    }
}

TEST_F(ImageViewTest, MissingPictureDrawsNothingAndKeepsTheSize) {
    const struct {
        const char* name;
        Widget::TextureResType type;
    } cases[] = {{"missing.png", Widget::TextureResType::LOCAL},
                 {"missing_frame.png", Widget::TextureResType::PLIST}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a picture that loads gives the view a size of 40 x 20, which the failed
        // load must leave alone while it drops the texture.
        ImageView* view = placed(ImageView::create("button_normal.png"));
        view->setName("Image_Glass");
        test::LogCapture logs;
        view->loadTexture(c.name, c.type);
        EXPECT_FALSE(view->hasTexture());
        EXPECT_EQ(view->getContentSize(), eng::Size(40, 20));
        EXPECT_TRUE(logs.contains({"Image_Glass", c.name}));
        EXPECT_EQ(at(render(view, 48, 24), 10, 10), kNothing);
    }
}

TEST_F(ImageViewTest, MissingPictureShowsTheCheckerWhileItIsShown) {
    // Must be a named object: a temporary would be destroyed at the end of this statement, before
    // any view is created.
    const test::ShowMissingPictures shown;
    for (const auto type : {Widget::TextureResType::LOCAL, Widget::TextureResType::PLIST}) {
        SCOPED_TRACE(static_cast<int>(type));
        ImageView* view = placed(ImageView::create("missing.png", type));
        EXPECT_TRUE(view->hasTexture());
        const eng::Size size = view->getContentSize();
        const eng::Image* shot = render(view, 80, 80);
        // Two points in from the left and the top; the next check goes one cell straight down,
        // where the colour must change.
        EXPECT_EQ(at(shot, 2, int(size.height) - 2), eng::MissingPicture::kLight) << "the top-left cell";
        EXPECT_EQ(at(shot, 2, int(size.height) - 2 - eng::MissingPicture::kCell), eng::MissingPicture::kDark);
    }
}

TEST_F(ImageViewTest, SetSizeStretchesThePictureOrSlicesItInNine) {
    // framed.png: 12 x 12, a 4-point red frame around white.
    const struct {
        bool scale9;
        Color4B nearLeftEdge;
    } cases[] = {{false, kFrameRed}, {true, kWhite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale9);
        ImageView* view = placed(ImageView::create("framed.png"));
        view->setScale9Enabled(c.scale9);
        // The insets mark the 4 x 4 middle of the picture, since 12 - 4 - 4 = 4. They are set in
        // both cases, so the scale-9 flag alone makes the difference.
        view->setCapInsets(eng::Rect(4, 4, 4, 4));
        // Turned off so that the 40 x 20 set next counts instead of the picture's own 12 x 12.
        view->ignoreContentAdaptWithSize(false);
        view->setContentSize(eng::Size(40, 20));
        eng::Image* shot = render(view, 40, 20);
        EXPECT_EQ(at(shot, 1, 1), kFrameRed);
        EXPECT_EQ(at(shot, 38, 18), kFrameRed);
        EXPECT_EQ(at(shot, 20, 10), kWhite);
        // Ten points in: still in the frame when stretched, past the kept 4-point edge when sliced.
        EXPECT_EQ(at(shot, 10, 10), c.nearLeftEdge);
    }
}

TEST_F(ImageViewTest, FlipMirrorsThePictureButNotThePlace) {
    ImageView* view = placed(ImageView::create("bar.png"));
    // The mirroring happens within the view's own box, so the picture still covers columns 0 to 63
    // and just their order is reversed.
    view->setFlippedX(true);
    eng::Image* shot = render(view, 64, 8);
    EXPECT_EQ(at(shot, 0, 0), (Color4B{254, 61, 90, 255})); // column 63
    EXPECT_EQ(at(shot, 63, 0), (Color4B{2, 250, 90, 255})); // column 0
}

} // namespace
