#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace eng::ui::detail {

// One picture drawn over a widget's content box: found as a file or a sprite frame, stretched to
// the box, mirrored, and tinted with the widget's displayed colour and opacity. A picture that
// cannot be found draws nothing.
class WidgetPicture {
public:
    // False, showing nothing, when the picture cannot be found (logged, naming the owner). An
    // empty name clears the picture quietly.
    bool load(const std::string& name, Widget::TextureResType type, const std::string& owner);
    bool isLoaded() const { return _sprite != nullptr; }
    const std::string& getName() const { return _name; }
    Widget::TextureResType getType() const { return _type; }
    // The picture's untrimmed size; zero without one.
    Size getSize() const;

    // Sizes the picture to the widget's content box.
    void fitTo(const Size& box);
    void setFlipped(bool flippedX, bool flippedY);
    void setDisplayed(std::uint8_t opacity, const Color3B& color);
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

    // The same picture, sharing its frame.
    void copyFrom(const WidgetPicture& other);

private:
    void show(SpriteFrame* frame);

    std::string _name;
    Widget::TextureResType _type = Widget::TextureResType::LOCAL;
    RefPtr<Sprite> _sprite;
    Size _box;
    bool _flippedX = false;
    bool _flippedY = false;
    std::uint8_t _opacity = 255;
    Color3B _color = Color3B::WHITE;
};

} // namespace eng::ui::detail
