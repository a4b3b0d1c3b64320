/*
 * Copies a skeleton's animated state into flat buffers, writes it back, and blends two states in
 * place. In both blends the skeleton holds the newer pose on entry and the result on return, so
 * each value is read before it is overwritten. Bones are blended by the public functions
 * themselves, and everything else goes through mixAllButBones. A pose has to be captured before it
 * is used, from a skeleton with the same bones, slots and constraints, because entries are matched
 * by index without size checks.
 */
#include "engine/skeleton/SkeletonPose.hpp"

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonMath.hpp"

#include <algorithm>

namespace eng {

namespace {
// Weight 0 gives `from` and weight 1 gives `to`; the weight is not clamped, so values outside that
// range extrapolate.
float lerp(float from, float to, float weight) {
    return from + (to - from) * weight;
}

float lerpDegrees(float from, float to, float weight) {
    return from + wrapDegrees(to - from) * weight;
}

// Calls visit on each animated number of every constraint, in a fixed order; a const skeleton
// gives const numbers.
template <typename SkeletonType, typename Visit>
void forEachConstraintValue(SkeletonType& skeleton, Visit visit) {
    for (auto& ik : skeleton.getIkConstraints()) {
        visit(ik.mix);
        visit(ik.softness);
    }
    for (auto& t : skeleton.getTransformConstraints()) {
        for (auto* value : {&t.mixRotate, &t.mixX, &t.mixY, &t.mixScaleX, &t.mixScaleY, &t.mixShearY}) {
            visit(*value);
        }
    }
    for (auto& p : skeleton.getPathConstraints()) {
        for (auto* value : {&p.position, &p.spacing, &p.mixRotate, &p.mixX, &p.mixY}) {
            visit(*value);
        }
    }
    for (auto& p : skeleton.getPhysicsConstraints()) {
        for (auto* value :
             {&p.inertia, &p.strength, &p.damping, &p.massInverse, &p.wind, &p.gravity, &p.mix}) {
            visit(*value);
        }
    }
}
} // namespace

// Resizing keeps the existing slot entries, and assign and clear keep their capacity, which is
// what lets the buffers be reused.
void SkeletonPose::capture(const Skeleton& skeleton) {
    const std::vector<Bone>& bones = skeleton.getBones();
    _bones.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        _bones[i] = {bone.getX(),      bone.getY(),      bone.getRotation(), bone.getScaleX(),
                     bone.getScaleY(), bone.getShearX(), bone.getShearY()};
    }
    const std::vector<Slot>& slots = skeleton.getSlots();
    _slots.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        _slots[i].color = slots[i].getColor();
        _slots[i].darkColor = slots[i].getDarkColor();
        _slots[i].attachment = slots[i].getAttachment();
        _slots[i].sequenceIndex = slots[i].getSequenceIndex();
        _slots[i].deform.assign(slots[i].getDeform().begin(), slots[i].getDeform().end());
    }
    // These are pointers to slots, not indices, so the pose belongs to the skeleton it was
    // captured from and must not outlive its slots.
    _drawOrder.assign(skeleton.getDrawOrder().begin(), skeleton.getDrawOrder().end());
    _constraintValues.clear();
    forEachConstraintValue(skeleton, [this](float value) { _constraintValues.push_back(value); });
    _ikSwitches.clear();
    for (const IkConstraint& ik : skeleton.getIkConstraints()) {
        _ikSwitches.push_back(ik.bendDirection);
        _ikSwitches.push_back(ik.compress ? 1 : 0);
        _ikSwitches.push_back(ik.stretch ? 1 : 0);
    }
}

void SkeletonPose::restore(Skeleton& skeleton) const {
    std::vector<Bone>& bones = skeleton.getBones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& pose = _bones[i];
        Bone& bone = bones[i];
        bone.setX(pose.x);
        bone.setY(pose.y);
        bone.setRotation(pose.rotation);
        bone.setScaleX(pose.scaleX);
        bone.setScaleY(pose.scaleY);
        bone.setShearX(pose.shearX);
        bone.setShearY(pose.shearY);
    }
    std::vector<Slot>& slots = skeleton.getSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i].setColor(_slots[i].color);
        slots[i].setDarkColor(_slots[i].darkColor);
        slots[i].setAttachment(_slots[i].attachment);
        slots[i].setSequenceIndex(_slots[i].sequenceIndex);
        slots[i].getDeform().assign(_slots[i].deform.begin(), _slots[i].deform.end());
    }
    // Overwrites the existing entries without resizing, so the skeleton's draw order must already
    // be at least as long as the captured one.
    std::copy(_drawOrder.begin(), _drawOrder.end(), skeleton.getDrawOrder().begin());
    std::size_t next = 0;
    forEachConstraintValue(skeleton, [&](float& value) { value = _constraintValues[next++]; });
    std::vector<IkConstraint>& iks = skeleton.getIkConstraints();
    for (std::size_t i = 0; i < iks.size(); ++i) {
        // Three entries per constraint, in the order capture pushed them: constraint 2 reads
        // entries 6, 7 and 8.
        iks[i].bendDirection = _ikSwitches[i * 3];
        iks[i].compress = _ikSwitches[i * 3 + 1] != 0;
        iks[i].stretch = _ikSwitches[i * 3 + 2] != 0;
    }
}

