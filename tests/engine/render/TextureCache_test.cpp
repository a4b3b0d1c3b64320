/*
 * Checks that the texture cache loads a picture once, finds it again by name or path, reports its
 * contents and lets go of textures on request. Entries from files are keyed by full path, and
 * pictures made in memory by the key they are given. The cache holds a reference of its own to
 * each texture, so several tests drain the autorelease pool first to make the remaining reference
 * counts exact. The cache and the search paths are shared by the whole process and are reset after
 * each test.
 */
#include "engine/render/TextureCache.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "support/HeadlessGL.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

class TextureCacheTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_RENDER_FIXTURES});
    }
    void TearDown() override {
        cache->removeAllTextures();
        eng::AutoreleasePool::drain();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    eng::TextureCache* cache = eng::TextureCache::getInstance();
};

TEST_F(TextureCacheTest, APictureIsLoadedOnceAndKeyedByItsFullPath) {
    eng::Texture2D* texture = cache->addImage("atlas.png");
    ASSERT_NE(texture, nullptr);
    const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename("atlas.png");
    // The short name and the full path must lead to one entry; otherwise the same file would be
    // loaded twice.
    EXPECT_EQ(cache->addImage(fullPath), texture);
    EXPECT_EQ(cache->getTextureForKey("atlas.png"), texture);
    EXPECT_EQ(cache->getTextureForKey(fullPath), texture);
    EXPECT_EQ(cache->getKeyForTexture(texture), fullPath);
    EXPECT_EQ(texture->getPixelsWide(), 128);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, TheReportListsEveryTextureWithSizeAndMemory) {
    eng::Texture2D* texture = cache->addImage("atlas.png");
    const std::vector<std::uint8_t> rgb(4 * 2 * 3, 0);
    cache->addImage(eng::Image::createWithPixels(rgb, 4, 2, eng::Image::Format::RGB8, false), "embedded");
    // Until the pool is drained its references count too, and the report would not show rc=1 for
    // textures that only the cache owns.
    eng::AutoreleasePool::drain();
    const std::string fullPath = eng::FileUtils::getInstance()->fullPathForFilename("atlas.png");
    // The atlas takes 128 * 64 * 4 = 32768 bytes, exactly 32 KB. The embedded picture's 24 bytes
    // round down to 0 KB, so the total stays at 32.
    EXPECT_EQ(cache->getCachedTextureInfo(),
              "\"" + fullPath + "\" rc=1 id=" + std::to_string(texture->getName()) +
                  " 128 x 64 @ 32 bpp => 32 KB\n"
                  "\"embedded\" rc=1 id=" +
                  std::to_string(cache->getTextureForKey("embedded")->getName()) +
                  " 4 x 2 @ 24 bpp => 0 KB\n"
                  "TextureCache: 2 textures, 32 KB in total\n");
}

TEST_F(TextureCacheTest, RemovingDropsExactlyWhatWasAskedFor) {
    eng::RefPtr<eng::Texture2D> held = cache->addImage("atlas.png");
    const std::vector<std::uint8_t> rgb(3, 0);
    cache->addImage(eng::Image::createWithPixels(rgb, 1, 1, eng::Image::Format::RGB8, false), "unused");
    eng::AutoreleasePool::drain();
    // Only the cache still owns "unused", so it goes; the atlas stays because of the RefPtr above.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("unused"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("atlas.png"), held.get());
    // Removal by key ignores other owners, unlike the call above. The texture itself lives on with
    // the RefPtr as its single reference.
    cache->removeTextureForKey("atlas.png");
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(TextureCacheTest, AMissingOrBrokenPictureGivesNoTextureAndALogLine) {
    for (const char* file : {"missing.png", "truncated.png"}) {
        test::LogCapture log;
        EXPECT_EQ(cache->addImage(file), nullptr) << file;
        EXPECT_TRUE(log.contains({file})) << file;
    }
    // Failed loads must not leave empty entries under their names.
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

} // namespace
