/*
 * Looks up a skeleton's parts by exact name with a linear scan over the list that holds them. The
 * index lookups return a position in that list, and the pointer lookups turn such a position into
 * a pointer. Nothing is cached, so a search made while a loader is still filling a list sees the
 * entries added so far.
 */
#include "engine/skeleton/SkeletonData.hpp"

#include <algorithm>

namespace eng {

namespace {
// The first match wins, so a later entry with a repeated name cannot be reached by name. `nameOf`
// hides whether the list holds values or owning pointers.
template <typename Items, typename NameOf>
int indexByName(const Items& items, const std::string& name, NameOf nameOf) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return nameOf(item) == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <typename Constraints>
int constraintIndexByName(const Constraints& constraints, const std::string& name) {
    // One lambda on `ConstraintData` serves the lists of all four constraint kinds.
    return indexByName(constraints, name,
                       [](const ConstraintData& data) -> const std::string& { return data.name; });
}
} // namespace

int SkeletonData::findBoneIndex(const std::string& boneName) const {
    return indexByName(bones, boneName, [](const BoneData& bone) -> const std::string& { return bone.name; });
}

int SkeletonData::findSlotIndex(const std::string& slotName) const {
    return indexByName(slots, slotName, [](const SlotData& slot) -> const std::string& { return slot.name; });
}

int SkeletonData::findIkConstraintIndex(const std::string& constraintName) const {
    return constraintIndexByName(ikConstraints, constraintName);
}

int SkeletonData::findTransformConstraintIndex(const std::string& constraintName) const {
    return constraintIndexByName(transformConstraints, constraintName);
}

int SkeletonData::findPathConstraintIndex(const std::string& constraintName) const {
    return constraintIndexByName(pathConstraints, constraintName);
}

int SkeletonData::findPhysicsConstraintIndex(const std::string& constraintName) const {
    return constraintIndexByName(physicsConstraints, constraintName);
}

const Skin* SkeletonData::findSkin(const std::string& skinName) const {
    const int index =
        indexByName(skins, skinName, [](const auto& skin) -> const std::string& { return skin->getName(); });
    return index < 0 ? nullptr : skins[static_cast<std::size_t>(index)].get();
}

const SkeletonEventData* SkeletonData::findEvent(const std::string& eventName) const {
    const int index = indexByName(
        events, eventName, [](const SkeletonEventData& event) -> const std::string& { return event.name; });
    // This points into the vector's own storage, so adding events later can invalidate it. Skins
    // and animations sit behind `unique_ptr` and keep their address.
    return index < 0 ? nullptr : &events[static_cast<std::size_t>(index)];
}

const AnimationClip* SkeletonData::findAnimation(const std::string& animationName) const {
    const int index = indexByName(animations, animationName, [](const auto& animation) -> const std::string& {
        return animation->getName();
    });
    return index < 0 ? nullptr : animations[static_cast<std::size_t>(index)].get();
}

} // namespace eng
