/*
 * Builds an EGL display, a GLES2 context without a surface and a framebuffer made of renderbuffers
 * that takes the place of a window. createContext has to succeed before createFramebuffer, whose
 * GL calls need a current context; setFrameSize repeats only the framebuffer step. Wherever the
 * current context changes, GLStateCache is invalidated, since the bindings it remembers belong to
 * the context that was current before.
 */
#include "engine/render/HeadlessGLView.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/TexturePool.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace eng {

namespace {

// The red size alone decides the colour format: 5 stays with RGB565, while 6 or 8 asks for RGBA8.
constexpr int kFullColorBits = 6;

// A null list, which eglQueryString returns on failure, counts as lacking the extension.
bool hasExtension(const char* extensions, const char* name) {
    return extensions && std::strstr(extensions, name) != nullptr;
}

EGLDisplay surfacelessDisplay() {
    // This entry point comes from an EGL extension, so it is looked up at run time; a null result
    // is reported by createContext as a missing display.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        return EGL_NO_DISPLAY;
    }
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

} // namespace

HeadlessGLView* HeadlessGLView::create(const Size& frameSizeInPixels) {
    return create(frameSizeInPixels, Application::getGLContextAttrs());
}

HeadlessGLView* HeadlessGLView::create(const Size& frameSizeInPixels, const GLContextAttrs& attributes) {
    return makeAutoreleased<HeadlessGLView>(frameSizeInPixels, attributes);
}

HeadlessGLView::~HeadlessGLView() {
    // Without a context no GL object was ever made. If only the framebuffer failed, _context is
    // set and the full teardown below runs.
    if (!_context) {
        return;
    }
    // GL deletes act on the current context, which may be another view's at this moment.
    makeCurrent();
    deleteFramebuffer();
    auto display = static_cast<EGLDisplay>(_display);
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The display stays initialised: it is shared by every view of the process.
    eglDestroyContext(display, static_cast<EGLContext>(_context));
    GLStateCache::invalidate();
    TexturePool::getInstance()->forget();
}

void HeadlessGLView::swapBuffers() {
    glFinish();
}

bool HeadlessGLView::init(const Size& frameSizeInPixels, const GLContextAttrs& attributes) {
    _attributes = attributes;
    // createFramebuffer cuts the size to whole pixels, so a side of 0.5 would become 0.
    if (frameSizeInPixels.width < 1.0f || frameSizeInPixels.height < 1.0f) {
        log("HeadlessGLView: frame size %gx%g is empty", frameSizeInPixels.width, frameSizeInPixels.height);
        return false;
    }
    return createContext() && createFramebuffer(frameSizeInPixels);
}

bool HeadlessGLView::createContext() {
    EGLDisplay display = surfacelessDisplay();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        log("HeadlessGLView: no EGL surfaceless display (error 0x%x)", eglGetError());
        return false;
    }
    _display = display;
    // The extension is what allows eglMakeCurrent with EGL_NO_SURFACE; eglBindAPI makes the later
    // eglCreateContext produce a GLES context.
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context") ||
        !eglBindAPI(EGL_OPENGL_ES_API)) {
        log("HeadlessGLView: EGL %d.%d cannot make surfaceless GLES contexts", major, minor);
        return false;
    }
    // The surface type is given as 0 because EGL's default asks for window support, which a
    // surfaceless display need not offer.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configCount);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // When no config matches, configCount stays 0 and the context is requested without a config.
    EGLContext context = eglCreateContext(display, configCount > 0 ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        log("HeadlessGLView: cannot create a GLES2 context (error 0x%x)", eglGetError());
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
        return false;
    }
    // Set only once the context is current, so the failure paths above leave it null.
    _context = context;
    GLStateCache::invalidate();
    return true;
}

bool HeadlessGLView::createFramebuffer(const Size& frameSizeInPixels) {
    const auto width = static_cast<GLsizei>(frameSizeInPixels.width);
    const auto height = static_cast<GLsizei>(frameSizeInPixels.height);
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Core GLES2 has no 8-bit-per-channel renderbuffer format, so RGBA8 needs the extension. Red 8
    // without it falls back to RGB565.
    const bool fullColor = _attributes.red >= kFullColorBits && hasExtension(extensions, "GL_OES_rgb8_rgba8");

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, fullColor ? GL_RGBA8_OES : GL_RGB565, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);

    const bool wantDepth = _attributes.depth > 0;
    const bool wantStencil = _attributes.stencil > 0;
    if (wantDepth) {
        // With the packed format one renderbuffer serves both attachments. Otherwise this buffer
        // holds depth alone, with 24 bits where the extension allows and 16 where it does not.
        const bool packed = wantStencil && hasExtension(extensions, "GL_OES_packed_depth_stencil");
        const bool depth24 = hasExtension(extensions, "GL_OES_depth24");
        glGenRenderbuffers(1, &_depthStencilBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthStencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER,
                              packed ? GL_DEPTH24_STENCIL8_OES
                                     : (depth24 ? GL_DEPTH_COMPONENT24_OES : GL_DEPTH_COMPONENT16),
                              width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencilBuffer);
        if (packed) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      _depthStencilBuffer);
        }
    }
    // Covers the cases the packed buffer did not: stencil without depth, or both wanted without
    // the packed extension. Depth 24 and stencil 8 with the extension skip this; depth 0 and
    // stencil 8 come here.
    if (wantStencil && !(wantDepth && hasExtension(extensions, "GL_OES_packed_depth_stencil"))) {
        glGenRenderbuffers(1, &_stencilBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    }
    // A driver may refuse a combination of attachments, and that shows only here. Cleaning up
    // resets the names to 0, so isOpenGLReady() reports false.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("HeadlessGLView: framebuffer %dx%d incomplete (0x%x)", width, height, status);
        deleteFramebuffer();
        return false;
    }
    // Reports the truncated size that was really allocated: a request for 100.7 gives 100.
    setFrameSizeInPixels(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void HeadlessGLView::deleteFramebuffer() {
    // Names that are 0 were never made; resetting the others to 0 lets this run again without
    // deleting twice.
    for (GLuint* buffer : {&_colorBuffer, &_depthStencilBuffer, &_stencilBuffer}) {
        if (*buffer != 0) {
            glDeleteRenderbuffers(1, buffer);
            *buffer = 0;
        }
    }
    if (_framebuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &_framebuffer);
        _framebuffer = 0;
    }
}

void HeadlessGLView::makeCurrent() {
    // Skipping the switch when the context is already current also keeps the state cache's
    // contents.
    if (_context && eglGetCurrentContext() != static_cast<EGLContext>(_context)) {
        eglMakeCurrent(static_cast<EGLDisplay>(_display), EGL_NO_SURFACE, EGL_NO_SURFACE,
                       static_cast<EGLContext>(_context));
        GLStateCache::invalidate();
    }
}

void HeadlessGLView::setFrameSize(const Size& frameSizeInPixels) {
    if (!_context || frameSizeInPixels.width < 1.0f || frameSizeInPixels.height < 1.0f) {
        return;
    }
    // The old buffers go before the new ones are made, so the last frame's picture is lost.
    // _attributes still holds the original request, so the new framebuffer follows the same format
    // choices.
    makeCurrent();
    deleteFramebuffer();
    createFramebuffer(frameSizeInPixels);
}

} // namespace eng
