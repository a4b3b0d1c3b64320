/*
 * Cuts a sprite frame into a grid of three by three and draws it as up to nine textured quads.
 * updateQuads works out the column and row spans from the cap insets and the content size, then
 * caches the vertices in _quads for draw to submit. A change of insets or size rebuilds them,
 * while a change of opacity or colour only rewrites the vertex colours.
 */
#include "engine/scene/Scale9Sprite.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/MissingPicture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>

namespace eng {

namespace {

// Three spans along one axis: the caps keep their length unless the whole is shorter than both,
// then they share it in proportion; the middle takes the rest.
struct Spans {
    float source[3];
    float target[3];
};

// The clamps make the source spans add up to sourceLength even when the insets reach past the
// picture. A source of 30 with cap 10 and middle 10 gives 10, 80, 10 for a target of 100. For a
// target of 10 the middle would be -10, so k = 10 / 20 = 0.5 and the spans become 5, 0, 5.
Spans spans(float sourceLength, float capStart, float middle, float targetLength) {
    const float first = std::clamp(capStart, 0.0f, sourceLength);
    const float centre = std::clamp(middle, 0.0f, sourceLength - first);
    const float last = sourceLength - first - centre;
    Spans s{{first, centre, last}, {first, targetLength - first - last, last}};
    if (s.target[1] < 0.0f) {
        const float caps = first + last;
        // The caps can add up to zero here only when the target length is negative; k = 0 avoids
        // the division and collapses the spans.
        const float k = caps > 0.0f ? targetLength / caps : 0.0f;
        s.target[0] = first * k;
        s.target[1] = 0.0f;
        s.target[2] = last * k;
    }
    return s;
}

} // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Scale9Sprite: picture %s not loaded", filename.c_str());
        // The caller's insets were meant for the picture that did not load, so the substitute is
        // cut into thirds instead.
        return createWithSpriteFrame(MissingPicture::frame(), Rect::ZERO);
    }
    return createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return makeAutoreleased<Scale9Sprite>(&Scale9Sprite::initWithSpriteFrame, frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Scale9Sprite: sprite frame %s not in the cache", name.c_str());
        return createWithSpriteFrame(MissingPicture::frame(), Rect::ZERO);
    }
    return createWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !Node::init()) {
        return false;
    }
    // Frame and insets must be stored before setContentSize below, whose override builds the quads
    // from them.
    _frame = frame;
    _capInsets = capInsets;
    // updateColor reads the same texture flag, so the initial blend function and the vertex
    // colours agree.
    if (!frame->getTexture()->hasPremultipliedAlpha()) {
        _blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(frame->getRect().size);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    updateQuads();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateQuads();
}

void Scale9Sprite::updateQuads() {
    _quads.clear();
    if (!_frame) {
        return;
    }
    const Size& original = _frame->getRect().size;
    Rect insets = _capInsets;
    // One empty side is enough to replace the whole rectangle, origin included: a 30 by 60 picture
    // gets (10, 20, 10, 20).
    if (insets.size.width <= 0.0f || insets.size.height <= 0.0f) {
        insets = Rect(original.width / 3.0f, original.height / 3.0f, original.width / 3.0f,
                      original.height / 3.0f);
    }
    const Size& content = getContentSize();
    const Spans columns = spans(original.width, insets.origin.x, insets.size.width, content.width);
    // Rows run down the picture; the node's y runs up, so the first row lands at the top.
    const Spans rows = spans(original.height, insets.origin.y, insets.size.height, content.height);

    // Source y grows down the picture while target y falls from the content height. Target rows of
    // 5, 20 and 5 in a height of 30 cover 30 to 25, 25 to 5 and 5 to 0.
    float sourceY = 0.0f, targetTop = content.height;
    for (int row = 0; row < 3; ++row) {
        float sourceX = 0.0f, targetX = 0.0f;
        const float targetBottom = targetTop - rows.target[row];
        for (int column = 0; column < 3; ++column) {
            // A part without area in the picture or on the node gets no quad, but the offsets
            // after this test still advance, so later parts keep their place.
            if (columns.source[column] > 0.0f && rows.source[row] > 0.0f && columns.target[column] > 0.0f &&
                rows.target[row] > 0.0f) {
                const QuadTexCoords uv =
                    _frame->getTexCoords(Rect(sourceX, sourceY, columns.source[column], rows.source[row]));
                const float right = targetX + columns.target[column];
                // The empty braces leave the colour unset; updateColor fills it in once all the
                // parts are stored.
                _quads.push_back({targetX, targetBottom, {}, uv.bottomLeft.x, uv.bottomLeft.y});
                _quads.push_back({right, targetBottom, {}, uv.bottomRight.x, uv.bottomRight.y});
                _quads.push_back({targetX, targetTop, {}, uv.topLeft.x, uv.topLeft.y});
                _quads.push_back({right, targetTop, {}, uv.topRight.x, uv.topRight.y});
            }
            sourceX += columns.source[column];
            targetX += columns.target[column];
        }
        sourceY += rows.source[row];
        targetTop = targetBottom;
    }
    updateColor();
}

void Scale9Sprite::updateColor() {
    const Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity(),
                                      _frame && _frame->getTexture()->hasPremultipliedAlpha());
    for (Vertex& vertex : _quads) {
        vertex.color = color;
    }
}

void Scale9Sprite::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Must come before updateColor, which reads the displayed opacity computed here.
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Scale9Sprite::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    renderer->drawQuads({_frame->getTexture(), nullptr, _blend}, _quads.data(), _quads.size() / 4,
                        nodeToWorld);
}

} // namespace eng
