#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/skeleton/AnimationClip.hpp"
#include "engine/skeleton/BoneData.hpp"
#include "engine/skeleton/IkConstraintData.hpp"
#include "engine/skeleton/PathConstraintData.hpp"
#include "engine/skeleton/PhysicsConstraintData.hpp"
#include "engine/skeleton/SkeletonEvent.hpp"
#include "engine/skeleton/Skin.hpp"
#include "engine/skeleton/SlotData.hpp"
#include "engine/skeleton/TransformConstraintData.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// Everything a skeleton file defines, shared read-only by every skeleton made from it. Bones are
// ordered parents first, slots in setup draw order (first = back). Animations keep file order.
struct SkeletonData {
    // The file it came from, for log lines.
    std::string name;
    // Editor version the file names, for example "3.8.99"; may be empty.
    std::string version;
    // Setup-pose bounds of the attachments as the editor wrote them (lower-left, size; points).
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    // Constraints by kind, each in file order; `order` says how they interleave.
    std::vector<IkConstraintData> ikConstraints;
    std::vector<TransformConstraintData> transformConstraints;
    std::vector<PathConstraintData> pathConstraints;
    std::vector<PhysicsConstraintData> physicsConstraints;
    std::vector<std::unique_ptr<Skin>> skins;
    // The skin named "default", or null.
    const Skin* defaultSkin = nullptr;
    std::vector<SkeletonEventData> events;
    std::vector<std::unique_ptr<AnimationClip>> animations;
    // Keeps alive the textures the attachments' regions point into.
    std::vector<RefPtr<Texture2D>> textures;

    // -1 when there is none of that name.
    int findBoneIndex(const std::string& boneName) const;
    int findSlotIndex(const std::string& slotName) const;
    int findIkConstraintIndex(const std::string& constraintName) const;
    int findTransformConstraintIndex(const std::string& constraintName) const;
    int findPathConstraintIndex(const std::string& constraintName) const;
    int findPhysicsConstraintIndex(const std::string& constraintName) const;
    // Null when there is none of that name.
    const Skin* findSkin(const std::string& skinName) const;
    const SkeletonEventData* findEvent(const std::string& eventName) const;
    const AnimationClip* findAnimation(const std::string& animationName) const;
};

} // namespace eng
