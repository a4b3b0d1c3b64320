/*
 * Decodes a PNG from memory in steps, keeping libpng's state alive between calls. begin() sets
 * libpng up, lets readHeader() judge the file and allocates room for the whole picture; readRows()
 * then carries on from _rowsRead. A libpng error lands in the setjmp of the method that is
 * running, with its text in Png::problem. begin() must succeed first, since readRows() refuses to
 * work without a Png.
 */
#include "engine/render/PngRowReader.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngProblems.hpp"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

struct MemorySource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids an overflow in offset + length: at offset 90 of 100, a
    // request for 20 exceeds 10 and fails. The offset never passes size, so the subtraction cannot
    // wrap.
    if (length > source->size - source->offset) {
        png_error(png, "the file ends early");
    }
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

} // namespace

// libpng keeps pointers to source and problem, so they live in this heap object, whose address
// holds until the read struct is destroyed.
struct PngRowReader::Png {
    png_structp read = nullptr;
    png_infop info = nullptr;
    MemorySource source;
    std::string problem;

    ~Png() { png_destroy_read_struct(&read, &info, nullptr); }
};

PngRowReader::PngRowReader(std::vector<std::uint8_t> bytes, std::string sourceName)
    : _bytes(std::move(bytes)), _sourceName(std::move(sourceName)) {}

PngRowReader::~PngRowReader() = default;

bool PngRowReader::begin() {
    _png = std::make_unique<Png>();
    _png->source = {_bytes.data(), _bytes.size()};
    _png->read =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &_png->problem, keepPngProblem, ignorePngWarning);
    _png->info = _png->read ? png_create_info_struct(_png->read) : nullptr;
    if (!_png->info) {
        log("PngRowReader: %s: out of memory", _sourceName.c_str());
        return false;
    }
    if (!readHeader()) {
        if (!_needsWholeRead) {
            log("PngRowReader: %s: not a readable PNG file (%s)", _sourceName.c_str(), _png->problem.c_str());
        }
        _png.reset();
        return false;
    }
    _pixels.reset(new std::uint8_t[rowBytes() * static_cast<std::size_t>(_height)]);
    return true;
}

// Holds no object with a destructor: libpng leaves it by longjmp on an error.
bool PngRowReader::readHeader() {
    png_structp png = _png->read;
    png_infop info = _png->info;
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, &_png->source, readFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int colour = png_get_color_type(png, info);
    // A gAMA chunk is accepted only when an sRGB chunk accompanies it.
    const bool plainGamma =
        !png_get_valid(png, info, PNG_INFO_gAMA) || png_get_valid(png, info, PNG_INFO_sRGB);
    if (depth == 16 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || !plainGamma ||
        png_get_valid(png, info, PNG_INFO_iCCP) || width == 0 || height == 0 || width > Image::kMaxSide ||
        height > Image::kMaxSide) {
        _needsWholeRead = true;
        return false;
    }
    // rowBytes() depends on _hasAlpha and _width, so both are set before the size check below. A
    // palette picture 10 pixels wide with a tRNS chunk expands to RGBA, 40 bytes a row.
    _hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    if (png_get_rowbytes(png, info) != rowBytes()) {
        _needsWholeRead = true;
        return false;
    }
    return true;
}

bool PngRowReader::readRows(int rows) {
    if (!_png) {
        return false;
    }
    png_structp png = _png->read;
    const int last = std::min(_height, _rowsRead + rows);
    // Set anew in each call, because a jump target dies with the method that saved it.
    if (setjmp(png_jmpbuf(png))) {
        log("PngRowReader: %s: corrupt or truncated PNG data (%s)", _sourceName.c_str(),
            _png->problem.c_str());
        // Dropped only after the log has read the message; later calls then return false at the
        // null check.
        _png.reset();
        return false;
    }
    for (; _rowsRead < last; ++_rowsRead) {
        png_read_row(png, rowData(_rowsRead), nullptr);
    }
    return true;
}

} // namespace eng
