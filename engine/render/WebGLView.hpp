#pragma once

#include "engine/render/GLView.hpp"

#include <string>

namespace eng {

// A canvas of the web page with a WebGL context (WebGL 2 where the browser has it, WebGL 1
// otherwise) that takes the engine's GLES2 calls. The browser presents the frame when the frame
// callback returns. Its drawing buffer is the canvas's CSS size times the device pixel ratio.
class WebGLView : public GLView {
public:
    // The canvas found by the CSS selector (e.g. "#canvas"), with the design size shown whole.
    // Autoreleased; null (logged) when the page has no such canvas or WebGL does not start.
    static WebGLView* create(const std::string& canvasSelector, const Size& designSize);
    ~WebGLView() override;

    bool isOpenGLReady() const override { return _context != 0; }
    void makeCurrent() override;
    // Nothing to do: the browser presents the drawing buffer after the frame callback.
    void swapBuffers() override {}
    unsigned int getFramebuffer() const override { return 0; }
    // 2 or 1.
    int getWebGLVersion() const { return _version; }

    // Sizes the drawing buffer to the canvas's CSS size times the device pixel ratio, when either
    // changed, and refits the design resolution.
    void handleCanvasResized();
    // A point in CSS pixels from the canvas's top-left corner in design points.
    Vec2 convertCssPointToDesign(const Vec2& cssPoint) const;

protected:
    friend struct AutoreleaseAccess;
    WebGLView() = default;
    bool init(const std::string& canvasSelector, const Size& designSize);

private:
    std::string _canvas;
    int _context = 0;
    int _version = 0;
    double _cssWidth = 0.0;
    double _cssHeight = 0.0;
};

} // namespace eng
