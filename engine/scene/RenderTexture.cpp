/*
 * Lets nodes be drawn into a texture and the result be shown, read back or saved. begin() pushes
 * the render target onto a renderer and keeps that renderer in _renderer until end() pops it, so a
 * non-null _renderer means drawing is open. clear() and drawNode() use the open drawing or open
 * and close one themselves. Saving goes through newImage(), which reads the target's pixels.
 */
#include "engine/scene/RenderTexture.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Sprite.hpp"

#include <cassert>

namespace eng {

namespace {

// Until the director draws its first frame it has no renderer; drawing into textures before
// then (while windows are built) goes through this one.
Renderer* activeRenderer() {
    if (Renderer* renderer = Director::getInstance()->getRenderer()) {
        return renderer;
    }
    static auto* offscreen = new Renderer();
    return offscreen;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    return makeAutoreleased<RenderTexture>(&RenderTexture::initWithSize, width, height, format);
}

RenderTexture::~RenderTexture() {
    // Closes a drawing left open while _target still exists; members are destroyed only after this
    // body.
    if (_renderer) {
        end();
    }
}

bool RenderTexture::initWithSize(int width, int height, Texture2D::PixelFormat format) {
    if (!Node::init()) {
        return false;
    }
    if (format == Texture2D::PixelFormat::RGB888) {
        log("RenderTexture: RGB888 is not a render format; using RGBA8888");
        format = Texture2D::PixelFormat::RGBA8888;
    }
    Texture2D* texture = Texture2D::createWithData(nullptr, format, width, height, true);
    if (!texture) {
        log("RenderTexture: cannot make a %dx%d texture", width, height);
        return false;
    }
    _target = RenderTarget::create(texture);
    if (!_target) {
        return false;
    }

    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(texture->getContentSize());
    _sprite = Sprite::createWithTexture(texture);
    // The target's rows are stored bottom-up, so the sprite would show them upside down without
    // the flip.
    _sprite->setFlippedY(true);
    // Sprite::init() centres the anchor; with the lower-left one the sprite covers this node's
    // content box, although the node itself is anchored at its middle.
    _sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(_sprite);
    // The texture was made without data, so it is cleared before anyone can see it. This needs
    // _target, as clear() opens a drawing of its own here.
    clear(0.0f, 0.0f, 0.0f, 0.0f);
    return true;
}

void RenderTexture::begin() {
    // One begin() goes with one end(): _renderer records a single push, and a second one would
    // stay on the renderer's stack.
    assert(!_renderer && "RenderTexture::begin twice without end");
    _renderer = activeRenderer();
    _target->pushOnto(_renderer);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    _renderer->clearRenderTarget(Color4F(r, g, b, a));
}

void RenderTexture::end() {
    assert(_renderer && "RenderTexture::end without begin");
    // Pops from the renderer that begin() kept. Asking activeRenderer() again could give another
    // one if the director got its renderer in between.
    _renderer->popRenderTarget();
    _renderer = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (_renderer) {
        _renderer->clearRenderTarget(Color4F(r, g, b, a));
        return;
    }
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node) {
    if (!node) {
        return;
    }
    // begin() sets _renderer, so the inner call goes straight to the visit and the recursion is
    // one level deep. For many nodes, an outer begin/end pair saves a push and a pop per node.
    if (!_renderer) {
        begin();
        drawNode(node);
        end();
        return;
    }
    // The identity stands in for the parent's transform, so the node's own position still counts:
    // at (10, 20) its anchor point lands 10 texels right of and 20 above the texture's lower-left
    // corner.
    node->visit(_renderer, AffineTransform::IDENTITY);
}

Image* RenderTexture::newImage(bool flipped) {
    // Inside begin/end, draws may still be queued in the renderer; they must reach the texture
    // before it is read.
    if (_renderer) {
        _renderer->flush();
    }
    return _target->readPixels(flipped);
}

bool RenderTexture::readPixels(std::vector<std::uint8_t>& pixels, bool flipped) {
    if (_renderer) {
        _renderer->flush();
    }
    return _target->readPixels(flipped, pixels);
}

bool RenderTexture::saveToFile(const std::string& filename, bool withAlpha) {
    // "//shots/a.png" is saved as "shots/a.png" under the writable path; an empty name or one of
    // slashes alone is refused.
    const std::size_t nameStart = filename.find_first_not_of('/');
    if (nameStart == std::string::npos) {
        log("RenderTexture: no file name to save under");
        return false;
    }
    return saveToFullPath(FileUtils::getInstance()->getWritablePath() + filename.substr(nameStart),
                          withAlpha);
}

bool RenderTexture::saveToFullPath(const std::string& fullPath, bool withAlpha) {
    const Image* image = newImage(true);
    if (!image || !image->saveToFile(fullPath, withAlpha)) {
        log("RenderTexture: cannot save %s", fullPath.c_str());
        return false;
    }
    return true;
}

} // namespace eng
