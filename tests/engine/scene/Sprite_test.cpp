/*
 * Draws sprites into small off-screen pictures and compares single pixels, or whole pictures, with
 * what placement, tint, atlas frames and shaders should give. Most tests build a sprite from a
 * tiny picture of eight distinct colours, so one wrong pixel tells which texel landed there. The
 * batch tests run a whole scene through the director instead and read the renderer's statistics
 * for that frame. Atlas frames come from the shared frame cache, so a test loads its atlas file
 * before it asks for a frame by name.
 */
#include "engine/scene/Sprite.hpp"

#include "engine/render/GLProgramCache.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scale9Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/TestDriver.hpp"
#include "scene/DrawingFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using eng::Color4B;

// Eight colours that differ from each other and from kNothing, which has alpha 0; black is opaque,
// so a K texel can be told from an untouched pixel.
const Color4B R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};
const Color4B C{0, 255, 255, 255}, M{255, 0, 255, 255}, Y{255, 255, 0, 255}, K{0, 0, 0, 255};
const Color4B kNothing{0, 0, 0, 0};

class SpriteTest : public test::DrawingFixture {
protected:
    // A 4 x 2 picture, top row R G B W, bottom row C M Y K, sampled without smoothing.
    eng::Texture2D* checker() {
        std::vector<std::uint8_t> texels;
        // Rows go into the texture top first, while the probes count y from the bottom. Drawn with
        // its lower-left corner at (0, 0), the picture therefore has R at (0, 1) and C at (0, 0).
        for (const Color4B& c : {R, G, B, W, C, M, Y, K}) {
            texels.insert(texels.end(), {c.r, c.g, c.b, c.a});
        }
        eng::Texture2D* texture =
            eng::Texture2D::createWithData(texels.data(), eng::Texture2D::PixelFormat::RGBA8888, 4, 2, true);
        // With smoothing, neighbouring texels would blend when the picture is scaled, and the
        // exact colour comparisons would fail.
        texture->setAliasTexParameters();
        return texture;
    }
};

// All cases put the anchor at (10, 20). The quarter turn maps an offset (x, y) from there to (y,
// -x): the middle of R, at (0.5, 1.5), moves to (1.5, -0.5), which is pixel (11, 19). The centre
// anchor shifts the 4 x 2 picture to x 8..12 and y 19..21. A flip mirrors the texels inside the
// same box and leaves the box in place. The kNothing probes sit just outside an edge, so a picture
// that is one pixel too large fails too.
TEST_F(SpriteTest, PlacementFollowsPositionAnchorRotationScaleAndFlips) {
    struct Probe {
        int x, y;
        Color4B color;
    };
    const struct {
        const char* name;
        eng::Vec2 anchor;
        float rotation;
        float scale;
        bool flipX, flipY;
        std::vector<Probe> probes;
    } cases[] = {
        {"lower-left anchor",
         {0, 0},
         0,
         1,
         false,
         false,
         {{10, 21, R},
          {13, 21, W},
          {10, 20, C},
          {13, 20, K},
          {9, 20, kNothing},
          {14, 21, kNothing},
          {10, 22, kNothing}}},
        {"centre anchor",
         {0.5f, 0.5f},
         0,
         1,
         false,
         false,
         {{8, 20, R}, {11, 20, W}, {8, 19, C}, {12, 20, kNothing}}},
        {"quarter turn clockwise",
         {0, 0},
         90,
         1,
         false,
         false,
         {{11, 19, R}, {11, 16, W}, {10, 19, C}, {10, 16, K}, {12, 19, kNothing}, {10, 20, kNothing}}},
        {"double size",
         {0, 0},
         0,
         2,
         false,
         false,
         {{10, 23, R}, {11, 22, R}, {12, 23, G}, {17, 20, K}, {18, 20, kNothing}, {10, 24, kNothing}}},
        {"flipped in x", {0, 0}, 0, 1, true, false, {{10, 21, W}, {13, 21, R}, {10, 20, K}}},
        {"flipped in y", {0, 0}, 0, 1, false, true, {{10, 21, C}, {13, 20, W}}},
    };
    for (const auto& c : cases) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(checker());
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(10, 20);
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        const eng::Image* picture = render(sprite, 32, 32);
        for (const Probe& probe : c.probes) {
            EXPECT_EQ(at(picture, probe.x, probe.y), probe.color)
                << c.name << " at " << probe.x << "," << probe.y;
        }
    }
}

// The result is texel times colour times opacity, with the opacity applied to the colour channels
// as well as to alpha. White under (255, 0, 255) at 128 gives (128, 0, 128, 128); green loses its
// only channel to the tint and leaves (0, 0, 0, 128), dark but still covering.
TEST_F(SpriteTest, OpacityAndColourTintThePremultipliedPicture) {
    eng::Sprite* sprite = eng::Sprite::createWithTexture(checker());
    sprite->setAnchorPoint({0, 0});
    sprite->setOpacity(128);
    sprite->setColor({255, 0, 255});
    const eng::Image* picture = render(sprite, 8, 8);
    EXPECT_EQ(at(picture, 0, 1), Color4B(128, 0, 0, 128));
    EXPECT_EQ(at(picture, 3, 1), Color4B(128, 0, 128, 128));
    EXPECT_EQ(at(picture, 1, 1), Color4B(0, 0, 0, 128));
}

