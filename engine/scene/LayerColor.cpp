/*
 * Draws one untextured quad over the content size. The fill is kept as the node's own colour and
 * opacity, so later changes and cascaded tints show at the next draw without any cached vertices
 * to refresh.
 */
#include "engine/scene/LayerColor.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Director.hpp"

namespace eng {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return makeAutoreleased<LayerColor>(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    // Replaces the window size that Layer::init() has just set, so it must follow that call.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& t) {
    const Size& size = getContentSize();
    const Color4B premultiplied = vertexColor(getDisplayedColor(), getDisplayedOpacity(), true);
    const float xs[4] = {0.0f, size.width, 0.0f, size.width};
    const float ys[4] = {0.0f, 0.0f, size.height, size.height};
    // The four vertices are written in place, already in world space, in the order lower left,
    // lower right, upper left, upper right.
    Vertex* out = renderer->allocateQuads({nullptr, nullptr, _blend}, 1);
    for (int i = 0; i < 4; ++i) {
        const Vec2 world = t.apply(Vec2(xs[i], ys[i]));
        out[i] = {world.x, world.y, premultiplied, 0.5f, 0.5f};
    }
}

} // namespace eng
