/*
 * Checks that pictures survive the trip between raw pixels, PNG data and files, and that bad input
 * yields a null image plus a log line. Round trips build an image from generated bytes, encode it,
 * decode it and compare, while the reading and failure tests use prepared files from the fixture
 * directory. The images come from factories as plain pointers that the tests don't release; the
 * fixture drains the autorelease pool after each test instead.
 */
#include "engine/render/Image.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

const std::string kFixtures = BRAMBLO_RENDER_FIXTURES;

// Since 37 is odd, the low byte repeats only after 256 steps (11, 48, 85, 122, ...). The 140 bytes
// of a 7 x 5 RGBA picture therefore all differ, and a swapped or shifted byte shows up in a
// comparison.
std::vector<std::uint8_t> pattern(int width, int height, int bytesPerPixel) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * bytesPerPixel));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    return pixels;
}

class ImageTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::drain(); }
};

TEST_F(ImageTest, PngRoundTripKeepsEveryByteAndTheFormatAtEitherCompression) {
    using Format = eng::Image::Format;
    using Compression = eng::Image::PngCompression;
    const std::pair<Format, Compression> cases[] = {{Format::RGBA8, Compression::Small},
                                                    {Format::RGB8, Compression::Small},
                                                    {Format::RGBA8, Compression::Fast},
                                                    {Format::RGB8, Compression::Fast}};
    for (const auto& [format, compression] : cases) {
        SCOPED_TRACE(static_cast<int>(compression));
        const int bytesPerPixel = format == eng::Image::Format::RGBA8 ? 4 : 3;
        // At three bytes per pixel a row is 21 bytes, not a multiple of four, so row padding
        // slipping into the data would break the comparison.
        const std::vector<std::uint8_t> pixels = pattern(7, 5, bytesPerPixel);
        const eng::Image* original = eng::Image::createWithPixels(pixels, 7, 5, format, false);
        ASSERT_NE(original, nullptr);
        const std::vector<std::uint8_t> png = original->encodePng(true, compression);
        const eng::Image* decoded = eng::Image::createWithPngData(png.data(), png.size(), "round trip");
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->getFormat(), format);
        EXPECT_EQ(decoded->getWidth(), 7);
        EXPECT_EQ(decoded->getHeight(), 5);
        EXPECT_EQ(decoded->getData(), pixels);
    }
}

TEST_F(ImageTest, SavingWithoutAlphaDropsOnlyTheAlphaChannel) {
    const test::TempDir dir;
    const eng::Image* rgba =
        eng::Image::createWithPixels(pattern(3, 2, 4), 3, 2, eng::Image::Format::RGBA8, false);
    const std::string path = dir.path() + "/rgb.png";
    ASSERT_TRUE(rgba->saveToFile(path, false));
    const eng::Image* rgb = eng::Image::createWithFile(path);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->getFormat(), eng::Image::Format::RGB8);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const eng::Color4B expected = rgba->getPixel(x, y);
            // The first pixel is (11, 48, 85, 122) and must come back as (11, 48, 85, 255): the
            // colours are neither multiplied by the lost alpha nor blended.
            EXPECT_EQ(rgb->getPixel(x, y), eng::Color4B(expected.r, expected.g, expected.b, 255));
        }
    }
}

TEST_F(ImageTest, ReadsTheTopRowFirst) {
    const eng::Image* atlas = eng::Image::createWithFile(kFixtures + "/atlas.png");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getWidth(), 128);
    EXPECT_EQ(atlas->getHeight(), 64);
    // The plain frame's opaque box starts at (6, 4) from the top-left corner.
    EXPECT_EQ(atlas->getPixel(5, 4).a, 0);
    EXPECT_EQ(atlas->getPixel(6, 4), eng::Color4B(40, 30, 200, 255));
    // The last column of the last row, which together with the pixel above fixes the row order
    // from both ends.
    EXPECT_EQ(atlas->getPixel(127, 63), eng::Color4B(255, 0, 255, 255));
}

TEST_F(ImageTest, BadFilesGiveALogLineNamingTheFileAndNoImage) {
    const struct {
        const char* file;
        const char* problem;
    } cases[] = {
        {"truncated.png", "corrupt or truncated"}, {"corrupt.png", "corrupt or truncated"},
        {"not_png.png", "not a readable PNG"},     {"oversized.png", "9000x9000"},
        {"empty.ttf", "not a readable PNG"},       {"missing.png", "not found"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each file keeps an earlier case's message from satisfying this one.
        test::LogCapture log;
        EXPECT_EQ(eng::Image::createWithFile(kFixtures + "/" + c.file), nullptr) << c.file;
        EXPECT_TRUE(log.contains({c.file, c.problem}))
            << c.file << ": " << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

TEST_F(ImageTest, PixelsThatDoNotMakeThePictureAreRefused) {
    test::LogCapture log;
    // The pattern holds 4 * 4 * 4 = 64 bytes, but 4 x 5 RGBA needs 80.
    EXPECT_EQ(eng::Image::createWithPixels(pattern(4, 4, 4), 4, 5, eng::Image::Format::RGBA8, false),
              nullptr);
    // Zero bytes do match 0 x 0, so this is refused for its size and not for a length mismatch.
    EXPECT_EQ(eng::Image::createWithPixels({}, 0, 0, eng::Image::Format::RGB8, false), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
}

} // namespace
