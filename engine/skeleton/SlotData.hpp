#pragma once

#include "engine/base/Color.hpp"

#include <string>

namespace eng {

// How a slot's picture is composited over what is drawn before it.
enum class SlotBlendMode { Normal, Additive, Multiply, Screen };

// A slot's setup state: the bone it follows, its tint and the attachment it shows.
struct SlotData {
    std::string name;
    int index = 0;
    int boneIndex = 0;
    Color4F color;
    // Two-colour tint: what the picture's black turns into (rgb; alpha unused). Off when false.
    bool hasDarkColor = false;
    Color4F darkColor = Color4F(0.0f, 0.0f, 0.0f, 1.0f);
    // The setup attachment's key; empty for none.
    std::string attachmentName;
    SlotBlendMode blendMode = SlotBlendMode::Normal;
};

} // namespace eng
