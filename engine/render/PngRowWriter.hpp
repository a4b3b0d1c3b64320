#pragma once

#include "engine/render/Image.hpp"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// Encodes a picture as PNG in memory a few rows at a time, so that a large picture can be written
// over several frames. The bytes are those of the same picture encoded in one go.
class PngRowWriter {
public:
    // Borrows the picture, which must outlive the writer; `withAlpha` is ignored for RGB pictures.
    PngRowWriter(const Image& image, bool withAlpha, Image::PngCompression compression);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // Encodes up to `rows` more rows, the header before the first and the end after the last;
    // false (logged) when encoding fails, after which nothing more is written.
    bool writeRows(int rows);
    // Every row and the end are written, or encoding failed.
    bool finished() const { return _failed || _ended; }
    bool failed() const { return _failed; }
    int rowsWritten() const { return _rowsWritten; }
    int height() const { return _image.getHeight(); }
    // Hands over the whole file once finished and not failed.
    std::vector<std::uint8_t> takeBytes() { return std::move(_bytes); }

private:
    struct Png;

    bool start();
    bool writeHeader();
    bool encode(int last);

    const Image& _image;
    const bool _keepAlpha;
    const Image::PngCompression _compression;
    std::unique_ptr<Png> _png;
    std::vector<std::uint8_t> _bytes;
    int _rowsWritten = 0;
    bool _ended = false;
    bool _failed = false;
};

} // namespace eng
