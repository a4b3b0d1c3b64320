/*
 * Describes a picture inside a texture and turns points of the upright picture into texture
 * coordinates. Both factories end in init, which refuses a null texture, so texCoordAt can divide
 * by the texture's size without a check.
 */
#include "engine/render/SpriteFrame.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"

namespace eng {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    return makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) {
        log("SpriteFrame: no texture");
        return false;
    }
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

void SpriteFrame::setAnchorPoint(const Vec2& anchor) {
    _hasAnchorPoint = true;
    _anchorPoint = anchor;
}

// Example for a turned frame: origin (10, 20), upright size 30x50, texture 100x100. The upright
// top-left (0, 0) gives ((10 + 50 - 0) / 100, (20 + 0) / 100) = (0.6, 0.2), the top-right corner
// of the stored box.
Vec2 SpriteFrame::texCoordAt(float x, float y) const {
    const float textureWidth = static_cast<float>(_texture->getPixelsWide());
    const float textureHeight = static_cast<float>(_texture->getPixelsHigh());
    if (!_rotated) {
        return {(_rect.origin.x + x) / textureWidth, (_rect.origin.y + y) / textureHeight};
    }
    // Stored turned clockwise: the upright x axis runs down the footprint, the upright y axis
    // runs from its right edge to its left.
    return {(_rect.origin.x + _rect.size.height - y) / textureWidth, (_rect.origin.y + x) / textureHeight};
}

// Part runs y down, so its minimum y is the top edge. Each corner is mapped by itself, which lets
// a turned frame need no special case here.
QuadTexCoords SpriteFrame::getTexCoords(const Rect& part) const {
    const float left = part.getMinX();
    const float right = part.getMaxX();
    const float top = part.getMinY();
    const float bottom = part.getMaxY();
    return {texCoordAt(left, bottom), texCoordAt(right, bottom), texCoordAt(left, top),
            texCoordAt(right, top)};
}

} // namespace eng
