/*
 * Checks that PNG files streamed in small slices reach the texture cache with the same texels as a
 * whole read, and pins which stage each call of work completes. A test encodes a picture in
 * memory, writes it to a temporary folder on the search path, queues it by name and calls work,
 * which returns true while something is left to do. Finished textures are looked up in the shared
 * cache by full path, and some are read back through OpenGL. The cache, the autorelease pool and
 * the texture pool outlive a test, so the fixture empties them in a fixed order.
 */
#include "engine/render/TextureStreamer.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngRowReader.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/TexturePool.hpp"
#include "support/HeadlessGL.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// One PNG variant: its colour type, whether it carries transparency in a tRNS chunk, and its
// interlace method. The name labels failures and serves as the file name.
struct PngKind {
    const char* name;
    int colourType;
    bool transparentEntry;
    int interlace;
};

// A picture of the kind, 40 x 37 unless asked otherwise: a gradient with holes of every alpha, so
// that rows, channels and premultiplying all show.
std::vector<std::uint8_t> writePng(const PngKind& kind, int width = 40, int height = 37) {
    std::vector<std::uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands over its output in pieces. The callback appends them to bytes, which it reaches
    // through the io pointer, so bytes has to outlive the write struct.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, kind.colourType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(256);
    std::vector<png_byte> alphas(256);
    for (int i = 0; i < 256; ++i) {
        palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i / 2)};
        // 7 shares no factor with 256, so the 256 entries take each alpha from 0 to 255 exactly
        // once: entry 1 gets 7, entry 37 gets 259 % 256 = 3.
        alphas[i] = static_cast<png_byte>((i * 7) % 256);
    }
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), 256);
    }
    // A palette takes one alpha for each of its 256 entries, while a grey picture names a single
    // grey level that counts as transparent. Level 3 does occur in the 40 x 37 picture: row 8,
    // column 31 holds (8 * 13 + 31 * 5) % 256 = 259 % 256 = 3.
    if (kind.transparentEntry) {
        png_color_16 grey{};
        grey.gray = 3;
        png_set_tRNS(png, info, alphas.data(), kind.colourType == PNG_COLOR_TYPE_PALETTE ? 256 : 0,
                     kind.colourType == PNG_COLOR_TYPE_PALETTE ? nullptr : &grey);
    }
    png_write_info(png, info);
    // Gives 4 for RGBA, 3 for RGB, 2 for grey with alpha and 1 for grey or palette, so an RGBA row
    // of 40 pixels takes 160 bytes.
    const int channels = png_get_channels(png, info);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * channels);
    // Adam7 needs seven passes, a plain picture one. libpng wants the full rows again in each pass
    // and picks out the pixels it needs, so the row bytes may depend on y and i but not on the
    // pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                row[i] = static_cast<std::uint8_t>((y * 13 + static_cast<int>(i) * 5) % 256);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

