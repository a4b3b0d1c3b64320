/*
 * Keeps one shared checker frame that stands in for missing pictures. Switching it on just sets a
 * flag; the texture is built at the first request for the frame, and switching it off releases the
 * frame.
 */
#include "engine/render/MissingPicture.hpp"

#include <cstdint>
#include <vector>

namespace eng {

namespace {

bool shown = false;
// Retained while shown; like the caches it is never destroyed at exit, when GL may be gone.
SpriteFrame* checker = nullptr;

SpriteFrame* makeChecker() {
    constexpr int kSide = MissingPicture::kSide;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The parity of the cell's column plus row picks the colour: pixel (8, 0) is in cell
            // (1, 0), sum 1, dark; pixel (8, 8) is in cell (1, 1), sum 2, light.
            const bool light = (x / MissingPicture::kCell + y / MissingPicture::kCell) % 2 == 0;
            const Color4B& c = light ? MissingPicture::kLight : MissingPicture::kDark;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    Texture2D* texture =
        Texture2D::createWithData(pixels.data(), Texture2D::PixelFormat::RGBA8888, kSide, kSide, true);
    if (!texture) {
        return nullptr;
    }
    // Sharp cells at any scale.
    texture->setAliasTexParameters();
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, kSide, kSide));
    // This reference belongs to the checker variable; setShown(false) gives it back.
    frame->retain();
    return frame;
}

} // namespace

void MissingPicture::setShown(bool show) {
    shown = show;
    if (!show && checker) {
        checker->release();
        checker = nullptr;
    }
}

bool MissingPicture::isShown() {
    return shown;
}

SpriteFrame* MissingPicture::frame() {
    // If the texture could not be made, checker stays null and the next call tries again.
    if (shown && !checker) {
        checker = makeChecker();
    }
    return checker;
}

} // namespace eng
