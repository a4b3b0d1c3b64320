/*
 * Copies a framebuffer's pixels out of GL and can turn them into an image or a PNG file.
 * captureToFile() builds on captureImage(), which picks the view's framebuffer and size; both
 * readFramebuffer() forms end in the one that fills a caller's vector. That one checks the size,
 * reads the block and flips it if asked.
 */
#include "engine/render/ScreenCapture.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/GLView.hpp"
#include "engine/render/Image.hpp"

#include <cstring>
#include <vector>

namespace eng {

namespace {

// Swaps rows from the outside inwards through one spare row. With 5 rows it swaps 0 with 4 and 1
// with 3, and row 2 stays; with one row nothing moves.
void flipRows(std::vector<std::uint8_t>& pixels, std::size_t rowBytes, int rows) {
    std::vector<std::uint8_t> row(rowBytes);
    for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* upper = &pixels[static_cast<std::size_t>(top) * rowBytes];
        std::uint8_t* lower = &pixels[static_cast<std::size_t>(bottom) * rowBytes];
        std::memcpy(row.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, row.data(), rowBytes);
    }
}

} // namespace

bool ScreenCapture::readFramebuffer(GLuint framebuffer, int width, int height, bool topRowFirst,
                                    std::vector<std::uint8_t>& pixels) {
    // Checked before the resize, so a refused size leaves the caller's buffer as it was.
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        log("ScreenCapture: cannot read a %dx%d block", width, height);
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    pixels.resize(rowBytes * static_cast<std::size_t>(height));
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Rows must be packed without padding to match rowBytes. At width 3 a row is 12 bytes, but an
    // alignment of 8 left set elsewhere would space rows 16 apart and overrun the buffer. The
    // setting stays at 1 afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (topRowFirst) {
        flipRows(pixels, rowBytes, height);
    }
    return true;
}

Image* ScreenCapture::readFramebuffer(GLuint framebuffer, int width, int height, bool topRowFirst) {
    std::vector<std::uint8_t> pixels;
    if (!readFramebuffer(framebuffer, width, height, topRowFirst, pixels)) {
        return nullptr;
    }
    return Image::createWithPixels(std::move(pixels), width, height, Image::Format::RGBA8, true);
}

Image* ScreenCapture::captureImage(GLView* view) {
    if (!view || !view->isOpenGLReady()) {
        log("ScreenCapture: no ready view to capture");
        return nullptr;
    }
    const Size frame = view->getFrameSize();
    return readFramebuffer(view->getFramebuffer(), static_cast<int>(frame.width),
                           static_cast<int>(frame.height), true);
}

bool ScreenCapture::captureToFile(GLView* view, const std::string& fullPath,
                                  Image::PngCompression compression) {
    const Image* image = captureImage(view);
    // A failed capture gives null, which skips the save and returns false.
    return image && image->saveToFile(fullPath, true, compression);
}

} // namespace eng
