#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Rect.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/scene/Node.hpp"

#include <deque>
#include <string>

namespace eng {
class GLProgram;
class GLProgramState;
class RenderTexture;
class Sprite;
class Texture2D;
} // namespace eng

// How the display sprite shows the drawing texture; each mode is a shader pair under "Shaders/".
enum class EGraphicsBoardMode : int {
    Color = 0,
    ColorWithPalette = 1,
    Stencil = 2,
};

// A node with an off-screen drawing texture that pictures are stamped into and strokes painted
// into or erased from with a brush sprite, shown through a display sprite and read back by its
// owner. Positions are in the board's frame (origin at its lower-left corner, y up, points); a
// board point (x, y) is stored at (x, H - y) of the texture, so a flipped read-back holds it in
// column x, row y. A failed precondition is logged as "%s function:%s line:%d" and the call
// returns.
class GraphicsBoard : public eng::Node {
public:
    // Shown by the Color mode on an opaque black base of the rectangle's size (its origin is not
    // used); the brush is the named frame. Autoreleased; null when it cannot be made.
    static GraphicsBoard* Create(const eng::Rect& rect, const std::string& brushFrame,
                                 const eng::Color4B& color);
    // Base picture and brush from sprite frames. Autoreleased; null when it cannot be made.
    static GraphicsBoard* Create(const std::string& baseFrame, const std::string& brushFrame,
                                 EGraphicsBoardMode mode, const eng::Color4B& color);

    // The mode's program, compiled once through the engine's program cache. Borrowed; null (logged)
    // when its files are missing or bad.
    static eng::GLProgram* ProgramOf(EGraphicsBoardMode mode);
    // A few see-through texels drawn as a display sprite of the mode is drawn: program, blend and
    // drawing-texture format alike, adding nothing to what lies under them. Drawn once, ahead, it has
    // the driver make what that drawing needs, which a software driver otherwise compiles in a
    // board's first frame. Autoreleased; null when the program cannot be made.
    static eng::Sprite* CreateShaderRehearsal(EGraphicsBoardMode mode);

    ~GraphicsBoard() override;

    // The board over the engine's visible size, mode Color, the fallback frame as a white brush.
    bool InitWithFile();
    bool InitWithFile(const eng::Rect& rect, const std::string& brushFrame, const eng::Color4B& color);
    bool InitWithFile(const std::string& baseFrame, const std::string& brushFrame, EGraphicsBoardMode mode,
                      const eng::Color4B& color);
    // The base sprite becomes the display sprite (a child); the brush is retained.
    bool InitWithFile(eng::Sprite* baseSprite, eng::Sprite* brushSprite, EGraphicsBoardMode mode,
                      const eng::Color4B& color);

    // A given sprite replaces the brush; the brush paints over what is drawn, in the colour (its
    // alpha as opacity).
    void SetBrush(eng::Sprite* brush, const eng::Color4B& color);
    // A given sprite replaces the brush; the brush now removes coverage. clearFirst fills the
    // texture with opaque black first.
    void SetEraser(eng::Sprite* eraser, bool clearFirst);
    void SetShader(EGraphicsBoardMode mode);

    // Stamps the brush's picture once, upright on screen, turned by rotation degrees clockwise.
    void BrushPicture(const eng::Vec2& position);
    void BrushPicture(const eng::Vec2& position, float scale, float rotation);
    // A band of radius 0.3 x the brush's width from one point to the other at full alpha; a
    // zero-length segment is a dot.
    void BrushMoveByDrawnode(const eng::Vec2& from, const eng::Vec2& to);
    // A row of brush stamps every 0.3 x the brush's scaled height, the end point not stamped;
    // nothing under 1 point.
    void BrushMove(const eng::Vec2& from, const eng::Vec2& to);
    // BrushMove for strokes up to kIntelligentPiece points; longer ones (or any while pieces
    // wait) are cut into pieces of that length, drawn one per frame while the board runs.
    void BrushMoveIntelligent(const eng::Vec2& from, const eng::Vec2& to);
    bool IsBrushIntelligentDone() const { return _pendingSegments.empty(); }
    // One plain stamp of the brush's picture at a point of the board's parent, if it is on the board.
    void BrushClick(const eng::Vec2& position);

    void ClearRenderTexture();
    // Fades what is drawn out over two seconds, frame by frame while the board runs.
    void ClearRenderTextureSlowly();
    // Clears the texture and draws the sprite at its centre.
    void ReplaceDisplay(eng::Sprite* sprite);
    // Writes the drawing texture as "/cc.png" under the writable folder.
    void SaveBlendTex();

    void setPosition(const eng::Vec2& position) override;
    using eng::Node::setPosition;
    // The display sprite takes the anchor too.
    void setAnchorPoint(const eng::Vec2& anchor) override;

    // Borrowed; null before initialisation.
    eng::Sprite* native_sprite() const { return _nativeSprite; }
    eng::Sprite* graphics_sprite() const { return _graphicsSprite.get(); }
    eng::RenderTexture* render_texture() const { return _renderTexture.get(); }

    static constexpr float kIntelligentPiece = 100.0f;
    static constexpr float kStampSpacing = 0.3f;
    static constexpr float kSegmentRadius = 0.3f;

protected:
    friend struct eng::AutoreleaseAccess;
    GraphicsBoard() = default;

private:
    struct Segment {
        eng::Vec2 from;
        eng::Vec2 to;
    };

    // A state of the mode's program that samples the drawing texture; null when the program cannot be made.
    static eng::GLProgramState* programStateOf(EGraphicsBoardMode mode, eng::Texture2D* drawing);
    // The height of the drawing texture, in points.
    float textureHeight() const;
    void drawNextPendingSegment(float dt);
    void fadeStep(float dt);
    void replaceBrush(eng::Sprite* brush);
    // A stamp of the brush's picture that is not in the scene. Autoreleased.
    eng::Sprite* plainStamp() const;

    eng::Sprite* _nativeSprite = nullptr;
    eng::RefPtr<eng::Sprite> _graphicsSprite;
    eng::RefPtr<eng::RenderTexture> _renderTexture;
    float _fadeLevel = 1.0f;
    std::deque<Segment> _pendingSegments;
};
