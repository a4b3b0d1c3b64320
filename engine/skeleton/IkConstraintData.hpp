#pragma once

#include "engine/skeleton/ConstraintData.hpp"

#include <vector>

namespace eng {

// Turns one bone, or a parent and its child, so that the chain's tip points at (one bone) or
// reaches (two bones) a target bone.
struct IkConstraintData : ConstraintData {
    // One bone, or a parent followed by its child.
    std::vector<int> bones;
    int targetIndex = 0;
    // 0 leaves the animated rotation, 1 is fully constrained.
    float mix = 1.0f;
    // Two bones: the distance short of full reach over which the chain slows down (points).
    float softness = 0.0f;
    // +1 or -1: the side the joint bends to.
    int bendDirection = 1;
    // One bone: shrinks it when the target is nearer than its length.
    bool compress = false;
    // Grows the bone (one) or the parent (two) when the target is out of reach.
    bool stretch = false;
    // Compress and stretch scale both axes.
    bool uniform = false;
};

} // namespace eng
