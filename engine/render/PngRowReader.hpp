#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Decodes a PNG held in memory a few rows at a time into 8-bit RGB or RGBA rows, so that a large
// picture can be read over several frames. It takes the plain files our pipeline writes (8-bit,
// not interlaced, no gamma or colour profile other than sRGB); others report `needsWholeRead`
// and are left to Image, which reads every kind at once.
class PngRowReader {
public:
    PngRowReader(std::vector<std::uint8_t> bytes, std::string sourceName);
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // Reads the header; false (logged unless the file only needs a whole read) when it cannot go on.
    bool begin();
    bool needsWholeRead() const { return _needsWholeRead; }
    // Decodes up to `rows` more rows; false (logged) on corrupt data.
    bool readRows(int rows);
    bool finished() const { return _rowsRead == _height; }

    int width() const { return _width; }
    int height() const { return _height; }
    int rowsRead() const { return _rowsRead; }
    bool hasAlpha() const { return _hasAlpha; }
    std::uint8_t* rowData(int row) { return _pixels.get() + static_cast<std::size_t>(row) * rowBytes(); }
    std::size_t rowBytes() const { return static_cast<std::size_t>(_width) * (_hasAlpha ? 4 : 3); }
    // The undecoded file, for a whole read.
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }
    const std::string& sourceName() const { return _sourceName; }

private:
    struct Png;

    bool readHeader();

    std::vector<std::uint8_t> _bytes;
    std::string _sourceName;
    std::unique_ptr<Png> _png;
    // Left uninitialised, so that its pages are first touched a band at a time as rows are decoded.
    std::unique_ptr<std::uint8_t[]> _pixels;
    int _width = 0;
    int _height = 0;
    int _rowsRead = 0;
    bool _hasAlpha = false;
    bool _needsWholeRead = false;
};

} // namespace eng