const PngKind kKinds[] = {
    {"rgba", PNG_COLOR_TYPE_RGBA, false, PNG_INTERLACE_NONE},
    {"rgb", PNG_COLOR_TYPE_RGB, false, PNG_INTERLACE_NONE},
    {"palette", PNG_COLOR_TYPE_PALETTE, false, PNG_INTERLACE_NONE},
    {"palette_with_alpha", PNG_COLOR_TYPE_PALETTE, true, PNG_INTERLACE_NONE},
    {"grey", PNG_COLOR_TYPE_GRAY, false, PNG_INTERLACE_NONE},
    {"grey_with_a_transparent_grey", PNG_COLOR_TYPE_GRAY, true, PNG_INTERLACE_NONE},
    {"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, false, PNG_INTERLACE_NONE},
    {"interlaced_rgba", PNG_COLOR_TYPE_RGBA, false, PNG_INTERLACE_ADAM7},
};

// The texture's texels, row 0 first, read through a framebuffer.
std::vector<std::uint8_t> texels(const eng::Texture2D* texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // The binding found here is put back before returning, so that later drawing goes to the
    // target it went to before.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    // Four bytes a texel whatever the texture's own format, because glReadPixels is asked for
    // RGBA.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture->getPixelsWide()) *
                                     texture->getPixelsHigh() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture->getPixelsWide(), texture->getPixelsHigh(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

class TextureStreamerTest : public test::HeadlessGLTest {
protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A texture left in the pool could be handed out again and would upset the pool counts
        // that a test checks.
        eng::TexturePool::getInstance()->clear();
        eng::FileUtils::getInstance()->setSearchPaths({folder.path()});
    }
    // The order matters: a texture that nothing holds any more goes into the pool, so the cache
    // and the autorelease pool let go first and the pool is cleared last. Clearing it earlier
    // would leave textures for the next test.
    void TearDown() override {
        cache->removeAllTextures();
        eng::AutoreleasePool::drain();
        eng::TexturePool::getInstance()->clear();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }

    std::string save(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before its path is looked up. The full path returned is also the key under which the
        // cache holds the streamed texture.
        std::ofstream(folder.path() + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return eng::FileUtils::getInstance()->fullPathForFilename(name);
    }

    // Works with no budget (one slice a call) until done; the number of calls.
    int streamAll(eng::TextureStreamer& streamer) {
        // Starts at 1 because the call that returns false counts too: a 40 x 37 picture takes six
        // calls that return true and one that returns false, 7 in all.
        int calls = 1;
        while (streamer.work(0.0)) {
            ++calls;
        }
        return calls;
    }

    test::TempDir folder;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
};

TEST_F(TextureStreamerTest, EveryKindOfPngStreamsToTheTextureAWholeReadMakes) {
    for (const PngKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::string fullPath = save(std::string(kind.name) + ".png", writePng(kind));
        eng::Texture2D* whole = eng::Texture2D::createWithImage(eng::Image::createWithFile(fullPath));
        ASSERT_NE(whole, nullptr);
        eng::TextureStreamer streamer;
        streamer.add(std::string(kind.name) + ".png");
        streamAll(streamer);
        eng::Texture2D* streamed = cache->getTextureForKey(fullPath);
        ASSERT_NE(streamed, nullptr);
        // The format and the premultiplied flag are compared on their own, because the read-back
        // turns both textures into RGBA bytes and would not by itself show that they differ.
        EXPECT_EQ(streamed->getPixelFormat(), whole->getPixelFormat());
        EXPECT_EQ(streamed->hasPremultipliedAlpha(), whole->hasPremultipliedAlpha());
        EXPECT_EQ(texels(streamed), texels(whole));
    }
}

TEST_F(TextureStreamerTest, APictureIsCachedOnlyWhenWholeAndThenServesTheCache) {
    const std::string fullPath = save("rgba.png", writePng(kKinds[0]));
    eng::TextureStreamer streamer;
    streamer.add("rgba.png");
    EXPECT_TRUE(streamer.work(0.0)) << "the first slice reads the header";
    // A slice decodes 16 rows, so 37 rows take three slices: up to 16, up to 32, and the last 5.
    for (int rows : {16, 32, 37}) {
        EXPECT_TRUE(streamer.work(0.0)) << "decoded up to row " << rows;
    }
    EXPECT_TRUE(streamer.work(0.0)) << "the texture is made";
    EXPECT_EQ(cache->getTextureForKey(fullPath), nullptr) << "made, not yet uploaded";
    EXPECT_TRUE(streamer.work(0.0)) << "all 37 rows are uploaded in a band";
    eng::Texture2D* streamed = cache->getTextureForKey(fullPath);
    ASSERT_NE(streamed, nullptr);
    EXPECT_FALSE(streamer.work(0.0)) << "the decoded rows are let go";
    EXPECT_EQ(cache->addImage("rgba.png"), streamed);

    // Queuing a cached picture leaves nothing to do: the first call already returns false, and the
    // count of 1 shows that no second texture was made.
    streamer.add("rgba.png");
    EXPECT_FALSE(streamer.work(0.0)) << "a cached picture is not read again";
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureStreamerTest, ATextureIsOnlyMadeAtTheStartOfAFramesWork) {
    const std::string first = save("first.png", writePng(kKinds[0]));
    const std::string second = save("second.png", writePng(kKinds[1]));
    eng::TextureStreamer streamer;
    streamer.add("first.png");
    streamer.add("second.png");
    // With time to spare, a call stops because the next texture has to wait for a new call, not
    // because the budget ran out. Two pictures therefore take three calls: the first header, the
    // first texture, the second texture.
    constexpr double kAmpleBudget = 1000.0;
    EXPECT_TRUE(streamer.work(kAmpleBudget)) << "the header is read, the texture waits for the next frame";
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_TRUE(streamer.work(kAmpleBudget));
    EXPECT_NE(cache->getTextureForKey(first), nullptr) << "the texture made, every row follows";
    EXPECT_EQ(cache->getTextureForKey(second), nullptr) << "the second texture waits for the next frame";
    EXPECT_FALSE(streamer.work(kAmpleBudget));
    EXPECT_NE(cache->getTextureForKey(second), nullptr);
}

TEST_F(TextureStreamerTest, ATextureReleasedWhileThePictureIsDecodedIsReusedAndShowsOnlyTheNewPicture) {
    constexpr int kSide = 512;
    const std::string fullPath = save("big.png", writePng(kKinds[0], kSide, kSide));
    // The old texture is filled with one value, so rows that the new upload missed would stand out
    // in the final comparison.
    const std::vector<std::uint8_t> previousPicture(static_cast<std::size_t>(kSide) * kSide * 4, 0xEE);
    eng::RefPtr<eng::Texture2D> previous = eng::Texture2D::createWithData(
        previousPicture.data(), eng::Texture2D::PixelFormat::RGBA8888, kSide, kSide, true);
    const unsigned int previousName = previous->getName();
    eng::TextureStreamer streamer;
    streamer.add("big.png");
    // Two slices, the header and the first rows, run while the old texture is still held. It can
    // be reused only if the pool is asked when the new texture is made, not when the picture is
    // started.
    streamer.work(0.0);
    streamer.work(0.0);
    // The drain lets go of references still waiting in the autorelease pool. The texture enters
    // the TexturePool once nothing holds it, which the count of 1 confirms.
    previous.reset();
    eng::AutoreleasePool::drain();
    ASSERT_EQ(eng::TexturePool::getInstance()->getTextureCount(), 1u);

    constexpr double kAmpleBudget = 1000.0;
    // The small pictures above end with false under the same budget. This one, with 512 * 512 * 4
    // = 1,048,576 bytes of rows, leaves one more call for letting them go.
    EXPECT_TRUE(streamer.work(kAmpleBudget)) << "a large picture's rows are let go in a slice of their own";
    eng::Texture2D* streamed = cache->getTextureForKey(fullPath);
    ASSERT_NE(streamed, nullptr);
    EXPECT_EQ(streamed->getName(), previousName);
    EXPECT_EQ(eng::TexturePool::getInstance()->getTextureCount(), 0u);
    EXPECT_FALSE(streamer.work(0.0));
    EXPECT_EQ(texels(streamed),
              texels(eng::Texture2D::createWithImage(eng::Image::createWithFile(fullPath))));
}

TEST_F(TextureStreamerTest, MissingPicturesPassSilentlyAndBrokenOnesAreLoggedAndLeftOut) {
    std::vector<std::uint8_t> truncated = writePng(kKinds[0]);
    // The first half still begins like a PNG, so this file fails as a damaged picture, while the
    // five letters below are turned down as no PNG at all. The two cases have different log
    // messages.
    truncated.resize(truncated.size() / 2);
    const std::string brokenPath = save("broken.png", truncated);
    const std::string notPngPath = save("not_a.png", {'h', 'e', 'l', 'l', 'o'});
    // The list is shared state, so earlier entries are dropped before the check that streaming
    // adds none.
    eng::MissingContent::clear();
    test::LogCapture log;
    eng::TextureStreamer streamer;
    for (const char* name : {"nowhere.png", "broken.png", "not_a.png"}) {
        streamer.add(name);
    }
    streamAll(streamer);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_TRUE(log.contains({"broken.png", "corrupt or truncated"}));
    EXPECT_TRUE(log.contains({"not_a.png", "not a readable PNG"}));
    EXPECT_FALSE(log.contains({"nowhere.png"}));
    EXPECT_TRUE(eng::MissingContent::entries().empty()) << "reading ahead is a guess, not a need";
}

TEST_F(TextureStreamerTest, ClearDropsWhatIsNotFinished) {
    const std::string fullPath = save("rgba.png", writePng(kKinds[0]));
    eng::TextureStreamer streamer;
    streamer.add("rgba.png");
    // Two slices leave the header and the first 16 rows read and no texture made, so clear has a
    // half-decoded picture to drop.
    streamer.work(0.0);
    streamer.work(0.0);
    streamer.clear();
    EXPECT_TRUE(streamer.idle());
    EXPECT_FALSE(streamer.work(0.0));
    EXPECT_EQ(cache->getTextureForKey(fullPath), nullptr);
}

} // namespace
