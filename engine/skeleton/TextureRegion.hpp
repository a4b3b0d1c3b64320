#pragma once

namespace eng {

class Texture2D;

// A picture inside a texture page: where its upright corners sit in the page (any turn the packer
// stored it with), its packed (trimmed) size and the whitespace stripped around it. Sizes in
// pixels; texture coordinates with v from the stored top row.
struct TextureRegion {
    // Borrowed; kept alive by the skeleton data the region is drawn for. May be null when the
    // page picture could not be loaded: such regions are not drawn.
    Texture2D* texture = nullptr;
    // Texture coordinates of the upright top-left corner, and the steps to the top-right and
    // bottom-left corners.
    float originU = 0.0f;
    float originV = 0.0f;
    float acrossU = 0.0f;
    float acrossV = 0.0f;
    float downU = 0.0f;
    float downV = 0.0f;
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
        u = originU + s * acrossU + t * downU;
        v = originV + s * acrossV + t * downV;
    }
};

} // namespace eng
