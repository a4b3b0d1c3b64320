#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/FontAtlas.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Node.hpp"

#include <string>
#include <vector>

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// UTF-8 text in a TrueType font. Lines break at '\n' and, when a width is set, between words
// that would pass it. Without dimensions the content size fits the text; with them the text is
// aligned inside. Anchored at its centre. A font that cannot be read is logged and the label
// draws nothing.
class Label : public Node {
public:
    // Font size in points; dimensions of zero fit the text. Autoreleased (also when the font fails).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // A font that cannot be read is logged and leaves the label without a font.
    void setTTF(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return _fontFile; }
    float getFontSize() const { return _fontSize; }
    bool hasFont() const { return _atlas != nullptr; }
    // The text's own colour, tinted further by the node's colour and opacity.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    // Box in points; a zero width never wraps, a zero height fits the lines.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    // The lines after wrapping.
    std::size_t getLineCount() const { return _lineCount; }
    float getLineHeight() const;

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    friend struct AutoreleaseAccess;
    Label() = default;

private:
    struct PlacedGlyph {
        float x = 0.0f;
        float y = 0.0f;
        const FontAtlas::Glyph* glyph = nullptr;
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0.0f;
    };

    void layout();
    std::vector<Line> breakLines(const std::u32string& text) const;
    void updateColor();

    std::string _text;
    std::string _fontFile;
    float _fontSize = 0.0f;
    RefPtr<FontAtlas> _atlas;
    Color4B _textColor = Color4B::WHITE;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _dimensions;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    std::size_t _lineCount = 0;
    // Four corners per glyph in node space (see Renderer::allocateQuads for the order).
    std::vector<Vertex> _quads;
};

} // namespace eng
