/*
 * Unpacks an image embedded in a particle effect: base64 text to compressed bytes, then to the
 * image file, of which only the leading signature is checked. A stage that fails logs the source
 * name and ends the decoding without a value.
 */
#include "engine/particles/EmbeddedImage.hpp"

#include "engine/base/Base64.hpp"
#include "engine/base/Log.hpp"
#include "engine/particles/Inflate.hpp"

namespace eng {

namespace {
const std::string kPngSignature = "\x89PNG\r\n\x1a\n";
// The explicit length keeps the zero byte, which would otherwise end the string early.
const std::string kTiffLittleEndian("II*\0", 4);
const std::string kTiffBigEndian("MM\0*", 4);

// Bytes shorter than the prefix compare unequal, so empty data needs no check of its own.
bool startsWith(const std::string& bytes, const std::string& prefix) {
    return bytes.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

std::optional<std::string> EmbeddedImage::decode(const std::string& base64, const std::string& sourceName) {
    const std::optional<std::string> compressed = decodeBase64(base64);
    if (!compressed) {
        log("ParticleConfig: %s: textureImageData is not base64", sourceName.c_str());
        return std::nullopt;
    }
    std::optional<std::string> image = inflateBytes(*compressed, kMaxImageBytes);
    if (!image) {
        log("ParticleConfig: %s: textureImageData does not inflate (corrupt, or over %zu bytes)",
            sourceName.c_str(), kMaxImageBytes);
        return std::nullopt;
    }
    // Tested before the PNG signature so that a TIFF gets its own, more helpful message.
    if (startsWith(*image, kTiffLittleEndian) || startsWith(*image, kTiffBigEndian)) {
        log("ParticleConfig: %s: textureImageData holds a TIFF; convert it to PNG", sourceName.c_str());
        return std::nullopt;
    }
    if (!startsWith(*image, kPngSignature)) {
        log("ParticleConfig: %s: textureImageData is not a PNG", sourceName.c_str());
        return std::nullopt;
    }
    return image;
}

} // namespace eng
