/*
 * Keeps the one node that draws a widget's picture and puts the stored settings back on it
 * whenever it is rebuilt. Loading, copying and switching scale-9 all go through show, which
 * replaces the node. Box, mirroring and tint are remembered even without a node, so they can be
 * set before a picture is loaded. The node is given no parent here; draw visits it with the
 * transform passed in.
 */
#include "engine/ui/WidgetPicture.hpp"

#include "engine/scene/Scale9Sprite.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/PictureFrame.hpp"

namespace eng::ui::detail {

bool WidgetPicture::load(const std::string& name, Widget::TextureResType type, const std::string& owner) {
    // The name and type are kept even when the lookup fails, so getName still returns what was
    // asked for.
    _name = name;
    _type = type;
    SpriteFrame* frame = name.empty() ? nullptr : findPictureFrame(name, type, owner);
    show(frame);
    return name.empty() || frame != nullptr;
}

void WidgetPicture::show(SpriteFrame* frame) {
    _frame = frame;
    _node.reset();
    if (!frame) {
        return;
    }
    if (_scale9) {
        _node = Scale9Sprite::createWithSpriteFrame(frame, _capInsets);
    } else {
        _node = Sprite::createWithSpriteFrame(frame);
    }
    if (!_node) {
        return;
    }
    // The widget's anchor governs placement; the picture is centred in the box.
    _node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // setFlipped ends by calling fitTo, so this also places the new node and sizes it to the
    // stored box.
    setFlipped(_flippedX, _flippedY);
    setDisplayed(_opacity, _color);
}

Size WidgetPicture::getSize() const {
    if (auto* sliced = dynamic_cast<Scale9Sprite*>(_node.get())) {
        // fitTo overwrites a nine-part node's content size with the box, so the picture's own size
        // has to come from getOriginalSize. A plain sprite is only scaled, which leaves its
        // content size as it was.
        return sliced->getOriginalSize();
    }
    return _node ? _node->getContentSize() : Size::ZERO;
}

void WidgetPicture::setScale9Enabled(bool enabled) {
    if (enabled != _scale9) {
        _scale9 = enabled;
        show(_frame.get());
    }
}

void WidgetPicture::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    if (auto* sliced = dynamic_cast<Scale9Sprite*>(_node.get())) {
        sliced->setCapInsets(insets);
    }
}

void WidgetPicture::fitTo(const Size& box) {
    _box = box;
    if (!_node) {
        return;
    }
    _node->setPosition(box.width / 2.0f, box.height / 2.0f);
    // Without scale-9 both factors stay 1, since a plain sprite is mirrored by its own flip flags
    // in setFlipped.
    const float mirrorX = _scale9 && _flippedX ? -1.0f : 1.0f;
    const float mirrorY = _scale9 && _flippedY ? -1.0f : 1.0f;
    if (_scale9) {
        // Nine parts fill the box themselves; mirroring turns them about the centre.
        _node->setContentSize(box);
        _node->setScale(mirrorX, mirrorY);
        return;
    }
    const Size own = _node->getContentSize();
    // A 50 x 20 picture in a 100 x 60 box is scaled by 2 and 3. A side of zero keeps scale 1 to
    // avoid dividing by zero.
    _node->setScale(own.width > 0.0f ? box.width / own.width : 1.0f,
                    own.height > 0.0f ? box.height / own.height : 1.0f);
}

void WidgetPicture::setFlipped(bool flippedX, bool flippedY) {
    _flippedX = flippedX;
    _flippedY = flippedY;
    if (auto* sprite = dynamic_cast<Sprite*>(_node.get())) {
        sprite->setFlippedX(flippedX);
        sprite->setFlippedY(flippedY);
    }
    fitTo(_box);
}

void WidgetPicture::setDisplayed(std::uint8_t opacity, const Color3B& color) {
    _opacity = opacity;
    _color = color;
    if (_node) {
        _node->updateDisplayedOpacity(opacity);
        _node->updateDisplayedColor(color);
    }
}

void WidgetPicture::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_node) {
        _node->visit(renderer, nodeToWorld);
    }
}

// Box, mirroring and tint are not taken over; show applies the ones this object already has.
void WidgetPicture::copyFrom(const WidgetPicture& other) {
    _name = other._name;
    _type = other._type;
    _scale9 = other._scale9;
    _capInsets = other._capInsets;
    show(other._frame.get());
}

} // namespace eng::ui::detail
