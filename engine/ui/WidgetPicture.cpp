#include "engine/ui/WidgetPicture.hpp"

#include "engine/ui/PictureFrame.hpp"

namespace eng::ui::detail {

bool WidgetPicture::load(const std::string& name, Widget::TextureResType type, const std::string& owner) {
    _name = name;
    _type = type;
    if (name.empty()) {
        show(nullptr);
        return true;
    }
    SpriteFrame* frame = findPictureFrame(name, type, owner);
    show(frame);
    return frame != nullptr;
}

void WidgetPicture::show(SpriteFrame* frame) {
    _sprite = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!_sprite) {
        return;
    }
    // The widget's anchor governs placement; the picture is centred in the box.
    _sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _sprite->setFlippedX(_flippedX);
    _sprite->setFlippedY(_flippedY);
    setDisplayed(_opacity, _color);
    fitTo(_box);
}

Size WidgetPicture::getSize() const {
    return _sprite ? _sprite->getContentSize() : Size::ZERO;
}

void WidgetPicture::fitTo(const Size& box) {
    _box = box;
    if (!_sprite) {
        return;
    }
    const Size own = _sprite->getContentSize();
    _sprite->setPosition(box.width / 2.0f, box.height / 2.0f);
    _sprite->setScale(own.width > 0.0f ? box.width / own.width : 1.0f,
                      own.height > 0.0f ? box.height / own.height : 1.0f);
}

void WidgetPicture::setFlipped(bool flippedX, bool flippedY) {
    _flippedX = flippedX;
    _flippedY = flippedY;
    if (_sprite) {
        _sprite->setFlippedX(flippedX);
        _sprite->setFlippedY(flippedY);
    }
}

void WidgetPicture::setDisplayed(std::uint8_t opacity, const Color3B& color) {
    _opacity = opacity;
    _color = color;
    if (_sprite) {
        _sprite->updateDisplayedOpacity(opacity);
        _sprite->updateDisplayedColor(color);
    }
}

void WidgetPicture::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_sprite) {
        _sprite->visit(renderer, nodeToWorld);
    }
}

void WidgetPicture::copyFrom(const WidgetPicture& other) {
    _name = other._name;
    _type = other._type;
    show(other._sprite ? other._sprite->getSpriteFrame() : nullptr);
}

} // namespace eng::ui::detail
