#pragma once

#include "engine/base/Color.hpp"

#include <cstdint>

namespace eng {

// One vertex as the renderer uploads it: world position in points, colour (premultiplied by
// alpha for the default blend), texture coordinates.
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    Color4B color;
    float u = 0.0f;
    float v = 0.0f;
};

static_assert(sizeof(Vertex) == 20, "the renderer's vertex layout is packed");

// The vertex colour that tints a texture by a node's colour and opacity: premultiplied by the
// opacity for premultiplied textures, straight otherwise.
inline Color4B vertexColor(const Color3B& color, std::uint8_t opacity, bool premultiplied) {
    if (!premultiplied) {
        return Color4B(color, opacity);
    }
    return Color4B(static_cast<std::uint8_t>(color.r * opacity / 255),
                   static_cast<std::uint8_t>(color.g * opacity / 255),
                   static_cast<std::uint8_t>(color.b * opacity / 255), opacity);
}

} // namespace eng
