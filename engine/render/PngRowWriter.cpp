/*
 * Encodes an image to PNG bytes in steps, with libpng's state kept in _png from one call to the
 * next. The first writeRows() goes through start() and writeHeader(); each call then has encode()
 * feed rows to libpng, which hands its output to appendToBytes() and so to _bytes. _rowsWritten
 * marks where to resume. Finishing or failing releases _png, and finished() keeps a later call
 * from starting again.
 */
#include "engine/render/PngRowWriter.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/PngProblems.hpp"

#include <png.h>

#include <algorithm>
#include <string>

namespace eng {

namespace {

void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

} // namespace

struct PngRowWriter::Png {
    png_structp write = nullptr;
    png_infop info = nullptr;
    std::string problem;

    ~Png() { png_destroy_write_struct(&write, &info); }
};

PngRowWriter::PngRowWriter(const Image& image, bool withAlpha, Image::PngCompression compression)
    : _image(image), _keepAlpha(withAlpha && image.hasAlpha()), _compression(compression) {}

PngRowWriter::~PngRowWriter() = default;

bool PngRowWriter::writeRows(int rows) {
    if (finished()) {
        return !_failed;
    }
    // The target row is clamped at both ends: with height 10 and 8 rows written, asking for 4
    // gives 10, and a negative count gives 8, so no row is encoded.
    if (!(_png || start()) || !encode(std::min(height(), _rowsWritten + std::max(rows, 0)))) {
        // start() leaves _png set even when it fails, so the message can be read here before the
        // reset.
        log("PngRowWriter: PNG encoding failed (%s)", _png->problem.c_str());
        _failed = true;
        _png.reset();
        return false;
    }
    if (_ended) {
        _png.reset();
    }
    return true;
}

bool PngRowWriter::start() {
    _png = std::make_unique<Png>();
    _png->write =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &_png->problem, keepPngProblem, ignorePngWarning);
    _png->info = _png->write ? png_create_info_struct(_png->write) : nullptr;
    if (!_png->info) {
        _png->problem = "out of memory";
    }
    // Frames compress to a few bits a pixel; the guess saves most of the regrowing.
    _bytes.reserve(_image.getData().size() / 8);
    // The info check must come first: writeHeader() uses the write struct's jump buffer, which
    // does not exist if creation failed.
    return _png->info && writeHeader();
}

// Holds no object with a destructor: libpng leaves it by longjmp on an error.
bool PngRowWriter::writeHeader() {
    png_structp png = _png->write;
    png_infop info = _png->info;
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &_bytes, appendToBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(_image.getWidth()), static_cast<png_uint_32>(height()),
                 8, _keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (_compression == Image::PngCompression::Fast) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    }
    png_write_info(png, info);
    // The picture has four bytes a pixel but the file three, so libpng is told to skip the fourth.
    // This has to follow png_write_info, which gives libpng the file's colour type that
    // png_set_filler consults.
    if (_image.hasAlpha() && !_keepAlpha) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    return true;
}

// Holds no object with a destructor: libpng leaves it by longjmp on an error.
bool PngRowWriter::encode(int last) {
    png_structp png = _png->write;
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    // The step follows the picture's layout, not the file's: a 100 pixel wide RGBA picture
    // advances 400 bytes a row even when its alpha is dropped.
    const std::size_t rowBytes = static_cast<std::size_t>(_image.getWidth()) * _image.getBytesPerPixel();
    const std::uint8_t* source = _image.getData().data();
    for (; _rowsWritten < last; ++_rowsWritten) {
        png_write_row(png, source + static_cast<std::size_t>(_rowsWritten) * rowBytes);
    }
    // Reached in the same call as the last row, so no extra call is needed to complete the file.
    if (_rowsWritten == height()) {
        png_write_end(png, nullptr);
        _ended = true;
    }
    return true;
}

} // namespace eng
