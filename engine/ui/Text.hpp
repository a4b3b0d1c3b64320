#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/scene/Label.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace eng::ui {

// A widget that shows text in a TrueType font. The content size fits the text, unless content
// adaptation is switched off: then the text wraps to the content width and is aligned inside the
// content box. The widget's colour and opacity tint the text colour.
class Text : public Widget {
public:
    // The bundled rounded font and the size texts take when none is given.
    static constexpr const char* kDefaultFontFile = "Fonts/Comfortaa-Regular.ttf";
    static constexpr float kDefaultFontSize = 24.0f;

    // Empty, in the default font. Autoreleased.
    static Text* create();
    // Font file resolved through FileUtils, size in points. Autoreleased; a font that cannot be read
    // is logged and the text draws nothing.
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _label->getString(); }
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return _label->getFontFile(); }
    void setFontSize(float fontSize);
    float getFontSize() const { return _label->getFontSize(); }
    // Both at once, so that only the pair's glyph atlas is made, not one for each step between.
    void setFont(const std::string& fontFile, float fontSize);
    bool hasFont() const { return _label->hasFont(); }
    void setTextColor(const Color4B& color) { _label->setTextColor(color); }
    const Color4B& getTextColor() const { return _label->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _label->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _label->getVerticalAlignment(); }
    // A fixed box for the text: switches content adaptation off and takes the size.
    void setTextAreaSize(const Size& size);

    void setContentSize(const Size& size) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct eng::AutoreleaseAccess;
    Text() = default;

    Size getVirtualRendererSize() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;

private:
    // Sizes the label to the box (or the box to the label) and centres it.
    void refreshLabel();

    RefPtr<Label> _label;
};

} // namespace eng::ui
