/*
 * Turns UTF-8 text into textured quads that stay cached in node space until something changes.
 * Changes to text, font, alignment or box go through layout(), which decodes the string, breaks it
 * into lines, places each glyph and refills _quads. The quads get their colour last, in
 * updateColor(), which also runs alone when a tint or opacity changes, so recolouring never
 * repeats the line breaking. draw() only passes the cached quads on with the current transform.
 */
#include "engine/scene/Label.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of UTF-8 text; a malformed sequence reads as one replacement character.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length; a stray continuation byte
        // (10xxxxxx) matches none of the patterns and yields 0.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // The size check also catches a sequence cut off by the end of the text, so the loop below
        // never reads past it.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead: 0x1F, 0x0F and 0x07 for two, three and four
        // bytes. For E2 82 AC, the lead leaves 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 =
        // 8364, which is U+20AC.
        char32_t codepoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        out.push_back(valid ? codepoint : kReplacement);
        // After a bad continuation only the lead is skipped, so a good character right behind it
        // survives: C3 41 gives the replacement character and then 'A'.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeAutoreleased<Label>(&Label::initWithTTF, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _text = text;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    // Must come after the other fields are set, because it runs the first layout from them.
    setTTF(fontFile, fontSize);
    return true;
}

void Label::setString(const std::string& text) {
    if (text != _text) {
        _text = text;
        layout();
    }
}

void Label::setTTF(const std::string& fontFile, float fontSize) {
    _fontFile = fontFile;
    _fontSize = fontSize;
    _atlas = FontAtlasCache::getInstance()->getFontAtlas(fontFile, fontSize);
    if (!_atlas) {
        log("Label: font %s at %g points unavailable; the text \"%s\" is not drawn", fontFile.c_str(),
            fontSize, _text.c_str());
    }
    // Runs without an atlas too, so the quads of the previous font are dropped.
    layout();
}

void Label::setTextColor(const Color4B& color) {
    _textColor = color;
    updateColor();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    layout();
}

void Label::setDimensions(float width, float height) {
    // Negative sizes become zero, which layout() takes as "fit the text".
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    layout();
}

float Label::getLineHeight() const {
    return _atlas ? _atlas->getFace()->getLineHeight() : 0.0f;
}

// Greedy wrapping in one pass. The caller must have checked _atlas. There is at least one line in
// the result, even for empty text. lineText mirrors the characters of the current line's glyphs,
// so lastSpace is an index into both.
std::vector<Label::Line> Label::breakLines(const std::u32string& text) const {
    const FontFace* face = _atlas->getFace();
    const float maxWidth = _dimensions.width;
    std::vector<Line> lines(1);
    std::vector<char32_t> lineText;
    int lastSpace = -1;
    float pen = 0.0f;
    for (const char32_t c : text) {
        Line* line = &lines.back();
        if (c == U'\n') {
            line->width = pen;
            lines.emplace_back();
            lineText.clear();
            lastSpace = -1;
            pen = 0.0f;
            continue;
        }
        const FontAtlas::Glyph& glyph = _atlas->getGlyph(c);
        if (!lineText.empty()) {
            pen += face->getKerning(lineText.back(), c);
        }
        // A space never starts a wrap, and a word with no space before it on the line runs past
        // the width. With width 50 and advances of 10 without kerning, "abc de" reaches 'e' at pen
        // 50: 'd' moves from 40 to 0 on the new line, the old line's width becomes 30, and 'e' is
        // placed at 10.
        if (maxWidth > 0.0f && c != U' ' && pen + glyph.advance > maxWidth && lastSpace >= 0) {
            // Carry the word after the last space over to a new line.
            const auto split = static_cast<std::size_t>(lastSpace);
            Line next;
            // If the space was the last glyph there is nothing to carry, and shifting by pen
            // starts the new line at 0.
            const float shift = split + 1 < line->glyphs.size() ? line->glyphs[split + 1].x : pen;
            for (std::size_t i = split + 1; i < line->glyphs.size(); ++i) {
                next.glyphs.push_back({line->glyphs[i].x - shift, 0.0f, line->glyphs[i].glyph});
            }
            // The line ends where the space began; the resize below removes that space, so it
            // doesn't affect alignment.
            line->width = line->glyphs[split].x;
            line->glyphs.resize(split);
            lineText.erase(lineText.begin(), lineText.begin() + static_cast<std::ptrdiff_t>(split) + 1);
            pen -= shift;
            lines.push_back(std::move(next));
            // push_back may have moved the lines in memory, so the old pointer can't be used any
            // more.
            line = &lines.back();
            lastSpace = -1;
        }
        if (c == U' ') {
            lastSpace = static_cast<int>(line->glyphs.size());
        }
        line->glyphs.push_back({pen, 0.0f, &glyph});
        lineText.push_back(c);
        pen += glyph.advance;
    }
    lines.back().width = pen;
    return lines;
}

