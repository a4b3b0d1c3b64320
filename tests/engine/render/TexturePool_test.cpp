/*
 * Checks that released textures and spares are kept for reuse, which requests they serve and how
 * the pool stays within its two memory bounds. A texture enters the pool when its last reference
 * goes, so the tests drain the autorelease pool at chosen points to decide when that happens.
 * Reuse is seen by comparing GL names, and deletion by asking glIsTexture.
 */
#include "engine/render/TexturePool.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/GL.hpp"
#include "support/HeadlessGL.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Format = eng::Texture2D::PixelFormat;

class TexturePoolTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // The pool is a singleton, so it is emptied after the base class has set up GL and before
        // the test counts anything.
        pool->clear();
    }
    void TearDown() override {
        // Draining comes first, because textures that die in it can enter the pool, and the clear
        // must catch those too.
        eng::AutoreleasePool::drain();
        pool->clear();
    }

    // Makes a texture and releases it at once; its GL name.
    unsigned int makeAndRelease(Format format, int wide, int high) {
        // The reference carries the texture over the drain, so its name can still be read; the
        // texture is released when this local goes at the return. A texture that could not be made
        // gives 0.
        eng::RefPtr<eng::Texture2D> texture =
            eng::Texture2D::createWithData(nullptr, format, wide, high, false);
        eng::AutoreleasePool::drain();
        return texture ? texture->getName() : 0;
    }

    eng::TexturePool* pool = eng::TexturePool::getInstance();
};

TEST_F(TexturePoolTest, AReleasedTextureIsReusedForItsSizeAndFormatOnly) {
    struct Case {
        const char* name;
        Format format;
        int wide;
        int high;
        bool reused;
    };
    // The released texture is RGBA8888 at 1024 by 512 each time. The last row has the same number
    // of texels, 2048 * 256 = 1024 * 512, and must still not match.
    const Case kCases[] = {
        {"same size and format", Format::RGBA8888, 1024, 512, true},
        {"same size, another format", Format::RGB888, 1024, 512, false},
        {"turned", Format::RGBA8888, 512, 1024, false},
        {"as many texels, another shape", Format::RGBA8888, 2048, 256, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const unsigned int released = makeAndRelease(Format::RGBA8888, 1024, 512);
        ASSERT_EQ(pool->getTextureCount(), 1u);
        eng::Texture2D* next = eng::Texture2D::createWithData(nullptr, c.format, c.wide, c.high, false);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getName() == released, c.reused);
        // Reuse takes the texture out of the pool; a mismatch leaves it there and makes a new one
        // beside it.
        EXPECT_EQ(pool->getTextureCount(), c.reused ? 0u : 1u);
        EXPECT_EQ(next->getPixelsWide(), c.wide);
        EXPECT_EQ(next->getPixelFormat(), c.format);
        // Until this drain "next" is alive without a reference of its own. It then goes to the
        // pool, and the clear gives the following case an empty start.
        eng::AutoreleasePool::drain();
        pool->clear();
    }
}

TEST_F(TexturePoolTest, ThePoolStaysWithinItsBoundGivingUpTheSmallestFirst) {
    // Released in this order, all made first so that none is made from another's storage: pages that
    // fill the pool but for two atlases' room, two atlases, then one page more.
    constexpr int kSide = 1024;
    const std::size_t pageBytes = eng::Texture2D::memoryBytesOf(Format::RGBA8888, kSide, kSide);
    // An atlas is as large as two pages. With room for 10 pages this gives 8: eight pages and one
    // atlas fill the pool, and the second atlas needs the space of two pages.
    const std::size_t pages = eng::TexturePool::kMaxBytes / pageBytes - 2;
    std::vector<eng::RefPtr<eng::Texture2D>> held;
    for (std::size_t i = 0; i <= pages; ++i) {
        held.emplace_back(eng::Texture2D::createWithData(nullptr, Format::RGBA8888, kSide, kSide, false));
        // Puts both atlases after the last page that fits, leaving one page for the final pass, so
        // the list is already in release order.
        if (i == pages - 1) {
            for (int atlas = 0; atlas < 2; ++atlas) {
                held.emplace_back(
                    eng::Texture2D::createWithData(nullptr, Format::RGBA8888, 2 * kSide, kSide, false));
            }
        }
    }
    // Leaves the list as the only owner, so each reset below releases exactly one texture, in
    // order.
    eng::AutoreleasePool::drain();
    std::vector<unsigned int> names;
    for (eng::RefPtr<eng::Texture2D>& texture : held) {
        names.push_back(texture->getName());
        texture.reset();
    }

    EXPECT_LE(pool->getMemoryBytes(), eng::TexturePool::kMaxBytes);
    EXPECT_EQ(pool->countOf(Format::RGBA8888, 2 * kSide, kSide), 2u) << "the second atlas makes room";
    // With room for 10 this is 6 pages: the first two went for the second atlas, and the extra
    // page was not taken in.
    EXPECT_EQ(pool->countOf(Format::RGBA8888, kSide, kSide), pages - 2);
    EXPECT_EQ(glIsTexture(names[0]), GL_FALSE) << "the oldest of the smallest go";
    EXPECT_EQ(glIsTexture(names[1]), GL_FALSE);
    EXPECT_EQ(glIsTexture(names[2]), GL_TRUE);
    EXPECT_EQ(glIsTexture(names.back()), GL_FALSE) << "a page more, no larger than any kept, is deleted";

    const unsigned int small = makeAndRelease(Format::RGBA8888, 256, 256);
    EXPECT_EQ(glIsTexture(small), GL_FALSE) << "small textures are not worth keeping";
}

