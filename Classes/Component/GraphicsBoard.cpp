/*
 * Paints into an off-screen texture with a brush sprite and shows the result through a display
 * sprite whose shader samples that texture. The initialisers funnel into the overload taking
 * sprites, which sets up display sprite, brush, texture and shader in that order. Strokes and
 * stamps then draw short-lived copies of the brush's picture, or a line, between the texture's
 * begin and end, with y turned over to texture height minus y. The brush's blend function decides
 * whether a stroke paints or erases, so SetBrush and SetEraser switch between the two. Long
 * strokes and the slow fade are spread over frames by scheduled callbacks.
 */
#include "Component/GraphicsBoard.hpp"

#include "Component/BoardBlend.hpp"
#include "Component/BoardCheck.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/GLProgramCache.hpp"
#include "engine/render/GLProgramState.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Sprite.hpp"
#include "vex/Utils.hpp"

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kIntelligentKey = "GraphicsBoard::intelligent";
constexpr const char* kFadeKey = "GraphicsBoard::fade";
constexpr const char* kDrawingTextureUniform = "u_texture1";
// Level lost per second: starting from 1, the fade reaches 0 after 1 / 0.5 = 2 seconds, whatever
// the frame rate.
constexpr float kFadePerSecond = 0.5f;
constexpr unsigned int kFadeCircleSegments = 64;

struct ShaderFiles {
    const char* vertex;
    const char* fragment;
};

// A value outside the enum falls back to the Color pair, so the caller has two file names in any
// case.
ShaderFiles shaderFilesOf(EGraphicsBoardMode mode) {
    switch (mode) {
    case EGraphicsBoardMode::ColorWithPalette:
        return {"Shaders/GraphicsBoard_ColorWithPalette.vsh", "Shaders/GraphicsBoard_ColorWithPalette.fsh"};
    case EGraphicsBoardMode::Stencil:
        return {"Shaders/GraphicsBoard_Stencil.vsh", "Shaders/GraphicsBoard_Stencil.fsh"};
    case EGraphicsBoardMode::Color:
    default:
        return {"Shaders/GraphicsBoard_Color.vsh", "Shaders/GraphicsBoard_Color.fsh"};
    }
}

// An opaque black picture of the size, as a sprite. Autoreleased; null when it cannot be made.
eng::Sprite* blackBase(const eng::Size& size) {
    eng::RenderTexture* target =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) {
        return nullptr;
    }
    target->clear(0.0f, 0.0f, 0.0f, 1.0f);
    return eng::Sprite::createWithTexture(target->getTexture());
}

eng::Sprite* spriteOfFrame(const std::string& name) {
    return eng::Sprite::createWithSpriteFrame(Utils::getSpriteFrame(name));
}

// A copy of the brush as it paints: its picture, colour, opacity, blend function and scale.
eng::Sprite* paintingStamp(eng::Sprite* brush) {
    // Rotation, flipping and anchor are not copied, so a turned brush still stamps unturned in
    // BrushMove; the position is left to the caller.
    eng::Sprite* stamp = eng::Sprite::createWithSpriteFrame(brush->getSpriteFrame());
    if (stamp) {
        stamp->setColor(brush->getColor());
        stamp->setOpacity(brush->getOpacity());
        stamp->setBlendFunc(brush->getBlendFunc());
        stamp->setScaleX(brush->getScaleX());
        stamp->setScaleY(brush->getScaleY());
    }
    return stamp;
}

} // namespace

GraphicsBoard* GraphicsBoard::Create(const eng::Rect& rect, const std::string& brushFrame,
                                     const eng::Color4B& color) {
    using Init = bool (GraphicsBoard::*)(const eng::Rect&, const std::string&, const eng::Color4B&);
    // InitWithFile is overloaded, so the cast to Init picks the overload before its address can be
    // passed on.
    return eng::makeAutoreleased<GraphicsBoard>(static_cast<Init>(&GraphicsBoard::InitWithFile), rect,
                                                brushFrame, color);
}