void Label::layout() {
    // Cleared before the font check, so a label without a font keeps no quads or line count.
    _quads.clear();
    _lineCount = 0;
    if (!_atlas) {
        setContentSize(_dimensions);
        return;
    }
    const std::vector<Line> lines = breakLines(decodeUtf8(_text));
    _lineCount = lines.size();
    const FontFace* face = _atlas->getFace();
    const float lineHeight = face->getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    float widest = 0.0f;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    const Size content(_dimensions.width > 0.0f ? _dimensions.width : std::ceil(widest),
                       _dimensions.height > 0.0f ? _dimensions.height : std::ceil(textHeight));
    setContentSize(content);

    // Height of the text block's top edge, with y pointing up. For a box of 100 and text of 40, it
    // is 100 for TOP, 70 for CENTER and 40 for BOTTOM.
    const float blockTop = _vAlignment == TextVAlignment::TOP      ? content.height
                           : _vAlignment == TextVAlignment::CENTER ? (content.height + textHeight) / 2.0f
                                                                   : textHeight;
    // This width divides both u and v, which relies on the atlas texture being square.
    const float textureSide = static_cast<float>(_atlas->getTexture()->getPixelsWide());
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        const float indent = _hAlignment == TextHAlignment::LEFT     ? 0.0f
                             : _hAlignment == TextHAlignment::CENTER ? (content.width - line.width) / 2.0f
                                                                     : content.width - line.width;
        // Rounded so that rows sit on whole units. With the block top at 100, an ascender of 18
        // and a line height of 24, the first two baselines are 82 and 58.
        const float baseline =
            std::round(blockTop - face->getAscender() - lineHeight * static_cast<float>(row));
        for (const PlacedGlyph& placed : line.glyphs) {
            const FontAtlas::Glyph& glyph = *placed.glyph;
            // Glyphs without an image need no quad; their advance is already part of the later pen
            // positions.
            if (!glyph.present || glyph.rect.size.width <= 0.0f) {
                continue;
            }
            const float left = std::round(indent + placed.x + glyph.left);
            const float top = baseline + glyph.top;
            const float right = left + glyph.rect.size.width;
            const float bottom = top - glyph.rect.size.height;
            const float u0 = glyph.rect.getMinX() / textureSide, u1 = glyph.rect.getMaxX() / textureSide;
            const float v0 = glyph.rect.getMinY() / textureSide, v1 = glyph.rect.getMaxY() / textureSide;
            // The smaller v goes to the top corners. The empty colours are filled in by
            // updateColor() at the end.
            _quads.push_back({left, bottom, {}, u0, v1});
            _quads.push_back({right, bottom, {}, u1, v1});
            _quads.push_back({left, top, {}, u0, v0});
            _quads.push_back({right, top, {}, u1, v0});
        }
    }
    updateColor();
}

void Label::updateColor() {
    const Color3B& tint = getDisplayedColor();
    // Integer products truncate: a text channel of 200 under a tint of 128 gives 25600 / 255 =
    // 100.
    const Color3B color(static_cast<std::uint8_t>(_textColor.r * tint.r / 255),
                        static_cast<std::uint8_t>(_textColor.g * tint.g / 255),
                        static_cast<std::uint8_t>(_textColor.b * tint.b / 255));
    const auto opacity = static_cast<std::uint8_t>(_textColor.a * getDisplayedOpacity() / 255);
    const Color4B vertex = vertexColor(color, opacity, true);
    for (Vertex& v : _quads) {
        v.color = vertex;
    }
}

void Label::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The base call must come first, since updateColor() reads the displayed value it stores.
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Label::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Label::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_atlas) {
        renderer->drawQuads({_atlas->getTexture(), nullptr, _blend}, _quads.data(), _quads.size() / 4,
                            nodeToWorld);
    }
}

} // namespace eng
