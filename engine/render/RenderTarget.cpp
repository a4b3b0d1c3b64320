/*
 * Wraps a texture in a framebuffer so that it can be drawn to and read back. create() is the sole
 * way to build one and returns it only if GL reports the framebuffer complete. Drawing is handed
 * to the Renderer and reading to ScreenCapture, both given the texture's pixel size.
 */
#include "engine/render/RenderTarget.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ScreenCapture.hpp"

namespace eng {

std::unique_ptr<RenderTarget> RenderTarget::create(Texture2D* texture) {
    if (!texture) {
        return nullptr;
    }
    // The caller's binding is saved and put back before the status is judged, so success and
    // failure both leave it unchanged.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("RenderTexture: %dx%d framebuffer incomplete (0x%x)", texture->getPixelsWide(),
            texture->getPixelsHigh(), status);
        glDeleteFramebuffers(1, &framebuffer);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(texture, framebuffer));
}

RenderTarget::RenderTarget(Texture2D* texture, unsigned int framebuffer)
    : _texture(texture), _framebuffer(framebuffer) {}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
}

// The renderer stores only the framebuffer's number, so this object must live until the target is
// popped. Pixels size the viewport and points the projection.
void RenderTarget::pushOnto(Renderer* renderer) const {
    renderer->pushRenderTarget(_framebuffer, _texture->getPixelsWide(), _texture->getPixelsHigh(),
                               _texture->getContentSize());
}

// Sees only what GL has been given: quads still pending in the Renderer are missing until it
// flushes, as popping the target does.
Image* RenderTarget::readPixels(bool topRowFirst) const {
    return ScreenCapture::readFramebuffer(_framebuffer, _texture->getPixelsWide(), _texture->getPixelsHigh(),
                                          topRowFirst);
}

bool RenderTarget::readPixels(bool topRowFirst, std::vector<std::uint8_t>& pixels) const {
    return ScreenCapture::readFramebuffer(_framebuffer, _texture->getPixelsWide(), _texture->getPixelsHigh(),
                                          topRowFirst, pixels);
}

} // namespace eng
