/*
 * Places a picture's four corners in bone space and pairs them with texture coordinates. setRegion
 * does this work once and caches it; computeWorldVertices then only runs the cached corners
 * through the bone's transform. A change to the position, rotation, scale or size therefore shows
 * only after setRegion is called again.
 */
#include "engine/skeleton/RegionAttachment.hpp"

#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/SkeletonMath.hpp"

#include <cmath>

namespace eng {

namespace {
// Upright corners in quad order (bottom-left, bottom-right, top-left, top-right): s rightwards,
// t downwards over the packed picture.
constexpr float kCornerS[RegionAttachment::kCorners] = {0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kCornerT[RegionAttachment::kCorners] = {1.0f, 1.0f, 0.0f, 0.0f};
} // namespace

void RegionAttachment::setRegion(const TextureRegion* region) {
    _hasRegion = region != nullptr;
    _region = region ? *region : TextureRegion();
    // Without a region the picture is taken as untrimmed, so the outline still matches the file.
    const float originalWidth = region && region->originalWidth > 0.0f ? region->originalWidth : width;
    const float originalHeight = region && region->originalHeight > 0.0f ? region->originalHeight : height;
    const float packedWidth = region ? region->packedWidth : width;
    const float packedHeight = region ? region->packedHeight : height;
    const float offsetX = region ? region->offsetX : 0.0f;
    const float offsetY = region ? region->offsetY : 0.0f;

    // Bone-space length of one unit of the region's original size, scale included; an empty size
    // gives 0 instead of a division by zero.
    const float kx = originalWidth > 0.0f ? width / originalWidth * scaleX : 0.0f;
    const float ky = originalHeight > 0.0f ? height / originalHeight * scaleY : 0.0f;
    // Starts at the untrimmed picture's edge, with its centre at 0, and moves in by the trimmed
    // margin. Width 100, original width 200, offsetX 20, packed width 120 and scale 1 give kx 0.5,
    // left -40 and right 20.
    const float left = -width * scaleX * 0.5f + offsetX * kx;
    const float bottom = -height * scaleY * 0.5f + offsetY * ky;
    const float right = left + packedWidth * kx;
    const float top = bottom + packedHeight * ky;
    const float cornerX[kCorners] = {left, right, left, right};
    const float cornerY[kCorners] = {bottom, bottom, top, top};

    const float c = std::cos(rotation * kDegreesToRadians);
    const float s = std::sin(rotation * kDegreesToRadians);
    for (int i = 0; i < kCorners; ++i) {
        // Turns the corner about the untrimmed picture's centre, then moves it to x, y; the scale
        // is already in the corners, so it acts before the turn.
        _offsets[i * 2] = cornerX[i] * c - cornerY[i] * s + x;
        _offsets[i * 2 + 1] = cornerX[i] * s + cornerY[i] * c + y;
        _region.uvAt(kCornerS[i], kCornerT[i], _uvs[i * 2], _uvs[i * 2 + 1]);
    }
}

// out must have room for kCorners * 2 floats.
void RegionAttachment::computeWorldVertices(const Bone& bone, float* out) const {
    for (int i = 0; i < kCorners; ++i) {
        const Vec2 p = bone.localToWorld(_offsets[i * 2], _offsets[i * 2 + 1]);
        out[i * 2] = p.x;
        out[i * 2 + 1] = p.y;
    }
}

} // namespace eng
