#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class ClippingAttachment;
class Skeleton;
class Slot;

// Clips textured triangles to a clipping attachment's polygon on the CPU. The polygon is split
// into convex pieces (itself when convex, else its ear-clipped triangles) and each triangle is cut
// against each piece. Buffers are kept between frames so clipping does not allocate once warm.
class SkeletonClipping {
public:
    // Starts clipping with the attachment shown by the slot, unless clipping is already on.
    void clipStart(const Skeleton& skeleton, const Slot& slot, const ClippingAttachment& clip);
    // Ends clipping after the clip's end slot has been drawn (or always, with no slot).
    void clipEnd(const Slot* slot = nullptr);
    bool isClipping() const { return _endSlotIndex != kNotClipping; }

    // Cuts the triangles (x, y positions and u, v per vertex; 16-bit indices) to the polygon.
    // Results stay valid until the next call.
    void clipTriangles(const float* positions, const float* uvs, const std::uint16_t* triangles,
                       std::size_t indexCount);
    // x, y per vertex, then u, v per vertex, then indices into them.
    const std::vector<float>& getClippedPositions() const { return _clippedPositions; }
    const std::vector<float>& getClippedUVs() const { return _clippedUVs; }
    const std::vector<std::uint16_t>& getClippedTriangles() const { return _clippedTriangles; }

    // Ear-clips a simple polygon (x, y pairs, any winding) into triangles, as indices of its
    // points, appended to `out`; `scratch` is working space.
    static void triangulate(const std::vector<float>& polygon, std::vector<int>& scratch,
                            std::vector<std::uint16_t>& out);

private:
    static constexpr int kNotClipping = -2;

    void buildPieces();
    void clipOneTriangle(const float* corners, const float* cornerUVs);

    int _endSlotIndex = kNotClipping;
    // The polygon in skeleton space, counter-clockwise.
    std::vector<float> _polygon;
    std::vector<int> _scratch;
    std::vector<std::uint16_t> _polygonTriangles;
    // Convex pieces: x, y pairs of each, one after another; _pieceEnds[i] is where piece i ends.
    std::vector<float> _pieces;
    std::vector<std::size_t> _pieceEnds;
    // Each piece's bounding box (min x, min y, max x, max y), to pass over triangles far from it.
    std::vector<float> _pieceBounds;
    std::vector<float> _cut;
    std::vector<float> _cutNext;
    std::vector<float> _clippedPositions;
    std::vector<float> _clippedUVs;
    std::vector<std::uint16_t> _clippedTriangles;
};

} // namespace eng
