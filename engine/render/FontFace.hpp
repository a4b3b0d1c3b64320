#pragma once

#include "engine/base/Ref.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A TrueType / OpenType font at one pixel size, read through FreeType. Sizes are in pixels (one
// pixel is one point); y grows upwards from the baseline.
class FontFace : public Ref {
public:
    // One glyph's coverage, rows from the top, and where it sits against the pen.
    struct GlyphBitmap {
        int width = 0;
        int height = 0;
        // From the pen to the bitmap's left edge, and from the baseline up to its top row.
        int left = 0;
        int top = 0;
        float advance = 0.0f;
        std::vector<std::uint8_t> coverage;
    };

    // The file resolved through FileUtils. Autoreleased; null (logged) when the file is missing or
    // not a font FreeType can read.
    static FontFace* create(const std::string& filename, float pixelSize);
    ~FontFace() override;

    // False when the font has no glyph for the code point.
    bool renderGlyph(char32_t codepoint, GlyphBitmap& out) const;
    // Extra advance between two code points (usually zero or negative).
    float getKerning(char32_t left, char32_t right) const;
    float getAscender() const { return _ascender; }
    // Below the baseline, so zero or negative.
    float getDescender() const { return _descender; }
    float getLineHeight() const { return _lineHeight; }
    float getPixelSize() const { return _pixelSize; }
    const std::string& getFilename() const { return _filename; }

protected:
    friend struct AutoreleaseAccess;
    FontFace() = default;
    bool init(const std::string& filename, float pixelSize);

private:
    std::string _filename;
    float _pixelSize = 0.0f;
    // FreeType reads the face from this buffer for as long as the face lives.
    std::vector<std::uint8_t> _fontData;
    void* _face = nullptr;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    float _lineHeight = 0.0f;
};

} // namespace eng
