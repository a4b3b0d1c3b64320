#pragma once

#include "engine/base/Color.hpp"
#include "engine/render/SpriteFrame.hpp"

namespace eng {

// What is drawn where a picture file or a sprite frame was asked for and not found: a magenta and
// black checker, so that a screenshot shows what is missing. The host shows it in headless runs
// and debug builds; while it is hidden (release windows, and tests unless they ask) the callers
// draw nothing, as they always did.
class MissingPicture {
public:
    static void setShown(bool shown);
    static bool isShown();
    // The checker while shown, else null. Borrowed; it lives until it is hidden again.
    static SpriteFrame* frame();

    static constexpr int kSide = 64;
    static constexpr int kCell = 8;
    static constexpr Color4B kLight{255, 0, 255, 255};
    static constexpr Color4B kDark{0, 0, 0, 255};
};

} // namespace eng