TEST_F(TexturePoolTest, SparesAreMadeUntilThePoolKeepsTheCountAndServeTheNextTextures) {
    EXPECT_TRUE(eng::Texture2D::reserveSpares(Format::RGBA8888, 1024, 1024, 2));
    EXPECT_EQ(pool->countOf(Format::RGBA8888, 1024, 1024), 2u);
    // The count is a total to reach and not a number to add, so asking again makes nothing.
    EXPECT_TRUE(eng::Texture2D::reserveSpares(Format::RGBA8888, 1024, 1024, 2)) << "none more needed";
    EXPECT_EQ(pool->getTextureCount(), 2u);

    eng::Texture2D* made = eng::Texture2D::createWithData(nullptr, Format::RGBA8888, 1024, 1024, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(pool->countOf(Format::RGBA8888, 1024, 1024), 1u);
    // A texture made from a spare must carry the settings of the new request, here premultiplied
    // alpha, and not those the spare was made with.
    EXPECT_TRUE(made->hasPremultipliedAlpha());
    EXPECT_TRUE(made->isAntiAliased());

    EXPECT_FALSE(eng::Texture2D::reserveSpares(Format::RGBA8888, 64, 64, 1)) << "too small to be kept";
    EXPECT_EQ(pool->getTextureCount(), 1u);
}

// A spare is made for a need known to come: kept beside what was released, it displaces none of it and
// is not displaced by it.
TEST_F(TexturePoolTest, SparesAreKeptBesideTheReleasedTexturesWithinABoundOfTheirOwn) {
    constexpr int kSide = 1024;
    const std::size_t atlasBytes = eng::Texture2D::memoryBytesOf(Format::RGBA8888, 2 * kSide, kSide);
    const std::size_t atlases = eng::TexturePool::kMaxBytes / atlasBytes;
    std::vector<eng::RefPtr<eng::Texture2D>> held;
    for (std::size_t i = 0; i < atlases; ++i) {
        held.emplace_back(eng::Texture2D::createWithData(nullptr, Format::RGBA8888, 2 * kSide, kSide, false));
    }
    eng::AutoreleasePool::drain();
    held.clear();
    // Asserted because the rest relies on it: the atlases divide the bound without remainder, so
    // there is no free room among released textures in which a spare could hide.
    ASSERT_EQ(pool->getMemoryBytes(), eng::TexturePool::kMaxBytes) << "full of released atlases";

    const std::size_t pageBytes = eng::Texture2D::memoryBytesOf(Format::RGBA8888, kSide, kSide);
    const std::size_t pages = eng::TexturePool::kMaxSpareBytes / pageBytes;
    EXPECT_TRUE(eng::Texture2D::reserveSpares(Format::RGBA8888, kSide, kSide, pages));
    EXPECT_EQ(pool->countOf(Format::RGBA8888, 2 * kSide, kSide), atlases) << "no atlas gave way";
    // One beyond the bound is refused, and the spares already there stay.
    EXPECT_FALSE(eng::Texture2D::reserveSpares(Format::RGBA8888, kSide, kSide, pages + 1))
        << "the spares' bound";
    EXPECT_EQ(pool->countOf(Format::RGBA8888, kSide, kSide), pages);

    // As large as two atlases, so two released ones have to go to let it in.
    const unsigned int atlas = makeAndRelease(Format::RGBA8888, 4 * kSide, kSide);
    EXPECT_NE(glIsTexture(atlas), GL_FALSE) << "a larger released texture gives up released ones";
    EXPECT_EQ(pool->countOf(Format::RGBA8888, kSide, kSide), pages) << "and no spare";
    // Both bounds are full at once, which shows that spares are counted apart from released
    // textures.
    EXPECT_EQ(pool->getMemoryBytes(), eng::TexturePool::kMaxBytes + eng::TexturePool::kMaxSpareBytes);
}

} // namespace
