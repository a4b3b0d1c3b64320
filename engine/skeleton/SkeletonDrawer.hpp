#pragma once

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Color.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/skeleton/SlotData.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class Renderer;
class Skeleton;

// Submits a posed skeleton's region and mesh attachments to the sprite batcher, slot by slot in
// draw order, with colour = tint * skeleton * slot * attachment and each slot's blend mode.
// Keeps its scratch buffers between frames so drawing does not allocate.
class SkeletonDrawer {
public:
    // The GL factors of a blend mode for textures with or without premultiplied alpha.
    static BlendFunc blendFuncFor(SlotBlendMode mode, bool premultipliedAlpha);

    // World transforms must be current. `skeletonToWorld` maps skeleton space to world points.
    void draw(Renderer& renderer, const Skeleton& skeleton, const AffineTransform& skeletonToWorld,
              const Color4F& tint);

private:
    std::vector<float> _positions;
    std::vector<Vertex> _vertices;
};

} // namespace eng
