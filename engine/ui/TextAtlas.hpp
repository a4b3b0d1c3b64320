#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Widget.hpp"

#include <string>
#include <vector>

namespace eng::ui {

// A line of characters cut from a character sheet: a picture of equal cells (itemWidth x
// itemHeight points) read row by row from the top-left, the first cell holding startChar and each
// next cell the next character code. Made for digit counters. The content size is one cell high and
// one cell wide per character, unless content adaptation is switched off (then the line is
// stretched to the size set).
class TextAtlas : public Widget {
public:
    // Empty. Autoreleased.
    static TextAtlas* create();
    // Autoreleased; a sheet that cannot be found is logged and the text draws nothing.
    static TextAtlas* create(const std::string& text, const std::string& charMap, float itemWidth,
                             float itemHeight, char startChar, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Characters off the sheet are logged and left blank.
    void setProperty(const std::string& text, const std::string& charMap, float itemWidth, float itemHeight,
                     char startChar, TextureResType type = TextureResType::LOCAL);
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    bool hasCharMap() const { return _sheet != nullptr; }

    void setContentSize(const Size& size) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct eng::AutoreleaseAccess;
    TextAtlas() = default;

    Size getVirtualRendererSize() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;

private:
    void rebuildGlyphs();
    void placeGlyphs();

    std::string _text;
    std::string _charMapName;
    TextureResType _charMapType = TextureResType::LOCAL;
    RefPtr<SpriteFrame> _sheet;
    float _itemWidth = 0.0f;
    float _itemHeight = 0.0f;
    char _startChar = '0';
    // One per character; null for a character off the sheet.
    std::vector<RefPtr<Sprite>> _glyphs;
};

} // namespace eng::ui
