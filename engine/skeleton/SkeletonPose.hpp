#pragma once

#include "engine/base/Color.hpp"

#include <vector>

namespace eng {

class Attachment;
class Skeleton;
class Slot;

// A copy of everything animations set on a skeleton: local bone poses, slot colours, attachments,
// sequence frames and deforms, the draw order and the constraints' animated values. Crossfades and partial
// entries blend the skeleton toward or from such copies. Buffers are kept between uses, so
// capturing the same skeleton again does not allocate.
class SkeletonPose {
public:
    void capture(const Skeleton& skeleton);
    void restore(Skeleton& skeleton) const;
    // The skeleton becomes `from` + (skeleton - `from`) * weight. Attachments, draw order and the
    // constraints' switches are taken from the skeleton when the weight reaches
    // `discreteThreshold`, else from `from`.
    static void mixToward(Skeleton& skeleton, const SkeletonPose& from, float weight,
                          float discreteThreshold);
    // The skeleton, posed from `setup`, becomes `base` + (skeleton - `setup`) * alpha; scales
    // multiply instead of adding.
    static void addOnto(Skeleton& skeleton, const SkeletonPose& base, const SkeletonPose& setup, float alpha);

private:
    static void mixAllButBones(Skeleton& skeleton, const SkeletonPose& from, float weight,
                               float discreteThreshold);

    struct BonePose {
        float x, y, rotation, scaleX, scaleY, shearX, shearY;
    };
    struct SlotPose {
        Color4F color;
        Color4F darkColor;
        const Attachment* attachment;
        int sequenceIndex;
        std::vector<float> deform;
    };

    std::vector<BonePose> _bones;
    std::vector<SlotPose> _slots;
    std::vector<Slot*> _drawOrder;
    // Every constraint's animated numbers in a row (IK, transform, path, physics, in data order),
    // and the IK switches (bend, compress, stretch per constraint).
    std::vector<float> _constraintValues;
    std::vector<int> _ikSwitches;
};

} // namespace eng
