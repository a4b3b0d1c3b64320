#pragma once

#include "engine/render/GLView.hpp"

#include <string>

struct SDL_Window;

namespace eng {

// A resizable SDL2 window with a GLES2 context, for play. The host program owns the event loop:
// it reads SDL's events, calls handleWindowResized() when the window's size changes and converts
// pointer positions with convertWindowPointToDesign().
class WindowGLView : public GLView {
public:
    // A window of rect's size times the zoom (rect's origin is ignored; the window is centred),
    // buffers as Application::getGLContextAttrs() asks. Autoreleased; null (logged) when SDL
    // cannot open the window or its context.
    static WindowGLView* createWithRect(const std::string& title, const Rect& rect,
                                        float frameZoomFactor = 1.0f);
    ~WindowGLView() override;

    bool isOpenGLReady() const override { return _context != nullptr; }
    void makeCurrent() override;
    void swapBuffers() override;
    unsigned int getFramebuffer() const override { return 0; }
    // Borrowed; lives as long as the view.
    SDL_Window* getWindow() const { return _window; }

    // Takes the window's new drawable size as the frame size and refits the design resolution.
    void handleWindowResized();
    // A point in window coordinates (SDL's pointer units, origin top-left, y down) in design points.
    Vec2 convertWindowPointToDesign(const Vec2& windowPoint) const;

protected:
    friend struct AutoreleaseAccess;
    WindowGLView() = default;
    bool init(const std::string& title, const Rect& rect, float frameZoomFactor);

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoStarted = false;
};

} // namespace eng