void SkeletonPose::mixToward(Skeleton& skeleton, const SkeletonPose& from, float weight,
                             float discreteThreshold) {
    std::vector<Bone>& bones = skeleton.getBones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& pose = from._bones[i];
        Bone& bone = bones[i];
        bone.setX(lerp(pose.x, bone.getX(), weight));
        bone.setY(lerp(pose.y, bone.getY(), weight));
        // Rotation and both shears are angles and take the short way; positions and scales blend
        // linearly, so x going from 10 to 20 at weight 0.25 gives 12.5.
        bone.setRotation(lerpDegrees(pose.rotation, bone.getRotation(), weight));
        bone.setScaleX(lerp(pose.scaleX, bone.getScaleX(), weight));
        bone.setScaleY(lerp(pose.scaleY, bone.getScaleY(), weight));
        bone.setShearX(lerpDegrees(pose.shearX, bone.getShearX(), weight));
        bone.setShearY(lerpDegrees(pose.shearY, bone.getShearY(), weight));
    }
    mixAllButBones(skeleton, from, weight, discreteThreshold);
}

void SkeletonPose::mixAllButBones(Skeleton& skeleton, const SkeletonPose& from, float weight,
                                  float discreteThreshold) {
    // With a threshold of 0.5, weight 0.5 already keeps the skeleton's own discrete values and
    // 0.49 takes those of `from`. A threshold of 0 keeps the skeleton's at every weight from 0 up.
    const bool discreteFromTarget = weight >= discreteThreshold;
    std::vector<Slot>& slots = skeleton.getSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& pose = from._slots[i];
        Slot& slot = slots[i];
        const Color4F to = slot.getColor();
        slot.setColor({lerp(pose.color.r, to.r, weight), lerp(pose.color.g, to.g, weight),
                       lerp(pose.color.b, to.b, weight), lerp(pose.color.a, to.a, weight)});
        const Color4F darkTo = slot.getDarkColor();
        // Only the dark colour's red, green and blue are blended; its alpha stays as the skeleton
        // has it.
        slot.setDarkColor({lerp(pose.darkColor.r, darkTo.r, weight), lerp(pose.darkColor.g, darkTo.g, weight),
                           lerp(pose.darkColor.b, darkTo.b, weight), darkTo.a});
        if (!discreteFromTarget) {
            slot.setAttachment(pose.attachment);
            slot.setSequenceIndex(pose.sequenceIndex);
        }
        std::vector<float>& deform = slot.getDeform();
        // Tested after the attachment has been set above. When `from` supplies the attachment and
        // the skeleton has no deform, there is nothing to blend with, so the captured deform is
        // taken whole, at full strength. Otherwise deforms blend number by number if their sizes
        // match, and a skeleton deform of another size is left alone.
        if (!discreteFromTarget && slot.getAttachment() == pose.attachment && deform.empty()) {
            deform.assign(pose.deform.begin(), pose.deform.end());
        } else if (deform.size() == pose.deform.size()) {
            for (std::size_t v = 0; v < deform.size(); ++v) {
                deform[v] = lerp(pose.deform[v], deform[v], weight);
            }
        }
    }
    // No other branch is needed, since the skeleton already holds the target's order and switches.
    if (!discreteFromTarget) {
        std::copy(from._drawOrder.begin(), from._drawOrder.end(), skeleton.getDrawOrder().begin());
        std::vector<IkConstraint>& iks = skeleton.getIkConstraints();
        for (std::size_t i = 0; i < iks.size(); ++i) {
            iks[i].bendDirection = from._ikSwitches[i * 3];
            iks[i].compress = from._ikSwitches[i * 3 + 1] != 0;
            iks[i].stretch = from._ikSwitches[i * 3 + 2] != 0;
        }
    }
    std::size_t next = 0;
    // Continuous values blend at any weight, whatever the threshold decided for the switches.
    forEachConstraintValue(
        skeleton, [&](float& value) { value = lerp(from._constraintValues[next++], value, weight); });
}

// `setup` is used for the bones alone: it is subtracted or divided out to leave what the animation
// changed, and that change is layered on `base`. The remaining state is mixed from `base` with
// threshold 0, so for alpha of 0 or more the skeleton keeps its attachments, draw order and IK
// switches.
void SkeletonPose::addOnto(Skeleton& skeleton, const SkeletonPose& base, const SkeletonPose& setup,
                           float alpha) {
    std::vector<Bone>& bones = skeleton.getBones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& under = base._bones[i];
        const BonePose& rest = setup._bones[i];
        Bone& bone = bones[i];
        // A zero setup scale has no ratio, so 1 is used and the base scale passes through
        // unchanged.
        const auto ratio = [](float value, float reference) {
            return reference != 0.0f ? value / reference : 1.0f;
        };
        bone.setX(under.x + (bone.getX() - rest.x) * alpha);
        bone.setY(under.y + (bone.getY() - rest.y) * alpha);
        // The change is wrapped before scaling: from a setup of 10 to 350 is -20, not 340, so
        // alpha 0.5 adds -10 to the base.
        bone.setRotation(under.rotation + wrapDegrees(bone.getRotation() - rest.rotation) * alpha);
        // With setup scale 2, animated scale 3 and base scale 4, the ratio is 1.5; alpha 0.5
        // softens it to 1.25 and the result is 5.
        bone.setScaleX(under.scaleX * lerp(1.0f, ratio(bone.getScaleX(), rest.scaleX), alpha));
        bone.setScaleY(under.scaleY * lerp(1.0f, ratio(bone.getScaleY(), rest.scaleY), alpha));
        bone.setShearX(under.shearX + wrapDegrees(bone.getShearX() - rest.shearX) * alpha);
        bone.setShearY(under.shearY + wrapDegrees(bone.getShearY() - rest.shearY) * alpha);
    }
    // Colours, attachments, deforms, the draw order and constraint values layer as replacing.
    mixAllButBones(skeleton, base, alpha, 0.0f);
}

} // namespace eng
