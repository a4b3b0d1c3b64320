/*
 * Checks the decoding of images embedded in particle files: Base64 text is decoded, inflated and
 * accepted only if a PNG comes out. The two helpers run those steps backwards, so each bad input
 * can be built to fail at a chosen stage.
 */
#include "engine/particles/EmbeddedImage.hpp"

#include "engine/platform/PlistReader.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

std::string base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned int word = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // The cast keeps bytes such as 0x89 from being sign-extended over the rest of the
            // word.
            word = word << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n input bytes give n + 1 letters and the rest is padding: the single byte "M"
            // becomes "TQ==".
            out += k <= n ? alphabet[(word >> (18 - 6 * k)) & 63u] : '=';
        }
    }
    return out;
}

std::string zlibCompress(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size,
                       reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()),
              Z_OK);
    // compress has replaced the worst-case size with the real one, so the unused tail is cut off.
    out.resize(size);
    return out;
}

class EmbeddedImageTest : public ::testing::Test {
protected:
    test::LogCapture logs;
};

// The fixture wraps its base64 over several lines, as exporters do.
TEST_F(EmbeddedImageTest, DecodesTheGzippedPngOfAFixture) {
    eng::Value root;
    ASSERT_TRUE(eng::PlistReader::readFile(BRAMBLO_PARTICLE_FIXTURES "/embedded.plist", root));
    const auto png = eng::EmbeddedImage::decode(root["textureImageData"].asString(), "embedded.plist");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->compare(0, 4, "\x89PNG"), 0);
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(EmbeddedImageTest, RefusesWhatIsNoCompressedPngAndSaysWhy) {
    // Just the eight signature bytes are PNG data, and that is enough to be accepted.
    const std::string png = "\x89PNG\r\n\x1a\n and the rest";
    EXPECT_TRUE(eng::EmbeddedImage::decode(base64(zlibCompress(png)), "zlib.plist").has_value());

    const struct {
        std::string base64;
        const char* reason;
    } refused[] = {
        {"@@not base64@@", "base64"},
        {base64(png), "inflate"},
        {base64(zlibCompress(std::string("II*\0tiff", 8))), "TIFF"},
        {base64(zlibCompress("GIF89a")), "not a PNG"},
    };
    for (const auto& c : refused) {
        // Cleared for each case, so that exactly one line has to come from this input.
        logs.clear();
        EXPECT_FALSE(eng::EmbeddedImage::decode(c.base64, "bad.plist").has_value()) << c.reason;
        ASSERT_EQ(logs.lines().size(), 1u) << c.reason;
        EXPECT_TRUE(logs.contains({"bad.plist", c.reason})) << logs.lines()[0];
    }
}

} // namespace
