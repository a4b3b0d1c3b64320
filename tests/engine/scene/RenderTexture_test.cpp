/*
 * Draws small nodes into render textures and checks single pixels or whole pictures read back,
 * saved to PNG or shown again by a sprite. Most tests follow one path: create a target, draw
 * between begin and end, then call newImage and compare. The row order needs care throughout:
 * newImage(true) gives the top row first and newImage(false) the bottom row first, getPixel counts
 * rows as they are stored, and the fixture's at counts y upwards from the bottom. Drawing nodes,
 * blending, nested targets and failing calls are covered as well.
 */
#include "engine/scene/RenderTexture.hpp"

#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Sprite.hpp"
#include "scene/DrawingFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using eng::Color4B;

class RenderTextureTest : public test::DrawingFixture {
protected:
    // Stretches a single texel to a square of the given size. With the anchor at the lower-left
    // corner the square grows up and right from the sprite's position. The colour is given with
    // straight alpha.
    static eng::Sprite* solidSprite(Color4B straight, float size) {
        const std::uint8_t texel[4] = {straight.r, straight.g, straight.b, straight.a};
        // The braces hold two pointers, so the pixel vector is built from the range between them,
        // the four bytes of texel.
        eng::Image* image =
            eng::Image::createWithPixels({texel, texel + 4}, 1, 1, eng::Image::Format::RGBA8, false);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(image));
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(size);
        return sprite;
    }
    // A picture with a feature in every corner, so that flips show.
    static eng::Node* cornerMarks() {
        // Laid out for a 32 x 16 target: red at the lower left, green at the lower right, blue at
        // the upper left and translucent white in the middle. The upper right stays empty, so a
        // flip in either direction changes the picture.
        eng::DrawNode* node = eng::DrawNode::create();
        node->drawSolidRect({0, 0}, {4, 4}, {1, 0, 0, 1});
        node->drawSolidRect({28, 0}, {32, 4}, {0, 1, 0, 1});
        node->drawSolidRect({0, 12}, {4, 16}, {0, 0, 1, 1});
        node->drawSolidRect({14, 6}, {18, 10}, {1, 1, 1, 0.5f});
        return node;
    }
};

TEST_F(RenderTextureTest, BlendFunctionsGiveTheExpectedTexels) {
    // Destination (200, 100, 40, 255); source texel (255, 0, 0, 128) straight, (128, 0, 0, 128)
    // premultiplied.
    const float d[4] = {200 / 255.0f, 100 / 255.0f, 40 / 255.0f, 1.0f};
    const float s[4] = {128 / 255.0f, 0.0f, 0.0f, 128 / 255.0f};
    const float sa = s[3];
    const struct {
        const char* name;
        eng::BlendFunc blend;
        float sourceFactor[4];
        float destinationFactor[4];
    } cases[] = {
        {"stamp (ONE, ONE_MINUS_SRC_ALPHA)",
         {eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha},
         {1, 1, 1, 1},
         {1 - sa, 1 - sa, 1 - sa, 1 - sa}},
        {"erase (ZERO, ONE_MINUS_SRC_ALPHA)",
         {eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha},
         {0, 0, 0, 0},
         {1 - sa, 1 - sa, 1 - sa, 1 - sa}},
        {"fade (ZERO, SRC_ALPHA)",
         {eng::BlendFactor::Zero, eng::BlendFactor::SrcAlpha},
         {0, 0, 0, 0},
         {sa, sa, sa, sa}},
        {"replace (ONE, SRC_ALPHA)",
         {eng::BlendFactor::One, eng::BlendFactor::SrcAlpha},
         {1, 1, 1, 1},
         {sa, sa, sa, sa}},
    };
    for (const auto& c : cases) {
        eng::Sprite* sprite = solidSprite({255, 0, 0, 128}, 8);
        sprite->setBlendFunc(c.blend);
        const Color4B texel = at(render(sprite, 8, 8, {d[0], d[1], d[2], d[3]}), 3, 3);
        const std::uint8_t got[4] = {texel.r, texel.g, texel.b, texel.a};
        for (int i = 0; i < 4; ++i) {
            // For red, stamp gives 128 + 200 * 127 / 255 = 227.6, erase 99.6 and fade 100.4. In
            // the replace case alpha adds up to 128 + 128 = 256, more than a channel holds;
            // blending into the target clamps it, hence the min.
            const float expected =
                std::min(1.0f, s[i] * c.sourceFactor[i] + d[i] * c.destinationFactor[i]) * 255;
            EXPECT_NEAR(got[i], expected, 1.5f) << c.name << " channel " << i;
        }
    }
}

