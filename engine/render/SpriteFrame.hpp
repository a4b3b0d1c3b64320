#pragma once

#include "engine/base/Rect.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"

namespace eng {

// Texture coordinates of a quad's corners.
struct QuadTexCoords {
    Vec2 bottomLeft, bottomRight, topLeft, topRight;
};

// A picture inside a texture, as atlases describe it: the trimmed box in texture pixels (top-left
// origin, upright size), whether it is stored turned 90 degrees clockwise, the offset of the trimmed
// box's centre from the untrimmed picture's centre (points, y up) and the untrimmed size.
class SpriteFrame : public Ref {
public:
    // Retains the texture. Autoreleased; null without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    // An untrimmed, upright frame. Autoreleased; null without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    // A pivot the atlas gives (normalised over the original size), if any.
    bool hasAnchorPoint() const { return _hasAnchorPoint; }
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    void setAnchorPoint(const Vec2& anchor);

    // Texture coordinates of a part of the upright frame, given in frame pixels from its top-left
    // corner, y down (the whole frame is {0, 0, rect width, rect height}).
    QuadTexCoords getTexCoords(const Rect& uprightPart) const;

protected:
    friend struct AutoreleaseAccess;
    SpriteFrame() = default;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

private:
    // The texture coordinate of a point of the upright frame (pixels from its top-left corner).
    Vec2 texCoordAt(float x, float y) const;

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
    bool _hasAnchorPoint = false;
    Vec2 _anchorPoint;
};

} // namespace eng
