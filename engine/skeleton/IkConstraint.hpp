#pragma once

#include "engine/skeleton/Constraint.hpp"
#include "engine/skeleton/IkConstraintData.hpp"

namespace eng {

class Bone;

// Turns one bone to point at its target, or a parent and child so that the child's tip reaches
// it (the law of cosines; the bend direction picks the joint's side).
class IkConstraint : public Constraint {
public:
    explicit IkConstraint(const IkConstraintData& data);

    const IkConstraintData& getData() const { return *_data; }
    const ConstraintData& getConstraintData() const override { return *_data; }
    void apply(Skeleton& skeleton) override;
    void setToSetupPose() override;
    const std::vector<int>& getConstrainedBones() const override { return _data->bones; }

    float mix = 1.0f;
    float softness = 0.0f;
    int bendDirection = 1;
    bool compress = false;
    bool stretch = false;

private:
    void applyOne(Bone& bone, float targetX, float targetY) const;
    void applyTwo(Bone& parent, Bone& child, float targetX, float targetY) const;

    const IkConstraintData* _data;
};

} // namespace eng
