/*
 * Draws text with glyphs cut from a sheet of equal cells, one sprite per char. setProperty stores
 * the sheet and cell size, and setString rebuilds the sprites and then places them. A content box
 * of another size than the text's own stretches the row. The sprites are held outside the child
 * tree, so displayed opacity, colour and drawing are passed to them by hand.
 */
#include "engine/ui/TextAtlas.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/ui/PictureFrame.hpp"

#include <cmath>

namespace eng::ui {

TextAtlas* TextAtlas::create() {
    return makeAutoreleased<TextAtlas>();
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMap, float itemWidth,
                             float itemHeight, char startChar, TextureResType type) {
    TextAtlas* atlas = create();
    if (atlas) {
        atlas->setProperty(text, charMap, itemWidth, itemHeight, startChar, type);
    }
    return atlas;
}

bool TextAtlas::init() {
    if (!Widget::init()) {
        return false;
    }
    ignoreContentAdaptWithSize(true);
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMap, float itemWidth,
                            float itemHeight, char startChar, TextureResType type) {
    _charMapName = charMap;
    _charMapType = type;
    _sheet = detail::findPictureFrame(charMap, type, detail::describeWidget("TextAtlas", this));
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startChar;
    // Last, because rebuilding the glyphs reads the sheet, cell size and start character set
    // above.
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    _text = text;
    rebuildGlyphs();
    // Both branches end in placeGlyphs, since setContentSize calls it itself.
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(getVirtualRendererSize());
    } else {
        placeGlyphs();
    }
}

// Counts chars, including those left blank: two chars in 16 x 20 cells measure 32 x 20.
Size TextAtlas::getVirtualRendererSize() const {
    return {_itemWidth * static_cast<float>(_text.size()), _itemHeight};
}

void TextAtlas::rebuildGlyphs() {
    _glyphs.clear();
    // Without a sheet or with an empty cell there are no glyphs, and the divisions below never see
    // a zero.
    if (!_sheet || _itemWidth <= 0.0f || _itemHeight <= 0.0f) {
        return;
    }
    const Size& sheet = _sheet->getRect().size;
    // Rounded down, so a partial cell at the edge is not used: a sheet 165 wide with 16-wide cells
    // has 10 columns.
    const int columns = static_cast<int>(std::floor(sheet.width / _itemWidth));
    const int rows = static_cast<int>(std::floor(sheet.height / _itemHeight));
    for (char character : _text) {
        // Going through unsigned char keeps chars above 127 from turning negative. With start '0',
        // the character '7' is cell 7.
        const int cell = static_cast<unsigned char>(character) - static_cast<unsigned char>(_startChar);
        if (cell < 0 || columns <= 0 || cell >= columns * rows) {
            log("%s: character '%c' is not on the sheet '%s'; left blank",
                detail::describeWidget("TextAtlas", this).c_str(), character, _charMapName.c_str());
            // The empty entry keeps each glyph's index equal to its character's place, which
            // placeGlyphs uses for the x position.
            _glyphs.emplace_back();
            continue;
        }
        // Cells run left to right, then down: with 10 columns of 16 x 20, cell 12 is column 2, row
        // 1, at (32, 20).
        const Rect part(static_cast<float>(cell % columns) * _itemWidth,
                        static_cast<float>(cell / columns) * _itemHeight, _itemWidth, _itemHeight);
        Sprite* glyph = Sprite::createWithSpriteFrame(detail::framePart(_sheet.get(), part));
        glyph->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // A new sprite has missed the earlier updates, so it takes over the widget's present
        // opacity and colour.
        glyph->updateDisplayedOpacity(getDisplayedOpacity());
        glyph->updateDisplayedColor(getDisplayedColor());
        _glyphs.emplace_back(glyph);
    }
}

void TextAtlas::placeGlyphs() {
    const Size natural = getVirtualRendererSize();
    // An empty text or a cell without size would lead to a division by zero below.
    if (natural.width <= 0.0f || natural.height <= 0.0f) {
        return;
    }
    const Size& box = getContentSize();
    const float scaleX = box.width / natural.width;
    const float scaleY = box.height / natural.height;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        if (_glyphs[i]) {
            // The step is stretched along with the glyph: a natural 32 x 20 in a 64 x 20 box gives
            // scaleX 2, so the second glyph starts at 1 * 16 * 2 = 32.
            _glyphs[i]->setPosition(static_cast<float>(i) * _itemWidth * scaleX, 0.0f);
            _glyphs[i]->setScale(scaleX, scaleY);
        }
    }
}

void TextAtlas::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    placeGlyphs();
}

void TextAtlas::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Widget::updateDisplayedOpacity(parentOpacity);
    for (auto& glyph : _glyphs) {
        if (glyph) {
            glyph->updateDisplayedOpacity(getDisplayedOpacity());
        }
    }
}

void TextAtlas::updateDisplayedColor(const Color3B& parentColor) {
    Widget::updateDisplayedColor(parentColor);
    for (auto& glyph : _glyphs) {
        if (glyph) {
            glyph->updateDisplayedColor(getDisplayedColor());
        }
    }
}

void TextAtlas::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    for (auto& glyph : _glyphs) {
        if (glyph) {
            glyph->visit(renderer, nodeToWorld);
        }
    }
}

Widget* TextAtlas::createCloneInstance() const {
    return TextAtlas::create();
}

void TextAtlas::copySpecialProperties(const Widget* source) {
    if (const auto* atlas = dynamic_cast<const TextAtlas*>(source)) {
        _charMapName = atlas->_charMapName;
        _charMapType = atlas->_charMapType;
        // Taking the source's sheet avoids a second lookup, and with it a second log line for a
        // missing picture.
        _sheet = atlas->_sheet;
        _itemWidth = atlas->_itemWidth;
        _itemHeight = atlas->_itemHeight;
        _startChar = atlas->_startChar;
        _text = atlas->_text;
        // Runs after all the fields are copied, as it cuts the glyphs from them.
        rebuildGlyphs();
    }
}

} // namespace eng::ui
