#pragma once

#include <string>

namespace eng {
class SpriteFrame;
}

// Small helpers of the game's pictures.
class Utils {
public:
    static constexpr const char* kFallbackFrameName = "chuangketie_bg_01.png";

    // The loaded sprite frame of that name, else the fallback frame, else null. Borrowed from the
    // frame cache; loads nothing.
    static eng::SpriteFrame* getSpriteFrame(const std::string& name);
};
