/*
 * Shows a texture, or a part of one, as a single quad. Whatever the source, the setters end up
 * with a SpriteFrame in _frame, its texture in _texture and a matching content size, and then call
 * updateQuad(). That works out corners, texture coordinates and the default blend in node space,
 * and updateQuadColor() fills in the tint. draw() only hands the stored quad to the renderer, so a
 * change that affects the quad has to rebuild it first.
 */
#include "engine/scene/Sprite.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/render/MissingPicture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

#include <utility>

namespace eng {

namespace {

Rect wholeTexture(const Texture2D* texture) {
    return Rect(Vec2::ZERO, texture->getContentSize());
}

// The checker when missing pictures are shown, else null.
Sprite* missingPictureSprite() {
    SpriteFrame* checker = MissingPicture::frame();
    return checker ? Sprite::createWithSpriteFrame(checker) : nullptr;
}

} // namespace

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    // A packed frame of this name wins over a picture file of the same name.
    if (SpriteFrame* packed = SpriteFrameCache::getInstance()->getSpriteFrameByName(filename)) {
        return createWithSpriteFrame(packed);
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: picture %s not loaded", filename.c_str());
        return missingPictureSprite();
    }
    return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    // The rect cuts the picture file itself, so the sprite-frame cache is not asked here.
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: picture %s not loaded", filename.c_str());
        return missingPictureSprite();
    }
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // The check comes first because wholeTexture() reads the texture's size.
    return texture ? createWithTexture(texture, wholeTexture(texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeAutoreleased<Sprite>(&Sprite::initWithTexture, texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeAutoreleased<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: sprite frame %s not in the cache", name.c_str());
        return missingPictureSprite();
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !init()) {
        return false;
    }
    // Set before setTextureRect(), which does nothing without a texture and builds its frame from
    // this one.
    _texture = texture;
    setTextureRect(rect, rotated);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // init() centres the anchor before the frame is applied, so a frame with an anchor of its own
    // still overrides it.
    if (!frame || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    // Null empties the sprite. With _frame gone, updateQuad() returns early and draw() submits
    // nothing, so the old vertices may stay.
    if (!texture) {
        _texture.reset();
        _frame.reset();
        setContentSize(Size::ZERO);
        updateQuad();
        return;
    }
    _texture = texture;
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(const std::string& filename) {
    if (SpriteFrame* packed = SpriteFrameCache::getInstance()->getSpriteFrameByName(filename)) {
        setSpriteFrame(packed);
    } else if (Texture2D* texture = TextureCache::getInstance()->addImage(filename)) {
        setTexture(texture);
    } else {
        log("Sprite: picture %s not loaded; %s", filename.c_str(),
            MissingPicture::isShown() ? "showing the missing-picture checker" : "texture unchanged");
        // The frame is null when the checker is not shown; setSpriteFrame() then returns at once
        // and the sprite keeps what it had.
        setSpriteFrame(MissingPicture::frame());
    }
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    if (!_texture) {
        return;
    }
    // The untrimmed size counts only if both sides are positive; otherwise the rect is taken as
    // the whole picture.
    const Size original =
        untrimmedSize.width > 0.0f && untrimmedSize.height > 0.0f ? untrimmedSize : rect.size;
    // Even a plain texture is wrapped in a frame, so updateQuad() has one source to read. The
    // offset is zero, which centres the rect in the untrimmed size: 40x20 within 60x30 starts at
    // (10, 5).
    _frame = SpriteFrame::createWithTexture(_texture.get(), rect, rotated, Vec2::ZERO, original);
    setContentSize(original);
    updateQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    _frame = frame;
    _texture = frame->getTexture();
    // A frame without an anchor leaves the present one alone, even if an earlier frame set it.
    if (frame->hasAnchorPoint()) {
        setAnchorPoint(frame->getAnchorPoint());
    }
    // The content size is the untrimmed one, so frames trimmed differently keep the same box. It
    // must be set before updateQuad(), which places the picture inside it.
    setContentSize(frame->getOriginalSize());
    updateQuad();
}

void Sprite::setSpriteFrame(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        setSpriteFrame(frame);
    } else {
        MissingContent::note(MissingContent::Kind::SpriteFrame, name);
        log("Sprite: sprite frame %s not in the cache; %s", name.c_str(),
            MissingPicture::isShown() ? "showing the missing-picture checker" : "frame unchanged");
        setSpriteFrame(MissingPicture::frame());
    }
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame || !_frame) {
        return false;
    }
    // setTextureRect() makes a new frame object each time, so equal texture, rect and rotation
    // count as the same frame too. Offset and original size are not compared.
    return frame == _frame.get() ||
           (frame->getTexture() == _frame->getTexture() && frame->getRect() == _frame->getRect() &&
            frame->isRotated() == _frame->isRotated());
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX != flipped) {
        _flippedX = flipped;
        updateQuad();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY != flipped) {
        _flippedY = flipped;
        updateQuad();
    }
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    _blend = blend;
    // From here on updateQuad() leaves the blend alone, even when the texture changes.
    _blendSetByUser = true;
}

