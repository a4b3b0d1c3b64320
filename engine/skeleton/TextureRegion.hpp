#pragma once

namespace eng {

class Texture2D;

// A picture inside a texture page as packers record it: its footprint in the page, whether it is
// stored turned, its packed (trimmed) size and the whitespace stripped around it. Sizes in pixels.
struct TextureRegion {
    // Borrowed; retained by whoever made the region (an atlas page, armature data). May be null
    // when the page picture could not be loaded: such regions are not drawn.
    Texture2D* texture = nullptr;
    // Footprint in the page, texture coordinates with v from the stored top row.
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    // Stored turned 90 degrees counter-clockwise.
    bool rotated = false;
    float packedWidth = 0.0f;
    float packedHeight = 0.0f;
    float originalWidth = 0.0f;
    float originalHeight = 0.0f;
    // Pixels stripped on the left and on the bottom.
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    // Texture coordinates of the point (s, t) of the upright packed picture, s from its left edge
    // and t from its top edge, both 0..1 (values outside extrapolate).
    void uvAt(float s, float t, float& u, float& v) const {
        if (rotated) {
            u = u0 + t * (u1 - u0);
            v = v1 - s * (v1 - v0);
        } else {
            u = u0 + s * (u1 - u0);
            v = v0 + t * (v1 - v0);
        }
    }
};

} // namespace eng
