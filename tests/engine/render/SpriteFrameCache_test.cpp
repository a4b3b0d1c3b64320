/*
 * Loads sprite atlases from property lists in the fixture directory and checks the frames they
 * register, how failures are reported and what remains after unloading. A loaded atlas puts its
 * frames into the frame cache under their names and its picture into the texture cache under its
 * full path, so the two have to be emptied separately. Both caches and the file search paths are
 * process-wide, which is why the fixture sets them up and resets them around each test.
 */
#include "engine/render/SpriteFrameCache.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefTracker.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/HeadlessGL.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

const std::string kFixtures = BRAMBLO_RENDER_FIXTURES;

class SpriteFrameCacheTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({kFixtures});
    }
    void TearDown() override {
        // The caches outlive the test, so anything left in them would be visible to the next one.
        // Draining after both are emptied lets go of the references still waiting in the pool.
        frames->removeSpriteFrames();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::AutoreleasePool::drain();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, AtlasesOfEveryFormatGiveTheirFramesByName) {
    const struct {
        const char* plist;
        // The atlases of formats 0 and 1 are expected to have no rotated.png, so for them the
        // lookup must return null.
        bool hasRotated;
    } cases[] = {{"atlas_format0.plist", false},
                 {"atlas_format1.plist", false},
                 {"atlas_format2.plist", true},
                 {"atlas_format3.plist", true},
                 {"atlas_inferred.plist", true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(frames->addSpriteFramesWithFile(c.plist)) << c.plist;
        EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(c.plist));
        const eng::SpriteFrame* plain = frames->getSpriteFrameByName("plain.png");
        const eng::SpriteFrame* trimmed = frames->getSpriteFrameByName("trimmed.png");
        ASSERT_TRUE(plain && trimmed) << c.plist;
        EXPECT_EQ(plain->getRect(), eng::Rect(0, 0, 40, 40)) << c.plist;
        EXPECT_EQ(trimmed->getOffset(), eng::Vec2(1, 6)) << c.plist;
        EXPECT_EQ(trimmed->getTexture(), plain->getTexture());
        // Looking the texture up by its key shows that it really came from atlas.png, and that the
        // key is the resolved path rather than the name in the list.
        EXPECT_EQ(eng::TextureCache::getInstance()->getKeyForTexture(plain->getTexture()),
                  eng::FileUtils::getInstance()->fullPathForFilename("atlas.png"));
        const eng::SpriteFrame* rotated = frames->getSpriteFrameByName("rotated.png");
        EXPECT_EQ(rotated != nullptr, c.hasRotated) << c.plist;
        if (rotated) {
            EXPECT_TRUE(rotated->isRotated());
            // The rectangle keeps the upright size, 30 x 20, even though the picture is stored
            // turned.
            EXPECT_EQ(rotated->getRect(), eng::Rect(90, 2, 30, 20));
        }
        // The lists share frame names, so without unloading here the next pass could find frames
        // from this one.
        frames->removeSpriteFramesFromFile(c.plist);
        EXPECT_EQ(frames->getSpriteFrameCount(), 0u) << c.plist;
    }
}

TEST_F(SpriteFrameCacheTest, TheNewestFormatAddsAliasesAndPivots) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas_format3.plist"));
    // An alias is a second name for the same frame object, not a copy, so the pointers are equal.
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed_alias.png"), frames->getSpriteFrameByName("trimmed.png"));
    const eng::SpriteFrame* plain = frames->getSpriteFrameByName("plain.png");
    ASSERT_TRUE(plain->hasAnchorPoint());
    EXPECT_EQ(plain->getAnchorPoint(), eng::Vec2(0.25f, 0.75f));
    frames->removeSpriteFramesFromFile("atlas_format3.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed_alias.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RotatedFramesMapTheirUprightCornersAsStoredClockwise) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas_format2.plist"));
    const eng::SpriteFrame* rotated = frames->getSpriteFrameByName("rotated.png");
    // The rectangle covers the whole upright frame, so the result is the four corners of its
    // stored area.
    const eng::QuadTexCoords uv = rotated->getTexCoords({0, 0, 30, 20});
    // Footprint in the texture: x 90..110, y 2..32 of 128 x 64.
    const float u0 = 90 / 128.0f, u1 = 110 / 128.0f, v0 = 2 / 64.0f, v1 = 32 / 64.0f;
    // Turned clockwise, the upright top edge runs down the right side of the stored area: top left
    // is texel (110, 2), or (0.859375, 0.03125), and top right is (110, 32), or (0.859375, 0.5).
    EXPECT_TRUE(uv.topLeft.fuzzyEquals({u1, v0}, 1e-6f));
    EXPECT_TRUE(uv.topRight.fuzzyEquals({u1, v1}, 1e-6f));
    EXPECT_TRUE(uv.bottomRight.fuzzyEquals({u0, v1}, 1e-6f));
    EXPECT_TRUE(uv.bottomLeft.fuzzyEquals({u0, v0}, 1e-6f));
}

