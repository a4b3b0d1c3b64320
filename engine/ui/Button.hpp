#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widget.hpp"
#include "engine/ui/WidgetPicture.hpp"

#include <string>

namespace eng::ui {

// A widget with three looks: the normal picture, the pressed picture while a finger holds it
// inside its box, and the disabled picture while it is disabled or not bright. A missing pressed
// picture shows the normal one; a missing disabled picture shows the normal one dimmed. An
// optional title is centred over the picture. The content size follows the normal picture unless
// content adaptation is switched off.
class Button : public Widget {
public:
    // Without pictures. Autoreleased.
    static Button* create();
    // Autoreleased; pictures that cannot be found are logged and draw nothing.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Empty names leave that look without a picture.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // Nine-slice drawing of all three pictures; switches content adaptation off, keeping the
    // current size.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _normal.isScale9Enabled(); }
    // The centre part in the pictures' pixels from their top-left corner.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _normal.getCapInsets(); }

    // The title, drawn in the default font and size until told otherwise; empty shows none.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    // Font file resolved through FileUtils.
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float fontSize);
    // Both at once (see Text::setFont).
    void setTitleFont(const std::string& fontFile, float fontSize);
    void setTitleColor(const Color3B& color);
    // Borrowed; null until a title property is set.
    Text* getTitleRenderer() const { return _title.get(); }

    void setContentSize(const Size& size) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

    enum class Look { NORMAL, PRESSED, DISABLED };
    // The look the button is in now.
    Look getLook() const;
    // Whether the look has a picture of its own.
    bool hasTexture(Look look) const;

protected:
    friend struct eng::AutoreleaseAccess;
    Button() = default;

    Size getVirtualRendererSize() const override { return _normal.getSize(); }
    void onPressStateChanged() override;
    void onFlipChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;

private:
    detail::WidgetPicture* shownPicture();
    void refreshPictures();
    Text* title();

    detail::WidgetPicture _normal;
    detail::WidgetPicture _pressed;
    detail::WidgetPicture _disabled;
    RefPtr<Text> _title;
};

} // namespace eng::ui