TEST_F(SpriteTest, TrimmedAndRotatedFramesDrawTheUntrimmedPicture) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas_format3.plist"));
    eng::Sprite* plain = eng::Sprite::createWithSpriteFrameName("plain.png");
    // The atlas gives this frame a pivot of (0.25, 0.75), which would become the anchor. Centring
    // it makes its 40 x 40 box cover 10..50 on both axes, the same place as the frames it is
    // compared with.
    plain->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    plain->setPosition(30, 30);
    const eng::Image* expected = render(plain, 60, 60);
    for (const char* name : {"trimmed.png", "rotated.png", "trimmed_alias.png"}) {
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(sprite, nullptr) << name;
        // The content size is that of the picture before trimming, so layout does not depend on
        // how an atlas was packed.
        EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 40)) << name;
        sprite->setPosition(30, 30);
        EXPECT_EQ(render(sprite, 60, 60)->getData(), expected->getData()) << name;
    }
    // Mirroring a trimmed frame mirrors the whole picture, transparent margins included.
    plain->setFlippedX(true);
    plain->setFlippedY(true);
    eng::Sprite* trimmed = eng::Sprite::createWithSpriteFrameName("rotated.png");
    trimmed->setPosition(30, 30);
    trimmed->setFlippedX(true);
    trimmed->setFlippedY(true);
    // Trimmed margins may differ from side to side, so a flip has to mirror the offset of the
    // trimmed part as well as its texels, or the picture would shift.
    EXPECT_EQ(render(trimmed, 60, 60)->getData(), render(plain, 60, 60)->getData());
}

TEST_F(SpriteTest, AnAtlasPivotBecomesTheAnchor) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas_format3.plist"));
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("plain.png")->getAnchorPoint(), eng::Vec2(0.25f, 0.75f));
    // A frame without a pivot of its own falls back to the centre.
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("trimmed.png")->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
}

// The content size follows each change: the whole 128 x 64 texture, then the 40 x 40 frame, then
// the 10 x 8 rectangle. The rectangle selects a new part of the texture already set, so the sprite
// still shows the cached atlas.png at the end.
TEST_F(SpriteTest, PicturesAndFramesCanBeSwappedLater) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas_format2.plist"));
    eng::Sprite* sprite = eng::Sprite::create();
    EXPECT_EQ(sprite->getTexture(), nullptr);
    sprite->setTexture("atlas.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(128, 64));
    sprite->setSpriteFrame("trimmed.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 40));
    EXPECT_TRUE(
        sprite->isFrameDisplayed(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("trimmed.png")));
    sprite->setTextureRect({0, 0, 10, 8});
    EXPECT_EQ(sprite->getContentSize(), eng::Size(10, 8));
    EXPECT_EQ(sprite->getTexture(), eng::TextureCache::getInstance()->getTextureForKey("atlas.png"));
}

TEST_F(SpriteTest, MissingPicturesAndFramesAreLoggedAndChangeNothing) {
    // Has to exist before the failing calls, since it can only report what is logged during its
    // lifetime.
    test::LogCapture log;
    EXPECT_EQ(eng::Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(eng::Sprite::createWithSpriteFrameName("missing_frame.png"), nullptr);
    eng::Sprite* sprite = eng::Sprite::createWithTexture(checker());
    sprite->setSpriteFrame("missing_frame.png");
    sprite->setTexture("truncated.png");
    // Both swaps failed, so the sprite still has the 4 x 2 size of the picture it was made with.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(4, 2));
    EXPECT_TRUE(log.contains({"missing.png"}));
    EXPECT_TRUE(log.contains({"missing_frame.png"}));
    EXPECT_TRUE(log.contains({"truncated.png"}));
}

TEST_F(SpriteTest, MissingPicturesAndFramesShowTheCheckerWhileItIsShown) {
    using eng::MissingPicture;
    const struct {
        const char* name;
        std::function<eng::Node*()> make;
    } cases[] = {
        {"file", [] { return eng::Sprite::create("missing.png"); }},
        {"part of a file",
         [] {
             return eng::Sprite::create("missing.png", {0, 0, 4, 4});
         }},
        {"frame", [] { return eng::Sprite::createWithSpriteFrameName("missing_frame.png"); }},
        {"file swapped in",
         [this] {
             eng::Sprite* sprite = eng::Sprite::createWithTexture(checker());
             sprite->setTexture("missing.png");
             return sprite;
         }},
        {"frame swapped in",
         [this] {
             eng::Sprite* sprite = eng::Sprite::createWithTexture(checker());
             sprite->setSpriteFrame("missing_frame.png");
             return sprite;
         }},
        {"nine-slice file",
         [] {
             return eng::Scale9Sprite::create("missing.png", {1, 1, 1, 1});
         }},
        {"nine-slice frame",
         [] { return eng::Scale9Sprite::createWithSpriteFrameName("missing_frame.png"); }},
    };
    // Held by pointer so that it can be ended in the middle of the test, where the switch back to
    // null results is checked.
    auto shown = std::make_unique<test::ShowMissingPictures>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* node = c.make();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getContentSize(), eng::Size(MissingPicture::kSide, MissingPicture::kSide));
        node->setPosition(MissingPicture::kSide / 2.0f, MissingPicture::kSide / 2.0f);
        const eng::Image* shot = render(node, MissingPicture::kSide, MissingPicture::kSide);
        // The middle of the topmost row of cells, since y counts from the bottom. Half a cell
        // inside, each probe stays clear of the cell borders.
        const int top = MissingPicture::kSide - MissingPicture::kCell / 2;
        const int cell = MissingPicture::kCell;
        EXPECT_EQ(at(shot, cell / 2, top), MissingPicture::kLight) << "the top-left cell";
        EXPECT_EQ(at(shot, cell + cell / 2, top), MissingPicture::kDark);
        // One cell right and one cell down from the light corner is light again, which tells a
        // checker from plain stripes.
        EXPECT_EQ(at(shot, cell + cell / 2, top - cell), MissingPicture::kLight);
    }
    shown.reset();
    EXPECT_EQ(eng::Sprite::create("missing.png"), nullptr) << "hidden again, nothing is drawn";
    EXPECT_EQ(MissingPicture::frame(), nullptr);
}