GraphicsBoard* GraphicsBoard::Create(const std::string& baseFrame, const std::string& brushFrame,
                                     EGraphicsBoardMode mode, const eng::Color4B& color) {
    using Init = bool (GraphicsBoard::*)(const std::string&, const std::string&, EGraphicsBoardMode,
                                         const eng::Color4B&);
    return eng::makeAutoreleased<GraphicsBoard>(static_cast<Init>(&GraphicsBoard::InitWithFile), baseFrame,
                                                brushFrame, mode, color);
}

GraphicsBoard::~GraphicsBoard() {
    // The scheduled callback captures this, so it must not outlive the board.
    unschedule(kIntelligentKey);
    if (_nativeSprite) {
        _nativeSprite->removeFromParent();
    }
}

bool GraphicsBoard::InitWithFile() {
    return InitWithFile(eng::Rect(eng::Vec2::ZERO, eng::Director::getInstance()->getVisibleSize()), "",
                        eng::Color4B(255, 255, 255, 255));
}

bool GraphicsBoard::InitWithFile(const eng::Rect& rect, const std::string& brushFrame,
                                 const eng::Color4B& color) {
    return InitWithFile(blackBase(rect.size), spriteOfFrame(brushFrame), EGraphicsBoardMode::Color, color);
}

bool GraphicsBoard::InitWithFile(const std::string& baseFrame, const std::string& brushFrame,
                                 EGraphicsBoardMode mode, const eng::Color4B& color) {
    return InitWithFile(spriteOfFrame(baseFrame), spriteOfFrame(brushFrame), mode, color);
}

bool GraphicsBoard::InitWithFile(eng::Sprite* baseSprite, eng::Sprite* brushSprite, EGraphicsBoardMode mode,
                                 const eng::Color4B& color) {
    // Only the base is required. Without a brush the board is still made, but the stroke and stamp
    // methods log and return until SetBrush or SetEraser supplies one.
    if (!eng::Node::init() || !baseSprite) {
        return false;
    }
    // A plain pointer, not a retaining one: being a child of the board is what ties the sprite to
    // it.
    _nativeSprite = baseSprite;
    addChild(_nativeSprite, 0);
    _nativeSprite->setBlendFunc(board_blend::kPaint);
    if (brushSprite) {
        brushSprite->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
        brushSprite->setPosition(eng::Vec2::ZERO);
    }
    // A null brush is accepted here: SetBrush then finds no brush to colour and returns.
    SetBrush(brushSprite, color);
    const eng::Size& size = _nativeSprite->getContentSize();
    // The casts drop fractions, so a base 100.5 wide gets a texture 100 wide.
    _renderTexture = eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!_renderTexture) {
        return false;
    }
    // Starts the drawing with zero coverage, so there is nothing yet for an eraser to take away.
    _renderTexture->clear(0.0f, 0.0f, 0.0f, 0.0f);
    // Has to come after the texture is made, since SetShader does nothing without one.
    SetShader(mode);
    return true;
}

// The brush must not be null, as it is used at once; both callers check. The retaining pointer
// keeps the new brush alive and lets go of the old one.
void GraphicsBoard::replaceBrush(eng::Sprite* brush) {
    _graphicsSprite = brush;
    _graphicsSprite->setLocalZOrder(1);
}

// With a null sprite the present brush stays and only its colour, opacity and blend change, which
// is also how an eraser is turned back into a paint brush.
void GraphicsBoard::SetBrush(eng::Sprite* brush, const eng::Color4B& color) {
    if (brush) {
        replaceBrush(brush);
    }
    if (!_graphicsSprite) {
        return;
    }
    _graphicsSprite->setBlendFunc(board_blend::kPaint);
    _graphicsSprite->setColor(eng::Color3B(color.r, color.g, color.b));
    _graphicsSprite->setOpacity(color.a);
}

