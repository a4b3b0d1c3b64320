/*
 * Packs glyph bitmaps on demand into one square texture, left to right in rows from the top.
 * getGlyph calls pack for a code point not yet in _glyphs; pack gets the coverage from the face,
 * places it by _penX, _penY and _rowHeight, and uploads it. Placed glyphs are never moved or
 * evicted. FontAtlasCache shares atlases by font path and pixel size.
 */
#include "engine/render/FontAtlas.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

// A page holds about this many glyphs along each side; texels between glyphs keep linear
// filtering from bleeding.
constexpr int kGlyphsPerSide = 16;
constexpr int kMinPageSide = 256;
constexpr int kMaxPageSide = 2048;
constexpr int kGlyphPadding = 1;

// Doubles from 256 until 16 rounded-up glyph sizes fit or 2048 is reached: 24 px needs 384 and
// gets 512.
int pageSide(float pixelSize) {
    int side = kMinPageSide;
    while (side < kMaxPageSide && side < static_cast<int>(std::ceil(pixelSize)) * kGlyphsPerSide) {
        side *= 2;
    }
    return side;
}

} // namespace

FontAtlas* FontAtlas::create(FontFace* face) {
    return makeAutoreleased<FontAtlas>(face);
}

bool FontAtlas::init(FontFace* face) {
    if (!face) {
        return false;
    }
    _face = face;
    _side = pageSide(face->getPixelSize());
    // Left unfilled: each glyph goes up with its clear border, the only texels around it that
    // filtering reads, so a new face does not fill and upload a whole page of zeros.
    _texture = Texture2D::createWithData(nullptr, Texture2D::PixelFormat::RGBA8888, _side, _side, true);
    // Starting one texel in leaves room for the border, which is uploaded from the pen minus the
    // padding.
    _penX = _penY = kGlyphPadding;
    return _texture != nullptr;
}

const FontAtlas::Glyph& FontAtlas::getGlyph(char32_t codepoint) {
    auto found = _glyphs.find(codepoint);
    if (found == _glyphs.end()) {
        // Failed glyphs are stored too, so they are not rendered or logged again.
        found = _glyphs.emplace(codepoint, pack(codepoint)).first;
    }
    return found->second;
}

FontAtlas::Glyph FontAtlas::pack(char32_t codepoint) {
    Glyph glyph;
    FontFace::GlyphBitmap bitmap;
    if (!_face->renderGlyph(codepoint, bitmap)) {
        return glyph;
    }
    // Set before the room check, so a glyph that does not fit still advances the text.
    glyph.advance = bitmap.advance;
    glyph.left = static_cast<float>(bitmap.left);
    glyph.top = static_cast<float>(bitmap.top);
    // Blank glyphs such as a space take no room on the page.
    if (bitmap.width == 0 || bitmap.height == 0) {
        glyph.present = true;
        return glyph;
    }
    // On a 256 page with the pen at 240, a 20 wide glyph needs 261 and starts a new row.
    if (_penX + bitmap.width + kGlyphPadding > _side) {
        _penX = kGlyphPadding;
        _penY += _rowHeight + kGlyphPadding;
        _rowHeight = 0;
    }
    if (_penY + bitmap.height + kGlyphPadding > _side || bitmap.width + 2 * kGlyphPadding > _side) {
        log("FontAtlas: %s at %g px: no room left for glyph U+%04X", _face->getFilename().c_str(),
            _face->getPixelSize(), static_cast<unsigned int>(codepoint));
        return glyph;
    }
    // Reads the pen, so it must run before the pen moves.
    uploadWithBorder(bitmap);
    glyph.present = true;
    glyph.rect = Rect(static_cast<float>(_penX), static_cast<float>(_penY), static_cast<float>(bitmap.width),
                      static_cast<float>(bitmap.height));
    // Neighbours share one border column: a 10 wide glyph at 1 puts the next at 12, whose border
    // is column 11.
    _penX += bitmap.width + kGlyphPadding;
    _rowHeight = std::max(_rowHeight, bitmap.height);
    return glyph;
}

void FontAtlas::uploadWithBorder(const FontFace::GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kGlyphPadding;
    const int height = bitmap.height + 2 * kGlyphPadding;
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4, 0);
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const std::uint8_t coverage =
                bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column];
            const std::size_t texel =
                (static_cast<std::size_t>(row + kGlyphPadding) * width + column + kGlyphPadding) * 4;
            // Coverage 128 becomes (128, 128, 128, 128), half-transparent white in premultiplied
            // form.
            std::fill_n(&texels[texel], 4, coverage);
        }
    }
    _texture->updateWithData(texels.data(), _penX - kGlyphPadding, _penY - kGlyphPadding, width, height);
}

FontAtlasCache* FontAtlasCache::getInstance() {
    static auto* cache = new FontAtlasCache();
    return cache;
}

FontAtlas* FontAtlasCache::getFontAtlas(const std::string& fontFile, float pixelSize) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    // The resolved path lets different spellings of one file share an atlas.
    const std::string key = (fullPath.empty() ? fontFile : fullPath) + "@" + std::to_string(pixelSize);
    if (auto found = _atlases.find(key); found != _atlases.end()) {
        return found->second.get();
    }
    FontFace* face = FontFace::create(fontFile, pixelSize);
    FontAtlas* atlas = face ? FontAtlas::create(face) : nullptr;
    // Failures are not cached, so a later call tries again.
    if (atlas) {
        _atlases.emplace(key, atlas);
    }
    return atlas;
}

void FontAtlasCache::removeAll() {
    _atlases.clear();
}

} // namespace eng
