#pragma once

#include "engine/skeleton/ConstraintData.hpp"

#include <vector>

namespace eng {

class Skeleton;

// A constraint of a live skeleton. The skeleton applies its active constraints in their order
// after the bones' world transforms are computed, and recomputes the descendants of the bones a
// constraint moved.
class Constraint {
public:
    virtual ~Constraint() = default;

    virtual const ConstraintData& getConstraintData() const = 0;
    // Moves the constrained bones' world transforms.
    virtual void apply(Skeleton& skeleton) = 0;
    // The values timelines animate, back to the data's.
    virtual void setToSetupPose() = 0;
    // Indices of the bones whose world transforms apply() sets.
    virtual const std::vector<int>& getConstrainedBones() const = 0;

    // Inactive constraints are skipped (skins switch the ones they list).
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }

private:
    bool _active = true;
};

} // namespace eng
