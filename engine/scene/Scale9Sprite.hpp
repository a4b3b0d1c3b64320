#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Node.hpp"

#include <string>
#include <vector>

namespace eng {

// A picture cut into nine parts by its cap insets: corners keep their size, edges stretch along
// one axis and the centre along both, so the picture fills any content size (a rope, a panel).
// The cap insets are in the picture's pixels from its top-left corner (x, y, width, height of the
// centre part); empty insets take the middle third. A trimmed frame's trimmed box is the picture.
class Scale9Sprite : public Node {
public:
    // Through the texture cache. Autoreleased; null (logged) when the picture cannot load.
    static Scale9Sprite* create(const std::string& filename, const Rect& capInsets = Rect::ZERO);
    // Autoreleased; null without a frame.
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // From the sprite-frame cache. Autoreleased; null (logged) when the name is missing.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                   const Rect& capInsets = Rect::ZERO);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    // The size the nine parts fill, in points; caps shrink evenly when it is smaller than they are.
    void setContentSize(const Size& size) override;
    // The picture's own size (its frame's trimmed box).
    const Size& getOriginalSize() const { return _frame->getRect().size; }
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Texture2D* getTexture() const { return _frame->getTexture(); }

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    friend struct AutoreleaseAccess;
    Scale9Sprite() = default;

private:
    void updateQuads();
    void updateColor();

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // Four corners per part, in node space (see Renderer::allocateQuads for the order).
    std::vector<Vertex> _quads;
};

} // namespace eng
