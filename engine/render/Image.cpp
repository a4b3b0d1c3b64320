/*
 * Turns PNG files or bytes into a block of pixels in memory and turns such a block back into PNG.
 * Each way in narrows to the next: a file is read into bytes, the bytes are decoded, and
 * initWithPixels makes the last size check before it stores anything, so a failed init leaves the
 * fields untouched. Decoding uses libpng's simplified png_image interface, which reports errors by
 * return value. Encoding uses the classic write interface, where an error jumps out of the
 * library, so the libpng calls that can jump are kept apart in writeRows.
 */
#include "engine/render/Image.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"

#include <png.h>

#include <cassert>

namespace eng {

namespace {

// libpng calls this with each finished piece of output; the io pointer is the vector that
// writeRows registered, so the whole file grows in memory.
void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

// libpng requires that an error handler does not return, so this one jumps back to the setjmp in
// writeRows, which then reports false.
void reportPngError(png_structp png, png_const_charp message) {
    log("Image: PNG encoding failed (%s)", message);
    png_longjmp(png, 1);
}

// Given explicitly because libpng prints warnings to stderr when it has no handler.
void ignorePngWarning(png_structp, png_const_charp) {}

// The two alpha flags differ when an RGBA picture is saved as RGB: sourceHasAlpha sets the stride
// of the pixels read, keepAlpha the colour type of the file written.
struct PngLayout {
    int width;
    int height;
    bool sourceHasAlpha;
    bool keepAlpha;
};

// Holds no object with a destructor: libpng leaves it by longjmp on an error.
bool writeRows(png_structp png, png_infop info, const std::uint8_t* source, const PngLayout& layout,
               Image::PngCompression compression, std::vector<std::uint8_t>& bytes) {
    // Reached a second time, with a non-zero value, when reportPngError jumps here. The output
    // vector belongs to the caller, so the jump skips no destructor.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &bytes, appendToBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width), static_cast<png_uint_32>(layout.height),
                 8, layout.keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // With two filters allowed, libpng picks one of them for each row. Both settings have to be
    // made before the first row is written.
    if (compression == Image::PngCompression::Fast) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    }
    png_write_info(png, info);
    // The header promises three channels but the rows hold four bytes a pixel; on writing, a
    // filler placed after the colour makes libpng drop that fourth byte. It comes after
    // png_write_info, which sets up the row format from the header.
    if (layout.sourceHasAlpha && !layout.keepAlpha) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(layout.width) * (layout.sourceHasAlpha ? 4 : 3);
    for (int row = 0; row < layout.height; ++row) {
        png_write_row(png, source + row * rowBytes);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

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
    // The file bytes are needed just for this call, since decoding writes into a separate pixel
    // buffer.
    return initWithPngData(bytes.data(), bytes.size(), filename);
}

bool Image::initWithPngData(const std::uint8_t* data, std::size_t size, const std::string& sourceName) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // On empty input libpng is not called and has left no message, hence the separate "empty" text
    // in the log.
    if (!data || size == 0 || !png_image_begin_read_from_memory(&png, data, size)) {
        log("Image: %s: not a readable PNG file (%s)", sourceName.c_str(), size == 0 ? "empty" : png.message);
        return false;
    }
    // Checked from the header alone, before the pixel buffer is allocated. At the limit, 8192 x
    // 8192 RGBA pixels take 256 MiB.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        log("Image: %s: size %ux%u is outside 1..%d", sourceName.c_str(), png.width, png.height, kMaxSide);
        png_image_free(&png);
        return false;
    }
    // Until it is overwritten, format describes the file; the value assigned next is the layout
    // wanted, and libpng converts to it. A greyscale file without alpha thus comes out as RGB.
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on the format, so it must follow the assignment above.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows from the top down, the layout initWithPixels
    // expects.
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
    // The signs are tested first, so the product is computed from positive sides; widening the
    // width to size_t keeps it out of int arithmetic. A 10x4 RGB picture must bring exactly 120
    // bytes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != static_cast<std::size_t>(width) * height * bytesPerPixel) {
        log("Image: %zu bytes do not make a %dx%d picture", pixels.size(), width, height);
        return false;
    }
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    _format = format;
    // Without an alpha channel there is nothing to multiply by, so RGB pictures drop the flag.
    _premultipliedAlpha = premultipliedAlpha && format == Format::RGBA8;
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < _width && y < _height && "Image::getPixel outside the picture");
    // Rows are packed without padding: in an RGB picture 10 wide, pixel (2, 3) starts at byte (3 *
    // 10 + 2) * 3 = 96.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * getBytesPerPixel()];
    return {p[0], p[1], p[2], hasAlpha() ? p[3] : std::uint8_t{255}};
}

std::vector<std::uint8_t> Image::encodePng(bool withAlpha, PngCompression compression) const {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, reportPngError, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        log("Image: PNG encoding failed (out of memory)");
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    std::vector<std::uint8_t> bytes;
    // Frames compress to a few bits a pixel; the guess saves most of the regrowing.
    bytes.reserve(_pixels.size() / 8);
    // Asking for alpha on an RGB picture still writes RGB, as there is no channel to keep.
    const PngLayout layout{_width, _height, hasAlpha(), withAlpha && hasAlpha()};
    const bool written = writeRows(png, info, _pixels.data(), layout, compression, bytes);
    png_destroy_write_struct(&png, &info);
    // After an error the vector may hold the start of a file; it is discarded so that callers can
    // take empty to mean failure.
    if (!written) {
        return {};
    }
    return bytes;
}

bool Image::saveToFile(const std::string& fullPath, bool withAlpha, PngCompression compression) const {
    const std::vector<std::uint8_t> bytes = encodePng(withAlpha, compression);
    // A failed encoding stops here, before the file is touched.
    if (bytes.empty() || !FileUtils::getInstance()->writeDataToFile(bytes, fullPath)) {
        log("Image: cannot write %s", fullPath.c_str());
        return false;
    }
    return true;
}

} // namespace eng
