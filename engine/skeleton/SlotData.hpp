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
    // The setup attachment's key; empty for none.
    std::string attachmentName;
    SlotBlendMode blendMode = SlotBlendMode::Normal;
};

} // namespace eng
