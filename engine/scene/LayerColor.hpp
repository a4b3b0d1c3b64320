#pragma once

#include "engine/render/BlendFunc.hpp"
#include "engine/scene/Layer.hpp"

namespace eng {

// A layer that fills its content size with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
public:
    // Fills the director's window size. Autoreleased.
    static LayerColor* create(const Color4B& color);
    // Width and height in points. Autoreleased.
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct AutoreleaseAccess;
    LayerColor() = default;

private:
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