TEST_F(RenderTextureTest, ReadBackPutsABoardPointWhereTheBoardConventionSays) {
    // The board stores its point (x, y) at (x, H - y) of the texture.
    const int H = 48;
    const eng::Vec2 board(10, 13);
    eng::DrawNode* mark = eng::DrawNode::create();
    // One unit square: with H = 48 and a board y of 13 it spans y from 34 to 35, which is row 34
    // from the bottom. With the top row first that is row 48 - 1 - 34 = 13, so the flipped picture
    // is indexed by the board's own y.
    mark->drawSolidRect({board.x, H - board.y - 1}, {board.x + 1, H - board.y}, {1, 1, 1, 1});
    eng::RenderTexture* target = eng::RenderTexture::create(32, H);
    target->begin();
    target->drawNode(mark);
    target->end();
    const eng::Image* flipped = target->newImage(true);
    const eng::Image* unflipped = target->newImage(false);
    EXPECT_EQ(flipped->getPixel(10, 13), Color4B::WHITE);
    EXPECT_EQ(flipped->getPixel(10, 12).a, 0);
    EXPECT_EQ(unflipped->getPixel(10, H - 13 - 1), Color4B::WHITE);
    EXPECT_TRUE(flipped->hasPremultipliedAlpha());
}

TEST_F(RenderTextureTest, AReadIntoAKeptBufferHoldsThePictureAndReusesTheBuffer) {
    eng::RenderTexture* target = eng::RenderTexture::create(32, 16);
    target->begin();
    target->drawNode(cornerMarks());
    target->end();
    std::vector<std::uint8_t> pixels;
    for (bool flipped : {true, false}) {
        ASSERT_TRUE(target->readPixels(pixels, flipped));
        EXPECT_EQ(pixels, target->newImage(flipped)->getData()) << "flipped " << flipped;
    }
    // The vector already holds the 32 * 16 * 4 = 2048 bytes that a read needs, so an unchanged
    // address afterwards means that nothing was reallocated. The clear to blue in between shows
    // that the pixels were really read again.
    const std::uint8_t* storage = pixels.data();
    target->clear(0, 0, 1, 1);
    ASSERT_TRUE(target->readPixels(pixels, false));
    EXPECT_EQ(pixels.data(), storage);
    EXPECT_EQ((std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4)),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));
}

TEST_F(RenderTextureTest, DrawsANodeAsItsParentShowsItWithoutBeginAndBeforeTheFirstFrame) {
    eng::Director* director = eng::Director::getInstance();
    // Taking the view away and setting it again leaves the director without a renderer, the state
    // before a first frame. The assertion makes sure that the test starts from there.
    director->setOpenGLView(nullptr);
    director->setOpenGLView(view);
    ASSERT_EQ(director->getRenderer(), nullptr);
    eng::Node* parent = eng::Node::create();
    // The parent lies outside the 64 x 64 target. If its position were applied, the square would
    // land at (120, 110) and the picture would stay empty.
    parent->setPosition(100, 100);
    const Color4B red{255, 0, 0, 255};
    eng::Sprite* square = solidSprite(red, 16);
    square->setPosition(20, 10);
    parent->addChild(square);
    eng::RenderTexture* target = eng::RenderTexture::create(64, 64);
    target->drawNode(square);
    EXPECT_FALSE(target->isDrawing());
    const eng::Image* picture = target->newImage(true);
    // The square covers x from 20 to 35 and y from 10 to 25. The checks take the corner pixels
    // just inside it and their diagonal neighbours just outside.
    EXPECT_EQ(at(picture, 20, 10), red);
    EXPECT_EQ(at(picture, 35, 25), red);
    EXPECT_EQ(at(picture, 19, 9).a, 0);
    EXPECT_EQ(at(picture, 36, 26).a, 0);
}

TEST_F(RenderTextureTest, APictureSavedAsPngReadsBackIdentical) {
    const test::TempDir dir;
    eng::FileUtils::getInstance()->setWritablePath(dir.path() + "/");
    eng::RenderTexture* target = eng::RenderTexture::create(32, 16);
    // The translucent clear colour and the half-transparent white mark put partial alpha into the
    // picture, where a lossy conversion between premultiplied and straight colours would change
    // bytes.
    target->beginWithClear(0.1f, 0.2f, 0.3f, 0.4f);
    target->drawNode(cornerMarks());
    target->end();
    // The writable path ends in a slash and this name begins with one; the file still has to turn
    // up directly in the folder.
    ASSERT_TRUE(target->saveToFile("/cc.png"));
    const eng::Image* saved = eng::Image::createWithFile(dir.path() + "/cc.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getData(), target->newImage(true)->getData());
    // Row 15 is the bottom one in a file stored top row first, so the red mark of the lower-left
    // corner is found there.
    EXPECT_EQ(saved->getPixel(0, 15), Color4B(255, 0, 0, 255));
}

TEST_F(RenderTextureTest, AFullPathSavesOutsideTheWritableFolderAndAMissingFolderFails) {
    const test::TempDir writable;
    const test::TempDir pictures;
    eng::FileUtils::getInstance()->setWritablePath(writable.path() + "/");
    eng::RenderTexture* target = eng::RenderTexture::create(32, 16);
    target->drawNode(cornerMarks());
    const std::string path = pictures.path() + "/picture.png";
    ASSERT_TRUE(target->saveToFullPath(path));
    const eng::Image* saved = eng::Image::createWithFile(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getData(), target->newImage(true)->getData());
    // A file would be here if the full path had been appended to the writable folder.
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable.path() + "/" + path));

    test::LogCapture log;
    EXPECT_FALSE(target->saveToFullPath(pictures.path() + "/gone/picture.png"));
    EXPECT_TRUE(log.contains({"cannot save", "/gone/picture.png"}));
}

