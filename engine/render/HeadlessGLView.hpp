#pragma once

#include "engine/platform/Application.hpp"
#include "engine/render/GLView.hpp"

namespace eng {

// A view without a window: an EGL surfaceless GLES2 context on Mesa whose "window" is an
// offscreen framebuffer of the frame size. Headless runs, tests and benchmarks draw here.
class HeadlessGLView : public GLView {
public:
    // Buffers as Application::getGLContextAttrs() asks. Autoreleased; null (logged) when EGL or
    // the framebuffer cannot be set up.
    static HeadlessGLView* create(const Size& frameSizeInPixels);
    // Colour bits above 5 per channel give RGBA8 (RGB565 otherwise); depth 0 / stencil 0 leave
    // those buffers out. Autoreleased; null (logged) on failure.
    static HeadlessGLView* create(const Size& frameSizeInPixels, const GLContextAttrs& attributes);
    ~HeadlessGLView() override;

    bool isOpenGLReady() const override { return _context != nullptr && _framebuffer != 0; }
    void makeCurrent() override;
    // Nothing to present, but the frame is finished: the software GL otherwise keeps every
    // queued frame's work and grows without bound. The frame stays in the framebuffer.
    void swapBuffers() override;
    unsigned int getFramebuffer() const override { return _framebuffer; }
    // Rebuilds the framebuffer at the new size in pixels and refits the design resolution.
    void setFrameSize(const Size& frameSizeInPixels);

protected:
    friend struct AutoreleaseAccess;
    HeadlessGLView() = default;
    bool init(const Size& frameSizeInPixels, const GLContextAttrs& attributes);

private:
    bool createContext();
    bool createFramebuffer(const Size& frameSizeInPixels);
    void deleteFramebuffer();

    void* _display = nullptr;
    void* _context = nullptr;
    GLContextAttrs _attributes;
    unsigned int _framebuffer = 0;
    unsigned int _colorBuffer = 0;
    unsigned int _depthStencilBuffer = 0;
    unsigned int _stencilBuffer = 0;
};

} // namespace eng
