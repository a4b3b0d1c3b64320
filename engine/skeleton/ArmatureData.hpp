#pragma once

#include "engine/base/Rect.hpp"
#include "engine/skeleton/SkeletonData.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// One movement of an armature: the skeleton animation it plays and whether it loops by default.
struct MovementData {
    std::string name;
    bool loop = false;
};

// An armature as the data store keeps it: a skeleton, its movements in index order and the box
// its setup pose covers (in skeleton space; the armature's content size).
struct ArmatureData {
    std::string name;
    // Full path of the file it came from.
    std::string file;
    std::shared_ptr<const SkeletonData> skeleton;
    std::vector<MovementData> movements;
    Rect bounds;

    // -1 when there is none of that name.
    int findMovement(const std::string& movementName) const;
};

} // namespace eng
