#pragma once

#include "engine/skeleton/ConstraintData.hpp"

#include <vector>

namespace eng {

// Where the first bone sits on the path: a length along it, or a share (0..1) of its length.
enum class PathPositionMode { Fixed, Percent };
// The gap between bones: their own length plus `spacing`, a fixed length, a share of the path,
// or the path shared out in proportion to the bones' lengths.
enum class PathSpacingMode { Length, Fixed, Percent, Proportional };
// Tangent: each bone turns along the path where it sits; chain: toward the next bone's place;
// chain scale: also scaled to reach it.
enum class PathRotateMode { Tangent, Chain, ChainScale };

// Places bones along the path attachment a slot shows.
struct PathConstraintData : ConstraintData {
    std::vector<int> bones;
    int targetSlotIndex = 0;
    PathPositionMode positionMode = PathPositionMode::Percent;
    PathSpacingMode spacingMode = PathSpacingMode::Length;
    PathRotateMode rotateMode = PathRotateMode::Tangent;
    float offsetRotation = 0.0f;
    float position = 0.0f;
    float spacing = 0.0f;
    float mixRotate = 1.0f;
    float mixX = 1.0f;
    float mixY = 1.0f;
};

} // namespace eng
