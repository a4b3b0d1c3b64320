#pragma once

#include "engine/render/Image.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class GLView;

// Reads frames back from GL into images.
class ScreenCapture {
public:
    // The view's framebuffer as it stands (call after the frame is drawn, before a windowed view
    // swaps), top row first. Autoreleased; null (logged) without a ready view.
    static Image* captureImage(GLView* view);
    // The same, written as a PNG file at the full path. False (logged) on failure.
    static bool captureToFile(GLView* view, const std::string& fullPath,
                              Image::PngCompression compression = Image::PngCompression::Small);
    // RGBA pixels of a framebuffer's lower-left width x height block; topRowFirst puts the
    // picture's top row first (as PNG files keep it), otherwise rows come bottom-up as GL keeps
    // them. The result holds premultiplied alpha. Autoreleased; null on a bad size.
    static Image* readFramebuffer(unsigned int framebuffer, int width, int height, bool topRowFirst);
    // The same into `pixels`, resized to fit, so that a caller reading often keeps one buffer
    // instead of a new picture each time. False (logged) on a bad size.
    static bool readFramebuffer(unsigned int framebuffer, int width, int height, bool topRowFirst,
                                std::vector<std::uint8_t>& pixels);
};

} // namespace eng
