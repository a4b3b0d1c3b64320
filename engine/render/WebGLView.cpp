/*
 * Opens a WebGL context on a page canvas and keeps the canvas's CSS size, its drawing buffer and
 * the view's frame size in step. init creates the context and makes it current, then takes the
 * canvas's size before setting the design resolution. The GL state cache is shared between views,
 * so it is invalidated whenever a context starts, becomes current or is destroyed.
 */
#include "engine/render/WebGLView.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/Application.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/TexturePool.hpp"

#include <emscripten/html5.h>

#include <cmath>

namespace eng {

namespace {

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE createContext(const std::string& canvas, int majorVersion) {
    const GLContextAttrs wanted = Application::getGLContextAttrs();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    // WebGL takes depth and stencil as on/off flags, so a request for 24 depth bits just turns the
    // buffer on.
    attributes.depth = wanted.depth > 0;
    attributes.stencil = wanted.stencil > 0;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = majorVersion;
    attributes.minorVersion = 0;
    return emscripten_webgl_create_context(canvas.c_str(), &attributes);
}

} // namespace

WebGLView* WebGLView::create(const std::string& canvasSelector, const Size& designSize) {
    return makeAutoreleased<WebGLView>(canvasSelector, designSize);
}

WebGLView::~WebGLView() {
    if (_context) {
        emscripten_webgl_destroy_context(_context);
        GLStateCache::invalidate();
        TexturePool::getInstance()->forget();
    }
}

bool WebGLView::init(const std::string& canvasSelector, const Size& designSize) {
    _canvas = canvasSelector;
    for (int version : {2, 1}) {
        _context = createContext(_canvas, version);
        if (_context > 0) {
            _version = version;
            break;
        }
    }
    if (_context <= 0) {
        log("WebGLView: no WebGL context on the canvas %s (error %d)", _canvas.c_str(), _context);
        // A failed creation can return a negative handle; zero keeps isOpenGLReady() and the
        // destructor from taking it for a context.
        _context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(_context);
    GLStateCache::invalidate();
    handleCanvasResized();
    setDesignResolutionSize(designSize.width, designSize.height, ResolutionPolicy::SHOW_ALL);
    return true;
}

void WebGLView::makeCurrent() {
    if (_context && emscripten_webgl_get_current_context() != _context) {
        emscripten_webgl_make_context_current(_context);
        GLStateCache::invalidate();
    }
}

void WebGLView::handleCanvasResized() {
    double cssWidth = 0.0, cssHeight = 0.0;
    if (emscripten_get_element_css_size(_canvas.c_str(), &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS ||
        cssWidth < 1.0 || cssHeight < 1.0) {
        return;
    }
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * ratio));
    const int height = static_cast<int>(std::lround(cssHeight * ratio));
    const Size& frame = getFrameSize();
    // Both sizes are compared because the pixel ratio can change alone: 800 CSS pixels give 1200
    // at ratio 1.5 and 1600 at 2. Returning early matters, since setting a canvas's size clears
    // it.
    if (cssWidth == _cssWidth && cssHeight == _cssHeight && width == static_cast<int>(frame.width) &&
        height == static_cast<int>(frame.height)) {
        return;
    }
    _cssWidth = cssWidth;
    _cssHeight = cssHeight;
    emscripten_set_canvas_element_size(_canvas.c_str(), width, height);
    setFrameSizeInPixels(Size(static_cast<float>(width), static_cast<float>(height)));
}

Vec2 WebGLView::convertCssPointToDesign(const Vec2& cssPoint) const {
    const Size& frame = getFrameSize();
    // With a frame 1600 wide over 800 CSS pixels the factor is 2, so x = 100 becomes 200. Until a
    // size is recorded the factor stays 1.
    const float toPixelsX = _cssWidth > 0.0 ? frame.width / static_cast<float>(_cssWidth) : 1.0f;
    const float toPixelsY = _cssHeight > 0.0 ? frame.height / static_cast<float>(_cssHeight) : 1.0f;
    return convertFramePointToDesign(Vec2(cssPoint.x * toPixelsX, cssPoint.y * toPixelsY));
}

} // namespace eng
