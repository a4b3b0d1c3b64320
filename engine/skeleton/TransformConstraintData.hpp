#pragma once

#include "engine/skeleton/ConstraintData.hpp"

#include <vector>

namespace eng {

// Moves bones toward a target bone's transform plus an offset, each part with its own mix.
struct TransformConstraintData : ConstraintData {
    std::vector<int> bones;
    int targetIndex = 0;
    // Local: in the bones' parent space (local poses); else in skeleton space.
    bool local = false;
    // Relative: adds the target's transform to the bone's own instead of replacing it.
    bool relative = false;
    float offsetRotation = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float offsetScaleX = 0.0f;
    float offsetScaleY = 0.0f;
    float offsetShearY = 0.0f;
    float mixRotate = 1.0f;
    float mixX = 1.0f;
    float mixY = 1.0f;
    float mixScaleX = 1.0f;
    float mixScaleY = 1.0f;
    float mixShearY = 1.0f;
};

} // namespace eng
