#pragma once

#include "engine/ui/Widget.hpp"
#include "engine/ui/WidgetPicture.hpp"

#include <string>

namespace eng::ui {

// A widget that shows one picture over its content box. The content size follows the picture
// unless content adaptation is switched off (then the picture is stretched, or sliced in nine, to
// the size set).
class ImageView : public Widget {
public:
    // Without a picture. Autoreleased.
    static ImageView* create();
    // Autoreleased; a picture that cannot be found is logged and the view draws nothing.
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // Shows the picture; one that cannot be found is logged, draws nothing and leaves the
    // content size as it was.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return _picture.getName(); }
    bool hasTexture() const { return _picture.isLoaded(); }
    // Nine-slice drawing (corners keep their size); switches content adaptation off, keeping the
    // current size.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _picture.isScale9Enabled(); }
    // The centre part in the picture's pixels from its top-left corner; empty takes the middle third.
    void setCapInsets(const Rect& insets) { _picture.setCapInsets(insets); }
    const Rect& getCapInsets() const { return _picture.getCapInsets(); }

    void setContentSize(const Size& size) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct eng::AutoreleaseAccess;
    ImageView() = default;

    Size getVirtualRendererSize() const override { return _picture.getSize(); }
    void onFlipChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;

private:
    detail::WidgetPicture _picture;
};

} // namespace eng::ui
