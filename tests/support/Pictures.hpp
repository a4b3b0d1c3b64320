#pragma once

#include "engine/base/Color.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/MissingPicture.hpp"
#include "engine/scene/RenderTexture.hpp"

#include <cstdlib>
#include <ostream>

namespace eng {
// Colours in test failure messages as (r, g, b, a).
inline void PrintTo(const Color4B& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace eng

namespace test {

// Draws the node (its parent's origin at the picture's lower-left corner) into a fresh render
// texture cleared to `background`; the picture, top row first. Autoreleased.
inline eng::Image* renderNode(eng::Node* node, int width, int height,
                              const eng::Color4F& background = eng::Color4F(0, 0, 0, 0)) {
    eng::RenderTexture* target = eng::RenderTexture::create(width, height);
    target->beginWithClear(background.r, background.g, background.b, background.a);
    target->drawNode(node);
    target->end();
    return target->newImage(true);
}

// The picture's pixel at point (x, y) counted from its lower-left corner.
inline eng::Color4B pixelAt(const eng::Image* picture, int x, int y) {
    return picture->getPixel(x, picture->getHeight() - 1 - y);
}

// Shows the missing-picture checker for as long as it lives.
class ShowMissingPictures {
public:
    ShowMissingPictures() { eng::MissingPicture::setShown(true); }
    ~ShowMissingPictures() { eng::MissingPicture::setShown(false); }
    ShowMissingPictures(const ShowMissingPictures&) = delete;
    ShowMissingPictures& operator=(const ShowMissingPictures&) = delete;
};

// Every channel within the tolerance.
inline bool nearColor(const eng::Color4B& a, const eng::Color4B& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

} // namespace test
