#pragma once

#include "engine/render/BlendFunc.hpp"

namespace eng {

class GLProgramState;
class Texture2D;

// What consecutive submissions must share to be drawn in one call. A null texture draws plain
// vertex colour. Both pointers are borrowed; the renderer retains them until it flushes.
struct Material {
    Texture2D* texture = nullptr;
    GLProgramState* programState = nullptr;
    BlendFunc blend;

    bool operator==(const Material& o) const {
        return texture == o.texture && programState == o.programState && blend == o.blend;
    }
    bool operator!=(const Material& o) const { return !(*this == o); }
};

} // namespace eng
