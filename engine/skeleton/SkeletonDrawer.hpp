#pragma once

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/GLProgramState.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/skeleton/SkeletonClipping.hpp"
#include "engine/skeleton/SlotData.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class Renderer;
class Skeleton;
class Slot;
class Texture2D;

// Submits a posed skeleton's region and mesh attachments to the sprite batcher, slot by slot in
// draw order, with colour = tint * skeleton * slot * attachment, each slot's blend mode, its dark
// colour when it has two-colour tint, and clipped by the clipping attachment in effect. Keeps its
// scratch buffers between frames so drawing does not allocate.
class SkeletonDrawer {
public:
    // The GL factors of a blend mode for textures with or without premultiplied alpha.
    static BlendFunc blendFuncFor(SlotBlendMode mode, bool premultipliedAlpha);

    // World transforms must be current. `skeletonToWorld` maps skeleton space to world points.
    void draw(Renderer& renderer, const Skeleton& skeleton, const AffineTransform& skeletonToWorld,
              const Color4F& tint);

private:
    // A slot's picture as triangles in skeleton space, ready to submit.
    struct Piece {
        Texture2D* texture = nullptr;
        Color4F color;
        const float* uvs = nullptr;
        const std::uint16_t* triangles = nullptr;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        bool quad = false;
    };

    bool buildPiece(const Skeleton& skeleton, const Slot& slot, const Color4F& slotColor, Piece& piece);
    void submit(Renderer& renderer, const Slot& slot, const Piece& piece, const AffineTransform& skeletonToWorld);
    // A program state carrying the slot's dark colour; null when the program is not available.
    GLProgramState* darkTintState(const Slot& slot, const Color4F& color, bool premultiplied);

    struct DarkTintState {
        RefPtr<GLProgramState> state;
        float dark[4] = {};
    };

    std::vector<float> _positions;
    std::vector<Vertex> _vertices;
    SkeletonClipping _clipping;
    std::vector<DarkTintState> _darkTintStates;
};

} // namespace eng
