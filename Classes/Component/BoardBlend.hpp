#pragma once

#include "engine/render/BlendFunc.hpp"

// The drawing board's blend functions.
namespace board_blend {

using eng::BlendFactor;

// Over what is drawn, premultiplied.
inline const eng::BlendFunc kPaint{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
// Takes the source's coverage away from what is drawn.
inline const eng::BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
// Multiplies what is drawn by the source's alpha.
inline const eng::BlendFunc kFade{BlendFactor::Zero, BlendFactor::SrcAlpha};
// Keeps what is drawn under the source's transparent parts.
inline const eng::BlendFunc kReplace{BlendFactor::One, BlendFactor::SrcAlpha};

} // namespace board_blend
