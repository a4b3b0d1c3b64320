#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/ui/Widget.hpp"

namespace eng::ui {

// A panel: a box of a set size that holds other widgets, optionally filled with a background
// colour and optionally clipping what its children draw (and where they take touches) to its box.
// Anchored at its lower-left corner.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    // Autoreleased.
    static Layout* create();
    bool init() override;

    // Clipping uses an axis-aligned scissor rectangle: the panel's box in world space.
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const override { return _clippingEnabled; }

    void setBackGroundColorType(BackGroundColorType type) { _backGroundColorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _backGroundColorType; }
    // The fill of a SOLID background, tinted by the panel's displayed colour.
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    // 0..255, multiplied by the panel's displayed opacity.
    void setBackGroundColorOpacity(std::uint8_t opacity);
    std::uint8_t getBackGroundColorOpacity() const { return _backGroundColorOpacity; }

    void setContentSize(const Size& size) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct eng::AutoreleaseAccess;
    Layout() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;

private:
    void refreshBackGround();

    bool _clippingEnabled = false;
    BackGroundColorType _backGroundColorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B::WHITE;
    std::uint8_t _backGroundColorOpacity = 255;
    RefPtr<LayerColor> _backGround;
};

} // namespace eng::ui