TEST_F(RenderTextureTest, Rgb565TargetsSaveTheirColoursWithin565Precision) {
    const test::TempDir dir;
    eng::FileUtils::getInstance()->setWritablePath(dir.path() + "/");
    eng::RenderTexture* target = eng::RenderTexture::create(32, 16, eng::Texture2D::PixelFormat::RGB565);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(1.0f, 0.5f, 0.25f, 1.0f);
    target->drawNode(cornerMarks());
    target->end();
    ASSERT_TRUE(target->saveToFile("share.png", false));
    const eng::Image* saved = eng::Image::createWithFile(dir.path() + "/share.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->hasAlpha());
    // A 5-bit channel moves in steps of 255 / 31, about 8.2, and a 6-bit one in steps of about 4,
    // so rounding stays within 8. Blue 0.25 becomes 7.75, rounds to 8 of 31 and reads back as
    // about 66 instead of 64. Pixel (20, 2) shows the clear colour, the three below show marks.
    EXPECT_TRUE(near(saved->getPixel(20, 2), Color4B(255, 128, 64, 255), 8));
    EXPECT_TRUE(near(saved->getPixel(0, 15), Color4B(255, 0, 0, 255), 8));
    EXPECT_TRUE(near(saved->getPixel(31, 15), Color4B(0, 255, 0, 255), 8));
    EXPECT_TRUE(near(saved->getPixel(0, 0), Color4B(0, 0, 255, 255), 8));
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUprightAndAPlainSpriteUpsideDown) {
    eng::RenderTexture* target = eng::RenderTexture::create(32, 16);
    target->begin();
    target->drawNode(cornerMarks());
    target->end();
    // The picture is centred on the node, so half the target's size as position makes it fill the
    // 32 x 16 picture exactly.
    target->setPosition(16, 8);
    const eng::Image* shown = render(target, 32, 16);
    EXPECT_EQ(shown->getData(), target->newImage(true)->getData());

    // The texture holds its bottom row first, while a plain sprite shows the first row at the top.
    // The red mark therefore moves from the lower left to the upper left, at y = 15, and the blue
    // one comes down to y = 0.
    eng::Sprite* plain = eng::Sprite::createWithTexture(target->getTexture());
    plain->setAnchorPoint({0, 0});
    const eng::Image* upsideDown = render(plain, 32, 16);
    EXPECT_EQ(at(upsideDown, 0, 15), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(upsideDown, 0, 0), Color4B(0, 0, 255, 255));
}

TEST_F(RenderTextureTest, DrawingIntoOneTargetInsideAnotherRestoresTheOuterOne) {
    eng::RenderTexture* outer = eng::RenderTexture::create(16, 16);
    eng::RenderTexture* inner = eng::RenderTexture::create(8, 8);
    outer->beginWithClear(0, 0, 1, 1);
    inner->beginWithClear(1, 0, 0, 1);
    // This has to bring back the outer target. If the inner one stayed bound, the green square
    // would be drawn into it and its pixel (1, 1) would no longer be red.
    inner->end();
    outer->drawNode(solidSprite({0, 255, 0, 255}, 4));
    outer->end();
    const eng::Image* picture = outer->newImage(false);
    EXPECT_EQ(picture->getPixel(1, 1), Color4B(0, 255, 0, 255));
    // This pixel lies outside the 4 x 4 square, so it has to keep the blue that the outer target
    // was cleared to before the inner one was used.
    EXPECT_EQ(picture->getPixel(10, 10), Color4B(0, 0, 255, 255));
    EXPECT_EQ(inner->newImage(false)->getPixel(1, 1), Color4B(255, 0, 0, 255));
}

TEST_F(RenderTextureTest, ImpossibleSizesGiveNoTargetAndALogLine) {
    test::LogCapture log;
    // A width of zero gives null at once, so a caller has to check the result of create before
    // drawing.
    EXPECT_EQ(eng::RenderTexture::create(0, 10), nullptr);
    EXPECT_FALSE(log.lines().empty());
}

} // namespace