TEST_F(SpriteFrameCacheTest, BadAtlasesAddNothingAndSayWhy) {
    const struct {
        const char* plist;
        const char* problem;
    } cases[] = {{"atlas_broken.plist", "atlas_broken.plist"},
                 {"atlas_unknown_format.plist", "metadata.format"},
                 {"atlas_no_frames.plist", "no frames"},
                 {"atlas_missing_texture.plist", "nowhere.png"},
                 {"no_such_atlas.plist", "no_such_atlas.plist"}};
    for (const auto& c : cases) {
        test::LogCapture log;
        EXPECT_FALSE(frames->addSpriteFramesWithFile(c.plist)) << c.plist;
        // A failed atlas must not count as loaded, nor leave some of its frames behind.
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(c.plist));
        EXPECT_EQ(frames->getSpriteFrameCount(), 0u) << c.plist;
        EXPECT_TRUE(log.contains({c.problem})) << c.plist;
    }
}

TEST_F(SpriteFrameCacheTest, FramesOutsideTheirTextureAreSkipped) {
    test::LogCapture log;
    // One bad frame does not fail the atlas: the load still succeeds and only that frame is left
    // out.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas_bad_fields.plist"));
    EXPECT_NE(frames->getSpriteFrameByName("good.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("outside.png"), nullptr);
    EXPECT_TRUE(log.contains({"outside.png", "outside the 128x64 texture"}));
}

TEST_F(SpriteFrameCacheTest, ANameDefinedTwiceIsLoggedAndSurvivesTheFirstAtlasRemoval) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas_format1.plist"));
    // Capturing starts after the first load, so the message can only come from the second atlas
    // redefining the name.
    test::LogCapture log;
    ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas_format2.plist"));
    EXPECT_TRUE(log.contains({"trimmed.png", "defined again"}));
    frames->removeSpriteFramesFromFile("atlas_format1.plist");
    // The name now belongs to the atlas that defined it last, so removing the earlier one must
    // leave it in place.
    EXPECT_NE(frames->getSpriteFrameByName("trimmed.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, UnusedFramesGoWhileRetainedOnesStay) {
    ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas_format3.plist"));
    eng::RefPtr<eng::SpriteFrame> kept = frames->getSpriteFrameByName("trimmed.png");
    // References still waiting in the pool would make every frame look used. After draining, only
    // trimmed.png has an owner besides the cache.
    eng::AutoreleasePool::drain();
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed.png"), kept.get());
    // The alias survives as well, because it names the same retained object.
    EXPECT_EQ(frames->getSpriteFrameByName("trimmed_alias.png"), kept.get());
}

TEST_F(SpriteFrameCacheTest, LoadingAndUnloadingAnAtlasAThousandTimesLeavesNothingBehind) {
    // Leftovers from earlier work must be gone before the baseline is taken; if they were released
    // later, they could hide a leak of the same size.
    eng::AutoreleasePool::drain();
    eng::TextureCache* textures = eng::TextureCache::getInstance();
    const std::size_t liveObjects = eng::RefTracker::liveCount();
    const std::string report = textures->getCachedTextureInfo();
    GLuint lastTexture = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas_format3.plist"));
        lastTexture = frames->getSpriteFrameByName("plain.png")->getTexture()->getName();
        frames->removeSpriteFramesFromFile("atlas_format3.plist");
        // Removing the frames leaves the picture in the texture cache, so it has to be dropped by
        // its own key for the next pass to load it afresh.
        textures->removeTextureForKey("atlas.png");
        eng::AutoreleasePool::drain();
    }
    EXPECT_EQ(eng::RefTracker::liveCount(), liveObjects) << eng::RefTracker::report();
    EXPECT_EQ(textures->getCachedTextureInfo(), report);
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    // The object count covers only the engine's side; this asks GL whether the texture itself was
    // deleted too.
    EXPECT_EQ(glIsTexture(lastTexture), GL_FALSE);
}

} // namespace
