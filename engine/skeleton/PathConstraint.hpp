#pragma once

#include "engine/skeleton/Constraint.hpp"
#include "engine/skeleton/PathConstraintData.hpp"

#include <vector>

namespace eng {

class PathAttachment;

// Places its bones one after another along the path attachment its target slot shows: the
// first at `position`, each next one `spacing` further, turned along the path or toward the next.
class PathConstraint : public Constraint {
public:
    explicit PathConstraint(const PathConstraintData& data);

    const PathConstraintData& getData() const { return *_data; }
    const ConstraintData& getConstraintData() const override { return *_data; }
    void apply(Skeleton& skeleton) override;
    void setToSetupPose() override;
    const std::vector<int>& getConstrainedBones() const override { return _data->bones; }

    float position = 0.0f;
    float spacing = 0.0f;
    float mixRotate = 1.0f;
    float mixX = 1.0f;
    float mixY = 1.0f;

private:
    struct PathPoint {
        float x, y, degrees;
    };

    // Fills the world vertices and the arc lengths sampled along each curve; false for a path
    // without a whole curve.
    bool measure(const Skeleton& skeleton, const PathAttachment& path, int slotIndex);
    // Where on the path, `distance` along it, and the direction there.
    PathPoint pointAt(float distance) const;
    PathPoint pointOnCurve(std::size_t curve, float t) const;
    float totalLength() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    void computeSpaces(const Skeleton& skeleton);

    const PathConstraintData* _data;
    // Buffers kept between frames so that applying does not allocate.
    std::vector<float> _world;
    std::vector<float> _lengths;
    std::vector<float> _spaces;
    std::size_t _pointCount = 0;
    std::size_t _curveCount = 0;
    bool _closed = false;
    bool _constantSpeed = true;
};

} // namespace eng