void Sprite::setGLProgramState(GLProgramState* state) {
    _programState = state;
}

void Sprite::updateQuad() {
    if (!_frame) {
        return;
    }
    // Follows the texture's alpha: premultiplied pixels need a blend that does not multiply them
    // by alpha again.
    if (!_blendSetByUser) {
        _blend = _texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                   : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
    const Size& content = getContentSize();
    const Size& trimmed = _frame->getRect().size;
    // A flip mirrors the trimmed picture within the whole content box, so the offset changes sign.
    // With content 100 wide, trimmed 60 and offset 10, left is 20 + 10 = 30 and the margins are 30
    // and 10; flipped, left is 20 - 10 = 10 and they are 10 and 30.
    const Vec2 offset(_flippedX ? -_frame->getOffset().x : _frame->getOffset().x,
                      _flippedY ? -_frame->getOffset().y : _frame->getOffset().y);
    const float left = (content.width - trimmed.width) / 2.0f + offset.x;
    const float bottom = (content.height - trimmed.height) / 2.0f + offset.y;
    const float right = left + trimmed.width;
    const float top = bottom + trimmed.height;

    // The rect is relative to the frame's trimmed box, so starting at zero with its full size
    // covers all of it.
    QuadTexCoords uv = _frame->getTexCoords(Rect(Vec2::ZERO, trimmed));
    // Flipping swaps texture coordinates and leaves the corner positions in place, so the vertex
    // order stays the same. With both flips the two swaps add up to a half turn.
    if (_flippedX) {
        std::swap(uv.bottomLeft, uv.bottomRight);
        std::swap(uv.topLeft, uv.topRight);
    }
    if (_flippedY) {
        std::swap(uv.bottomLeft, uv.topLeft);
        std::swap(uv.bottomRight, uv.topRight);
    }
    // The order is bottom left, bottom right, top left, top right. The colours are left blank
    // here, so updateQuadColor() has to follow or the tint would be lost.
    _quad[0] = {left, bottom, {}, uv.bottomLeft.x, uv.bottomLeft.y};
    _quad[1] = {right, bottom, {}, uv.bottomRight.x, uv.bottomRight.y};
    _quad[2] = {left, top, {}, uv.topLeft.x, uv.topLeft.y};
    _quad[3] = {right, top, {}, uv.topRight.x, uv.topRight.y};
    updateQuadColor();
}

void Sprite::updateQuadColor() {
    // The vertex colour must match the texture's alpha mode, which is why a texture change comes
    // through here as well. Without a texture it counts as not premultiplied.
    const Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity(),
                                      _texture && _texture->hasPremultipliedAlpha());
    for (Vertex& vertex : _quad) {
        vertex.color = color;
    }
}

void Sprite::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The base class goes first: it works out the displayed opacity that updateQuadColor() reads.
    Node::updateDisplayedOpacity(parentOpacity);
    updateQuadColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    // The same order as for opacity, so the quad never takes the old colour.
    Node::updateDisplayedColor(parentColor);
    updateQuadColor();
}

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (_frame) {
        // The corners are in node space and nodeToWorld places them, so moving or scaling the node
        // needs no new quad. The 1 is the number of quads, four vertices each.
        renderer->drawQuads({_texture.get(), _programState.get(), _blend}, _quad, 1, nodeToWorld);
    }
}

} // namespace eng
