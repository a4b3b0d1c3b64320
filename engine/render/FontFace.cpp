/*
 * Loads a font file into memory, opens it with FreeType at a rounded pixel size and hands out
 * metrics, glyph bitmaps and kerning as plain pixel values. FreeType's types stay inside this
 * source; the class holds the face as an untyped pointer that is cast back at each use. All faces
 * share one library object, created when first needed.
 */
#include "engine/render/FontFace.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace eng {

namespace {

// FreeType gives these measures in 1/64 pixel: 832 is 13 pixels.
constexpr float kFixed26Dot6 = 64.0f;
constexpr float kMaxPixelSize = 1024.0f;

FT_Library library() {
    // Initialised once, even when that fails: a null library is kept and later fonts fail without
    // another attempt.
    static FT_Library shared = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            log("FontFace: FreeType does not start");
            return static_cast<FT_Library>(nullptr);
        }
        return created;
    }();
    return shared;
}

FT_Face face(void* handle) {
    return static_cast<FT_Face>(handle);
}

} // namespace

FontFace* FontFace::create(const std::string& filename, float pixelSize) {
    return makeAutoreleased<FontFace>(filename, pixelSize);
}

FontFace::~FontFace() {
    if (_face) {
        // Must run while _fontData still exists; members are destroyed only after this body ends.
        FT_Done_Face(face(_face));
    }
}

bool FontFace::init(const std::string& filename, float pixelSize) {
    _filename = filename;
    _pixelSize = pixelSize;
    // Written as a negated range so that NaN is refused as well.
    if (!(pixelSize > 0.0f && pixelSize <= kMaxPixelSize)) {
        log("FontFace: %s: size %g is outside 0..%g", filename.c_str(), pixelSize, kMaxPixelSize);
        return false;
    }
    if (!FileUtils::getInstance()->getDataFromFile(filename, _fontData) || _fontData.empty()) {
        log("FontFace: font %s not found or empty", filename.c_str());
        return false;
    }
    FT_Face created = nullptr;
    if (!library() || FT_New_Memory_Face(library(), _fontData.data(), static_cast<FT_Long>(_fontData.size()),
                                         0, &created) != 0) {
        log("FontFace: %s is not a font FreeType can read", filename.c_str());
        return false;
    }
    // Stored before sizing, so the destructor releases the face even if a later step fails.
    _face = created;
    // Width 0 means the same as the height. Only whole sizes reach FreeType: 12.5 is rendered at
    // 13, while getPixelSize still reports 12.5.
    if (FT_Set_Pixel_Sizes(created, 0, static_cast<FT_UInt>(std::lround(pixelSize))) != 0) {
        log("FontFace: %s cannot be sized to %g pixels", filename.c_str(), pixelSize);
        return false;
    }
    _ascender = static_cast<float>(created->size->metrics.ascender) / kFixed26Dot6;
    _descender = static_cast<float>(created->size->metrics.descender) / kFixed26Dot6;
    _lineHeight = static_cast<float>(created->size->metrics.height) / kFixed26Dot6;
    return true;
}

bool FontFace::renderGlyph(char32_t codepoint, GlyphBitmap& out) const {
    const FT_UInt index = FT_Get_Char_Index(face(_face), codepoint);
    // Index 0 is the font's placeholder for unmapped characters, so it counts as having no glyph.
    if (index == 0 || FT_Load_Glyph(face(_face), index, FT_LOAD_RENDER) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face(_face)->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The copy below takes one byte per pixel, which only the grey mode provides. Bitmaps without
    // rows pass, whatever their mode.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0) {
        return false;
    }
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = static_cast<float>(slot->advance.x) / kFixed26Dot6;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // Rows lie pitch bytes apart, which can exceed the width through padding or be negative,
        // hence the signed offset. The copy is needed because the next glyph load reuses
        // FreeType's slot.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + out.width,
                  out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return true;
}

float FontFace::getKerning(char32_t left, char32_t right) const {
    if (!FT_HAS_KERNING(face(_face))) {
        return 0.0f;
    }
    // Starts at zero so that a lookup that yields nothing adds no spacing.
    FT_Vector kerning{};
    FT_Get_Kerning(face(_face), FT_Get_Char_Index(face(_face), left), FT_Get_Char_Index(face(_face), right),
                   FT_KERNING_DEFAULT, &kerning);
    return static_cast<float>(kerning.x) / kFixed26Dot6;
}

} // namespace eng
