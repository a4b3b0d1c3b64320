#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/GLProgramState.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Node.hpp"

#include <string>

namespace eng {

// A node that shows a picture: a whole texture, a part of one, or an atlas frame (trimmed frames
// keep their untrimmed size as the content size). Anchored at its centre. Premultiplied textures
// blend with (ONE, ONE_MINUS_SRC_ALPHA), straight ones with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA),
// until setBlendFunc says otherwise.
class Sprite : public Node {
public:
    // A sprite without a picture (draws nothing). Autoreleased.
    static Sprite* create();
    // The picture file: its frame when a loaded atlas packs it under that path, else through the
    // texture cache. Autoreleased; null (logged) when it cannot load.
    static Sprite* create(const std::string& filename);
    // A part of the picture, in pixels from its top-left corner. Autoreleased; null (logged).
    static Sprite* create(const std::string& filename, const Rect& rect);
    // Autoreleased; null without a texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Autoreleased; null without a frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame of that name in the sprite-frame cache. Autoreleased; null (logged) when absent.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole texture (retained); null shows nothing.
    void setTexture(Texture2D* texture);
    // The picture file as create(filename) finds it; a picture that cannot load is logged and
    // changes nothing.
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }
    // Shows a part of the current texture (pixels, top-left origin, upright size); the content
    // size becomes untrimmedSize, or the rect's size when that is empty.
    void setTextureRect(const Rect& rect, bool rotated = false, const Size& untrimmedSize = Size::ZERO);
    const Rect& getTextureRect() const { return _frame ? _frame->getRect() : Rect::ZERO; }
    bool isTextureRectRotated() const { return _frame && _frame->isRotated(); }
    // Shows the frame (retained): texture, rect, trim offset, untrimmed size, and its pivot if the
    // atlas gives one.
    void setSpriteFrame(SpriteFrame* frame);
    // A name missing from the sprite-frame cache is logged and changes nothing.
    void setSpriteFrame(const std::string& name);
    // What the sprite shows now; borrowed, null without a picture.
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // Mirrors the picture about the content's vertical (x) or horizontal (y) centre line.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blend; }
    // Draws with the state's program and uniforms (retained); null goes back to the default.
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _programState.get(); }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    friend struct AutoreleaseAccess;
    Sprite() = default;

private:
    void updateQuad();
    void updateQuadColor();

    RefPtr<Texture2D> _texture;
    RefPtr<SpriteFrame> _frame;
    RefPtr<GLProgramState> _programState;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendSetByUser = false;
    bool _flippedX = false;
    bool _flippedY = false;
    // Corners in node space (bottom-left, bottom-right, top-left, top-right) with their texture
    // coordinates; draw() only transforms them.
    Vertex _quad[4];
};

} // namespace eng