// Only the blend function changes: opacity stays as it was and sets the strength in BrushMove. A
// stamp texel of alpha 0.25 leaves 1 - 0.25 = 0.75 of what is drawn. A null sprite makes the
// present brush the eraser.
void GraphicsBoard::SetEraser(eng::Sprite* eraser, bool clearFirst) {
    if (eraser) {
        replaceBrush(eraser);
    }
    if (_graphicsSprite) {
        _graphicsSprite->setBlendFunc(board_blend::kErase);
    }
    // Alpha 1, unlike the other clears: a fully covered texture gives the eraser something to
    // remove.
    if (clearFirst && _renderTexture) {
        _renderTexture->clear(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

eng::GLProgram* GraphicsBoard::ProgramOf(EGraphicsBoardMode mode) {
    const ShaderFiles files = shaderFilesOf(mode);
    return eng::GLProgramCache::getInstance()->getGLProgramFromFiles(files.vertex, files.fragment);
}

eng::Sprite* GraphicsBoard::CreateShaderRehearsal(EGraphicsBoardMode mode) {
    // Three texels a side: not a power of two, as a board's textures are not, which the driver tells apart.
    constexpr int kSide = 3;
    // The empty braces set all 3 x 3 x 4 = 36 bytes to zero, so each texel is transparent.
    const std::uint8_t clear[kSide * kSide * 4] = {};
    eng::Texture2D* texture =
        eng::Texture2D::createWithData(clear, eng::Texture2D::PixelFormat::RGBA8888, kSide, kSide, true);
    eng::Sprite* sprite = texture ? eng::Sprite::createWithTexture(texture) : nullptr;
    eng::GLProgramState* state = programStateOf(mode, texture);
    if (!sprite || !state) {
        return nullptr;
    }
    sprite->setGLProgramState(state);
    sprite->setBlendFunc(board_blend::kPaint);
    // A transparent texel under a colour of nothing shades to zero, which the paint blend adds nothing from.
    sprite->setColor(eng::Color3B(0, 0, 0));
    sprite->setOpacity(0);
    return sprite;
}

// The program is shared through the cache, but each call makes a new state, so that boards of the
// same mode can each bind their own drawing texture.
eng::GLProgramState* GraphicsBoard::programStateOf(EGraphicsBoardMode mode, eng::Texture2D* drawing) {
    eng::GLProgram* program = ProgramOf(mode);
    eng::GLProgramState* state = program ? eng::GLProgramState::create(program) : nullptr;
    if (state && drawing) {
        state->setUniformTexture(kDrawingTextureUniform, drawing);
    }
    return state;
}

void GraphicsBoard::SetShader(EGraphicsBoardMode mode) {
    if (!_nativeSprite || !_renderTexture) {
        return;
    }
    // If the program cannot be made, the display sprite keeps the state it has.
    if (eng::GLProgramState* state = programStateOf(mode, _renderTexture->getTexture())) {
        _nativeSprite->setGLProgramState(state);
    }
}

// Needs the drawing texture to exist; the callers check that before asking.
float GraphicsBoard::textureHeight() const {
    return static_cast<float>(_renderTexture->getTexture()->getPixelsHigh());
}

void GraphicsBoard::BrushPicture(const eng::Vec2& position) {
    BrushPicture(position, 1.0f, 0.0f);
}

// Uses a plain stamp, so the brush's colour, opacity, blend and own scale play no part; scale here
// is relative to the picture's natural size.
void GraphicsBoard::BrushPicture(const eng::Vec2& position, float scale, float rotation) {
    if (!BOARD_CHECK(_renderTexture && _graphicsSprite)) {
        return;
    }
    _renderTexture->begin();
    if (eng::Sprite* stamp = plainStamp()) {
        // With a texture 960 high, a point at y = 100 is stored at 960 - 100 = 860.
        stamp->setPosition(position.x, textureHeight() - position.y);
        // The texture holds the board upside down, so the picture is flipped to match. That
        // mirroring also reverses the sense of a turn, hence the negated rotation below.
        stamp->setFlippedY(true);
        stamp->setScale(scale);
        stamp->setRotation(-rotation);
        _renderTexture->drawNode(stamp);
    }
    _renderTexture->end();
}

void GraphicsBoard::BrushMoveByDrawnode(const eng::Vec2& from, const eng::Vec2& to) {
    if (!BOARD_CHECK(_renderTexture && _graphicsSprite)) {
        return;
    }
    const float height = textureHeight();
    const eng::Color3B& color = _graphicsSprite->getColor();
    _renderTexture->begin();
    eng::DrawNode* line = eng::DrawNode::create();
    // Taking the brush's blend lets the same line paint or erase.
    line->setBlendFunc(_graphicsSprite->getBlendFunc());
    // A brush 50 wide gives a radius of 0.3 x 50 = 15; the brush's scale does not count. Colour
    // bytes are divided by 255 for the 0 to 1 range, and alpha is fixed at 1 whatever the brush's
    // opacity.
    line->drawSegment(eng::Vec2(from.x, height - from.y), eng::Vec2(to.x, height - to.y),
                      kSegmentRadius * _graphicsSprite->getContentSize().width,
                      eng::Color4F(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f));
    _renderTexture->drawNode(line);
    _renderTexture->end();
}

void GraphicsBoard::BrushMove(const eng::Vec2& from, const eng::Vec2& to) {
    if (!BOARD_CHECK(_renderTexture && _graphicsSprite)) {
        return;
    }
    const float distance = from.distance(to);
    if (distance < 1.0f) {
        return;
    }
    // A brush 50 high at scale 1 gives a step of 15. Over a distance of 100 that makes 6 stamps
    // (6.67 cut down), spread evenly about 16.7 apart. A distance below one step gives a count of
    // 0.
    const float step =
        _graphicsSprite->getContentSize().height * _graphicsSprite->getScaleY() * kStampSpacing;
    // A brush of zero height or scale would make the step 0; the test avoids dividing by it.
    const int count = step > 0.0f ? static_cast<int>(distance / step) : 0;
    const float height = textureHeight();
    const float boardY = getPositionY();
    _renderTexture->begin();
    for (int i = 0; i < count; ++i) {
        // t runs from 0 to (count - 1) / count and never reaches 1, so joined segments do not
        // stamp their shared point twice.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        if (eng::Sprite* stamp = paintingStamp(_graphicsSprite.get())) {
            stamp->setPosition(from.x + (to.x - from.x) * t,
                               height - (from.y + (to.y - from.y) * t - boardY));
            _renderTexture->drawNode(stamp);
        }
    }
    _renderTexture->end();
}

void GraphicsBoard::BrushMoveIntelligent(const eng::Vec2& from, const eng::Vec2& to) {
    if (!BOARD_CHECK(_renderTexture && _graphicsSprite)) {
        return;
    }
    const float distance = from.distance(to);
    if (distance < 1.0f) {
        return;
    }
    // A short stroke is painted at once only when nothing waits; otherwise it joins the queue, so
    // that strokes land in the order they were made.
    if (_pendingSegments.empty() && distance <= kIntelligentPiece) {
        BrushMove(from, to);
        return;
    }
    eng::Vec2 current = from;
    float remaining = distance;
    while (remaining > kIntelligentPiece) {
        // Moves on by one piece along what is left. For a stroke of 250 the factors are 100 / 250
        // = 0.4, then 100 / 150 = 0.67, and the last 50 are queued below, ending exactly on the
        // target.
        const eng::Vec2 next = current + (to - current) * (kIntelligentPiece / remaining);
        _pendingSegments.push_back({current, next});
        current = next;
        remaining -= kIntelligentPiece;
    }
    if (remaining > 0.0f) {
        _pendingSegments.push_back({current, to});
    }
    // One callback serves the whole queue. It stays scheduled when the queue runs empty, and later
    // strokes find it running.
    if (!isScheduled(kIntelligentKey)) {
        schedule([this](float dt) { drawNextPendingSegment(dt); }, kIntelligentKey);
    }
}

void GraphicsBoard::drawNextPendingSegment(float) {
    if (_pendingSegments.empty()) {
        return;
    }
    // Copied before the pop, which destroys the queued element. The piece is painted with
    // whichever brush is set now, not the one set when it was queued.
    const Segment segment = _pendingSegments.front();
    _pendingSegments.pop_front();
    BrushMove(segment.from, segment.to);
}

// Carries only the picture, so a stamp made from an eraser does not take over its erasing blend.
eng::Sprite* GraphicsBoard::plainStamp() const {
    return eng::Sprite::createWithSpriteFrame(_graphicsSprite->getSpriteFrame());
}

void GraphicsBoard::BrushClick(const eng::Vec2& position) {
    if (!BOARD_CHECK(_renderTexture && _graphicsSprite)) {
        return;
    }
    eng::Texture2D* texture = _renderTexture->getTexture();
    const eng::Vec2& origin = getPosition();
    const eng::Rect area(origin.x, origin.y, static_cast<float>(texture->getPixelsWide()),
                         static_cast<float>(texture->getPixelsHigh()));
    _renderTexture->begin();
    if (area.containsPoint(position)) {
        if (eng::Sprite* stamp = plainStamp()) {
            // Goes from the parent's frame to the board's, then turns y over: with the board at
            // (20, 40) and a texture 800 high, (120, 140) becomes (100, 800 - 100 = 700).
            stamp->setPosition(position.x - origin.x, area.size.height - (position.y - origin.y));
            _renderTexture->drawNode(stamp);
        }
    }
    _renderTexture->end();
}

void GraphicsBoard::ClearRenderTexture() {
    if (_renderTexture) {
        _renderTexture->clear(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

void GraphicsBoard::ClearRenderTextureSlowly() {
    if (!_renderTexture) {
        return;
    }
    _fadeLevel = 1.0f;
    schedule([this](float dt) { fadeStep(dt); }, kFadeKey);
}

void GraphicsBoard::fadeStep(float dt) {
    if (!_renderTexture) {
        return;
    }
    // The level falls linearly, but each frame multiplies what earlier frames left. With steps of
    // 0.1 s the alphas are 0.95 and 0.90, leaving 0.95 and then about 0.86 of the drawing.
    _fadeLevel -= dt * kFadePerSecond;
    eng::Texture2D* texture = _renderTexture->getTexture();
    const float width = static_cast<float>(texture->getPixelsWide());
    const float height = static_cast<float>(texture->getPixelsHigh());
    eng::DrawNode* fade = eng::DrawNode::create();
    fade->setBlendFunc(board_blend::kFade);
    fade->drawSolidCircle(eng::Vec2(width / 2.0f, height / 2.0f), std::max(width, height) / 2.0f, 0.0f,
                          kFadeCircleSegments, eng::Color4F(0.0f, 0.0f, 0.0f, std::max(_fadeLevel, 0.0f)));
    _renderTexture->drawNode(fade);
    // Tested after drawing, so the last step is still drawn, with its alpha held at 0.
    if (_fadeLevel <= 0.0f) {
        unschedule(kFadeKey);
    }
}

void GraphicsBoard::ReplaceDisplay(eng::Sprite* sprite) {
    if (!_renderTexture || !sprite) {
        return;
    }
    eng::Texture2D* texture = _renderTexture->getTexture();
    // The replace blend adds the old content times the source's alpha; with the texture cleared
    // that term is zero and the sprite arrives unmixed.
    _renderTexture->clear(0.0f, 0.0f, 0.0f, 0.0f);
    // The caller's own sprite is altered: it keeps this blend, anchor and position afterwards.
    sprite->setBlendFunc(board_blend::kReplace);
    sprite->setAnchorPoint(eng::Vec2::ANCHOR_MIDDLE);
    sprite->setPosition(texture->getPixelsWide() / 2.0f, texture->getPixelsHigh() / 2.0f);
    _renderTexture->drawNode(sprite);
}

void GraphicsBoard::SaveBlendTex() {
    if (_renderTexture) {
        _renderTexture->saveToFile("/cc.png", true);
    }
}

void GraphicsBoard::setPosition(const eng::Vec2& position) {
    eng::Node::setPosition(position);
}

// Before initialisation there is no display sprite, and only the node takes the anchor.
void GraphicsBoard::setAnchorPoint(const eng::Vec2& anchor) {
    eng::Node::setAnchorPoint(anchor);
    if (_nativeSprite) {
        _nativeSprite->setAnchorPoint(anchor);
    }
}
