#pragma once

#include "engine/base/Color.hpp"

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

} // namespace eng
