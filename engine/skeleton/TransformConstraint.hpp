#pragma once

#include "engine/skeleton/Constraint.hpp"
#include "engine/skeleton/TransformConstraintData.hpp"

namespace eng {

class Bone;

// Moves its bones toward the target bone's rotation, position, scale and shear plus offsets, in
// skeleton space or in the bones' local poses, replacing or adding to the bones' own.
class TransformConstraint : public Constraint {
public:
    explicit TransformConstraint(const TransformConstraintData& data);

    const TransformConstraintData& getData() const { return *_data; }
    const ConstraintData& getConstraintData() const override { return *_data; }
    void apply(Skeleton& skeleton) override;
    void setToSetupPose() override;
    const std::vector<int>& getConstrainedBones() const override { return _data->bones; }

    float mixRotate = 1.0f;
    float mixX = 1.0f;
    float mixY = 1.0f;
    float mixScaleX = 1.0f;
    float mixScaleY = 1.0f;
    float mixShearY = 1.0f;

private:
    void applyWorld(Bone& bone, const Bone& target) const;
    void applyLocal(Bone& bone, const Bone& target) const;

    const TransformConstraintData* _data;
};

} // namespace eng
