#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/scene/Node.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace eng::ui::detail {

// One picture drawn over a widget's content box: found as a file or a sprite frame, stretched to
// the box (or, with scale-9 on, cut in nine by its cap insets so that the corners keep their
// size), mirrored, and tinted with the widget's displayed colour and opacity. A picture that cannot
// be found draws nothing.
class WidgetPicture {
public:
    // False, showing nothing, when the picture cannot be found (logged, naming the owner). An
    // empty name clears the picture quietly.
    bool load(const std::string& name, Widget::TextureResType type, const std::string& owner);
    bool isLoaded() const { return _node != nullptr; }
    const std::string& getName() const { return _name; }
    Widget::TextureResType getType() const { return _type; }
    // The picture's own size; zero without one.
    Size getSize() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    // In the picture's pixels from its top-left corner: the centre part; empty takes the middle third.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }

    // Sizes the picture to the widget's content box.
    void fitTo(const Size& box);
    void setFlipped(bool flippedX, bool flippedY);
    void setDisplayed(std::uint8_t opacity, const Color3B& color);
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

    // The same picture and settings, sharing the frame.
    void copyFrom(const WidgetPicture& other);

private:
    // Rebuilds the drawing node for the frame (or none) with the current settings.
    void show(SpriteFrame* frame);

    std::string _name;
    Widget::TextureResType _type = Widget::TextureResType::LOCAL;
    RefPtr<SpriteFrame> _frame;
    // A Sprite, or a Scale9Sprite with scale-9 on; null without a picture.
    RefPtr<Node> _node;
    bool _scale9 = false;
    Rect _capInsets;
    Size _box;
    bool _flippedX = false;
    bool _flippedY = false;
    std::uint8_t _opacity = 255;
    Color3B _color = Color3B::WHITE;
};

} // namespace eng::ui::detail
