#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Ref.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Pixels in memory, 8 bits per channel, RGBA or RGB, rows from the top of the picture down (the
// order PNG files keep). Decodes and encodes PNG; bad files give a log line and no image.
class Image : public Ref {
public:
    enum class Format { RGBA8, RGB8 };
    // Small is for pictures a person keeps; Fast (zlib level 1, sub and up filters) takes about a
    // third of the time for a sixth more bytes, for frames written by the dozen.
    enum class PngCompression { Small, Fast };

    // Larger pictures are refused: no content needs them and they would exhaust memory.
    static constexpr int kMaxSide = 8192;

    // Decodes a PNG file resolved through FileUtils. Autoreleased; null (logged) on any error.
    static Image* createWithFile(const std::string& filename);
    // Decodes PNG bytes; sourceName labels the log lines. Autoreleased; null (logged) on error.
    static Image* createWithPngData(const std::uint8_t* data, std::size_t size,
                                    const std::string& sourceName);
    // Takes the pixels (width * height * bytes per pixel, top row first). Autoreleased; null
    // when the sizes do not agree.
    static Image* createWithPixels(std::vector<std::uint8_t> pixels, int width, int height, Format format,
                                   bool premultipliedAlpha);

    bool initWithFile(const std::string& filename);
    bool initWithPngData(const std::uint8_t* data, std::size_t size, const std::string& sourceName);
    bool initWithPixels(std::vector<std::uint8_t> pixels, int width, int height, Format format,
                        bool premultipliedAlpha);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Format getFormat() const { return _format; }
    bool hasAlpha() const { return _format == Format::RGBA8; }
    int getBytesPerPixel() const { return hasAlpha() ? 4 : 3; }
    // Decoded files hold straight alpha; pictures read back from render targets hold premultiplied.
    bool hasPremultipliedAlpha() const { return _premultipliedAlpha; }
    const std::vector<std::uint8_t>& getData() const { return _pixels; }
    // Pixel (x, y) counted from the top-left corner; alpha is 255 for RGB images.
    Color4B getPixel(int x, int y) const;

    // PNG bytes of the picture, RGBA or (dropping alpha) RGB; empty if encoding fails.
    std::vector<std::uint8_t> encodePng(bool withAlpha,
                                        PngCompression compression = PngCompression::Small) const;
    // Writes a PNG file at the full path; false (logged) when it cannot be written.
    bool saveToFile(const std::string& fullPath, bool withAlpha = true,
                    PngCompression compression = PngCompression::Small) const;

private:
    friend struct AutoreleaseAccess;
    Image() = default;

    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
    Format _format = Format::RGBA8;
    bool _premultipliedAlpha = false;
};

} // namespace eng
