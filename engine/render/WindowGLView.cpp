/*
 * Opens an SDL window with a GLES2 context and feeds its drawable size to the view as the frame
 * size. init acquires the video subsystem, the window and the context in that order, and the
 * destructor releases them in reverse. Window coordinates and drawable pixels can differ on
 * high-density screens, so sizes are read in pixels and pointer positions are scaled up to them
 * before the design conversion.
 */
#include "engine/render/WindowGLView.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/Application.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/TexturePool.hpp"

#include <SDL.h>

#include <cmath>

namespace eng {

namespace {

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void requestContext(const GLContextAttrs& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

} // namespace

WindowGLView* WindowGLView::createWithRect(const std::string& title, const Rect& rect,
                                           float frameZoomFactor) {
    return makeAutoreleased<WindowGLView>(title, rect, frameZoomFactor);
}

// Each step checks its own member, so a view whose init stopped part-way releases just what it had
// acquired.
WindowGLView::~WindowGLView() {
    if (_context) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
        GLStateCache::invalidate();
        TexturePool::getInstance()->forget();
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool WindowGLView::init(const std::string& title, const Rect& rect, float frameZoomFactor) {
    // The zoom changes the window but not the design size: a 640 x 960 rect at zoom 0.5 opens a
    // 320 x 480 window that still shows 640 x 960 points.
    const int width = static_cast<int>(std::lround(rect.size.width * frameZoomFactor));
    const int height = static_cast<int>(std::lround(rect.size.height * frameZoomFactor));
    if (width < 1 || height < 1) {
        log("WindowGLView: window size %dx%d is empty", width, height);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("WindowGLView: SDL video does not start: %s", SDL_GetError());
        return false;
    }
    _videoStarted = true;
    requestContext(Application::getGLContextAttrs());
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        log("WindowGLView: cannot open a %dx%d window: %s", width, height, SDL_GetError());
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        log("WindowGLView: cannot create a GLES2 context: %s", SDL_GetError());
        return false;
    }
    // SDL makes a new context current on creation, so the cached state of an earlier context no
    // longer applies.
    GLStateCache::invalidate();
    handleWindowResized();
    setDesignResolutionSize(rect.size.width, rect.size.height, ResolutionPolicy::SHOW_ALL);
    return true;
}

void WindowGLView::makeCurrent() {
    // The cache is dropped only on a real switch; repeated calls with this context already current
    // keep it.
    if (_context && SDL_GL_GetCurrentContext() != _context) {
        SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
        GLStateCache::invalidate();
    }
}

void WindowGLView::swapBuffers() {
    if (_window) {
        SDL_GL_SwapWindow(_window);
    }
}

void WindowGLView::handleWindowResized() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // An empty drawable leaves the last frame size in place.
    if (width > 0 && height > 0) {
        setFrameSizeInPixels(Size(static_cast<float>(width), static_cast<float>(height)));
    }
}

Vec2 WindowGLView::convertWindowPointToDesign(const Vec2& windowPoint) const {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const Size& frame = getFrameSize();
    // A window 640 wide with a 1280-pixel frame gives 2, so x = 100 becomes 200; a zero window
    // size falls back to 1 instead of dividing by zero.
    const float toPixelsX = windowWidth > 0 ? frame.width / static_cast<float>(windowWidth) : 1.0f;
    const float toPixelsY = windowHeight > 0 ? frame.height / static_cast<float>(windowHeight) : 1.0f;
    return convertFramePointToDesign(Vec2(windowPoint.x * toPixelsX, windowPoint.y * toPixelsY));
}

} // namespace eng
