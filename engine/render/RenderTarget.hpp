#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Image;
class Renderer;

// A texture that drawing can go to: owns the framebuffer the texture is attached to, so that the
// nodes drawing offscreen never touch GL themselves.
class RenderTarget {
public:
    // Null (logged) when the texture cannot take drawing.
    static std::unique_ptr<RenderTarget> create(Texture2D* texture);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Texture2D* getTexture() const { return _texture.get(); }
    // The renderer's later drawing goes to the texture, until it pops the target.
    void pushOnto(Renderer* renderer) const;
    // The content read back, as ScreenCapture::readFramebuffer gives it. Autoreleased.
    Image* readPixels(bool topRowFirst) const;
    // The same into the caller's buffer (see ScreenCapture::readFramebuffer).
    bool readPixels(bool topRowFirst, std::vector<std::uint8_t>& pixels) const;

private:
    RenderTarget(Texture2D* texture, unsigned int framebuffer);

    RefPtr<Texture2D> _texture;
    unsigned int _framebuffer;
};

} // namespace eng
