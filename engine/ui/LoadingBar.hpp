#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace eng::ui {

// A bar that shows exactly `percent` of its picture, cut straight across: from the left edge
// (LEFT) or from the right edge (RIGHT). The content size follows the picture unless content
// adaptation is switched off (then the picture is stretched to the size set).
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static constexpr float kFullPercent = 100.0f;

    // Without a picture, at 0 %. Autoreleased.
    static LoadingBar* create();
    // Autoreleased; a picture that cannot be found is logged and the bar draws nothing.
    static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::LOCAL,
                              float percent = 0.0f);
    bool init() override;

    // A picture that cannot be found is logged, draws nothing and leaves the content size as it was.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return _name; }
    bool hasTexture() const { return _frame != nullptr; }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    void setContentSize(const Size& size) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct eng::AutoreleaseAccess;
    LoadingBar() = default;

    Size getVirtualRendererSize() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;

private:
    // Cuts the shown part out of the picture and places it in the content box.
    void refreshFill();

    std::string _name;
    TextureResType _type = TextureResType::LOCAL;
    RefPtr<SpriteFrame> _frame;
    RefPtr<Sprite> _fill;
    float _percent = 0.0f;
    Direction _direction = Direction::LEFT;
};

} // namespace eng::ui
