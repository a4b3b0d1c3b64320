#pragma once

#include "engine/base/Rect.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/FontFace.hpp"
#include "engine/render/Texture2D.hpp"

#include <string>
#include <unordered_map>

namespace eng {

// The glyphs of one font face packed into one texture (white, premultiplied coverage) as text
// first needs them, so labels draw with the sprites' program and batch like sprites.
class FontAtlas : public Ref {
public:
    struct Glyph {
        // False for code points the font lacks or the page has no room for; those draw nothing.
        bool present = false;
        // In texture pixels from the top-left corner.
        Rect rect;
        // From the pen to the bitmap's left edge, and from the baseline up to its top row.
        float left = 0.0f;
        float top = 0.0f;
        float advance = 0.0f;
    };

    // Retains the face. Autoreleased; null (logged) when the texture cannot be made.
    static FontAtlas* create(FontFace* face);

    // Rasterises and packs the glyph on first use.
    const Glyph& getGlyph(char32_t codepoint);
    FontFace* getFace() const { return _face.get(); }
    Texture2D* getTexture() const { return _texture.get(); }

protected:
    friend struct AutoreleaseAccess;
    FontAtlas() = default;
    bool init(FontFace* face);

private:
    Glyph pack(char32_t codepoint);
    // Uploads the glyph at the pen with a clear border of the padding around it.
    void uploadWithBorder(const FontFace::GlyphBitmap& bitmap);

    RefPtr<FontFace> _face;
    RefPtr<Texture2D> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _side = 0;
    int _penX = 0;
    int _penY = 0;
    int _rowHeight = 0;
};

// Atlases by font file and size, kept until removed.
class FontAtlasCache {
public:
    static FontAtlasCache* getInstance();

    // Borrowed; null (logged) when the font cannot be read.
    FontAtlas* getFontAtlas(const std::string& fontFile, float pixelSize);
    void removeAll();

private:
    FontAtlasCache() = default;

    std::unordered_map<std::string, RefPtr<FontAtlas>> _atlases;
};

} // namespace eng