TEST_F(SpriteTest, AProgramStateDrawsTheSpriteWithItsOwnUniforms) {
    eng::GLProgram* program =
        eng::GLProgramCache::getInstance()->getGLProgramFromFiles("sampler.vsh", "sampler.fsh");
    eng::GLProgramState* state = eng::GLProgramState::create(program);
    const std::uint8_t green[4] = {0, 255, 0, 255};
    state->setUniformTexture("u_texture1", eng::Texture2D::createWithData(
                                               green, eng::Texture2D::PixelFormat::RGBA8888, 1, 1, true));
    eng::Sprite* sprite = eng::Sprite::createWithTexture(checker());
    sprite->setAnchorPoint({0, 0});
    sprite->setGLProgramState(state);
    // Pixel (2, 1) is blue in the sprite's own picture, so green there has to come from the
    // state's program and its one-texel texture.
    EXPECT_EQ(at(render(sprite, 8, 8), 2, 1), G);
    // The cache is shared by the whole process, so the program is dropped here and not carried
    // into later tests.
    eng::GLProgramCache::getInstance()->removeAll();
}

class SpriteBatchTest : public SpriteTest {
protected:
    // Draws one frame of a scene holding the sprites through the director; its draw calls.
    unsigned int drawCallsOfFrame(const std::vector<eng::Sprite*>& sprites) {
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);
        for (eng::Sprite* sprite : sprites) {
            layer->addChild(sprite);
        }
        eng::Director::getInstance()->runWithScene(scene);
        // The step draws the frame whose statistics are read next. They describe the last frame
        // only, so no other step may come in between.
        eng::TestDriver().step();
        return eng::Director::getInstance()->getRenderer()->getLastFrameStats().drawCalls;
    }
};

// Position, rotation and frame differ from sprite to sprite, yet none of them may break the batch,
// because both frames lie in one texture. The quad count of 300 makes sure that the single call
// did not come from sprites being left out.
TEST_F(SpriteBatchTest, SpritesOfOneAtlasCostOneDrawCall) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas_format3.plist"));
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < 300; ++i) {
        sprites.push_back(eng::Sprite::createWithSpriteFrameName(i % 2 ? "rotated.png" : "plain.png"));
        sprites.back()->setPosition(static_cast<float>(i % 256), static_cast<float>(i / 2));
        sprites.back()->setRotation(static_cast<float>(i));
    }
    EXPECT_EQ(drawCallsOfFrame(sprites), 1u);
    EXPECT_EQ(eng::Director::getInstance()->getRenderer()->getLastFrameStats().quads, 300u);
}

// Sprites are drawn in the order they were added, so equal textures may not be gathered across a
// different one between them: 40 alternating sprites mean 40 runs of length one.
TEST_F(SpriteBatchTest, InterleavedTexturesCostOneCallPerChange) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas_format3.plist"));
    eng::Texture2D* other = checker();
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < 40; ++i) {
        sprites.push_back(i % 2 ? eng::Sprite::createWithTexture(other)
                                : eng::Sprite::createWithSpriteFrameName("plain.png"));
    }
    EXPECT_EQ(drawCallsOfFrame(sprites), 40u);
}

TEST_F(SpriteBatchTest, TheDirectorDrawsTheRunningSceneOntoTheView) {
    eng::Sprite* sprite = eng::Sprite::createWithTexture(checker());
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 50);
    // Called for the frame it draws; the count is not needed here. With the lower-left corner at
    // (100, 50), the top-left texel R lands on (100, 51) and the bottom-right K on (103, 50).
    drawCallsOfFrame({sprite});
    const eng::Image* frame = eng::ScreenCapture::captureImage(view);
    EXPECT_EQ(at(frame, 100, 51), R);
    EXPECT_EQ(at(frame, 103, 50), K);
}

} // namespace
