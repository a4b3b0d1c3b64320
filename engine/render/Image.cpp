/*
 * Reads and writes pictures as tightly packed rows of 8-bit channels, decoding through libpng's
 * simplified API. Loading runs from initWithFile to initWithPngData to initWithPixels, and only
 * that last step sets the members, so a failed load leaves them as they were. Saving runs from
 * saveToFile through encodePng to PngRowWriter.
 */
#include "engine/render/Image.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PngRowWriter.hpp"

#include <png.h>

#include <cassert>

namespace eng {

Image* Image::createWithFile(const std::string& filename) {
    return makeAutoreleased<Image>(&Image::initWithFile, filename);
}

Image* Image::createWithPngData(const std::uint8_t* data, std::size_t size, const std::string& sourceName) {
    return makeAutoreleased<Image>(&Image::initWithPngData, data, size, sourceName);
}

Image* Image::createWithPixels(std::vector<std::uint8_t> pixels, int width, int height, Format format,
                               bool premultipliedAlpha) {
    return makeAutoreleased<Image>(&Image::initWithPixels, std::move(pixels), width, height, format,
                                   premultipliedAlpha);
}

bool Image::initWithFile(const std::string& filename) {
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::getInstance()->getDataFromFile(filename, bytes)) {
        log("Image: %s: file not found or unreadable", filename.c_str());
        return false;
    }
    return initWithPngData(bytes.data(), bytes.size(), filename);
}

bool Image::initWithPngData(const std::uint8_t* data, std::size_t size, const std::string& sourceName) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // This reads only the header, which fills in the size and format checked below.
    if (!data || size == 0 || !png_image_begin_read_from_memory(&png, data, size)) {
        log("Image: %s: not a readable PNG file (%s)", sourceName.c_str(), size == 0 ? "empty" : png.message);
        return false;
    }
    // Checked before the pixel buffer is allocated, as a small file can declare a huge picture. At
    // the limit, 8192 x 8192 RGBA takes 268,435,456 bytes.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        log("Image: %s: size %ux%u is outside 1..%d", sourceName.c_str(), png.width, png.height, kMaxSide);
        png_image_free(&png);
        return false;
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Setting the format between the two read calls makes libpng convert, so palette, grey and
    // 16-bit files also arrive as 8-bit RGBA or RGB.
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means rows without padding, which the size check in initWithPixels relies
    // on.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        log("Image: %s: corrupt or truncated PNG data (%s)", sourceName.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    return initWithPixels(std::move(pixels), static_cast<int>(png.width), static_cast<int>(png.height),
                          alpha ? Format::RGBA8 : Format::RGB8, false);
}

bool Image::initWithPixels(std::vector<std::uint8_t> pixels, int width, int height, Format format,
                           bool premultipliedAlpha) {
    const int bytesPerPixel = format == Format::RGBA8 ? 4 : 3;
    // The count must match exactly: 3 x 2 in RGB8 needs 18 bytes. The cast comes first so that the
    // product is computed in size_t.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != static_cast<std::size_t>(width) * height * bytesPerPixel) {
        log("Image: %zu bytes do not make a %dx%d picture", pixels.size(), width, height);
        return false;
    }
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    _format = format;
    // RGB has no alpha to multiply by, so the flag is dropped for it.
    _premultipliedAlpha = premultipliedAlpha && format == Format::RGBA8;
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < _width && y < _height && "Image::getPixel outside the picture");
    // In an RGBA picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. The assert
    // vanishes in builds with NDEBUG, so callers must keep to the range.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * getBytesPerPixel()];
    return {p[0], p[1], p[2], hasAlpha() ? p[3] : std::uint8_t{255}};
}

std::vector<std::uint8_t> Image::encodePng(bool withAlpha, PngCompression compression) const {
    PngRowWriter writer(*this, withAlpha, compression);
    if (!writer.writeRows(_height)) {
        return {};
    }
    return writer.takeBytes();
}

bool Image::saveToFile(const std::string& fullPath, bool withAlpha, PngCompression compression) const {
    const std::vector<std::uint8_t> bytes = encodePng(withAlpha, compression);
    // Empty bytes are how encodePng reports failure, and then no file is written.
    if (bytes.empty() || !FileUtils::getInstance()->writeDataToFile(bytes, fullPath)) {
        log("Image: cannot write %s", fullPath.c_str());
        return false;
    }
    return true;
}

} // namespace eng
