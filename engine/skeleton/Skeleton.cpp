/*
 * Builds posable bones and slots from shared data and resolves what each slot shows through the
 * active and default skins. The draw order holds pointers into the slot vector, so that vector
 * must not reallocate after construction. Resetting bones leaves their world transforms as they
 * were until updateWorldTransform is called.
 */
#include "engine/skeleton/Skeleton.hpp"

#include <cassert>

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    assert(_data && "a skeleton needs data");
    // Child bones are given pointers into this vector, so the full count is reserved to keep
    // addresses fixed while it fills.
    _bones.reserve(_data->bones.size());
    for (const BoneData& boneData : _data->bones) {
        // A negative index marks a root. A parent must come before its children in the data, since
        // its bone has to exist by now.
        Bone* parent =
            boneData.parentIndex >= 0 ? &_bones[static_cast<std::size_t>(boneData.parentIndex)] : nullptr;
        _bones.emplace_back(boneData, parent);
    }
    _slots.reserve(_data->slots.size());
    for (const SlotData& slotData : _data->slots) {
        _slots.emplace_back(slotData, _bones[static_cast<std::size_t>(slotData.boneIndex)]);
    }
    _drawOrder.reserve(_slots.size());
    for (Slot& slot : _slots) {
        _drawOrder.push_back(&slot);
    }
    // No skin is active yet, so the first setup attachments come from the default skin.
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    const int index = _data->findBoneIndex(name);
    return index < 0 ? nullptr : &_bones[static_cast<std::size_t>(index)];
}

const Bone* Skeleton::findBone(const std::string& name) const {
    return const_cast<Skeleton*>(this)->findBone(name);
}

Slot* Skeleton::findSlot(const std::string& name) {
    const int index = _data->findSlotIndex(name);
    return index < 0 ? nullptr : &_slots[static_cast<std::size_t>(index)];
}

const Slot* Skeleton::findSlot(const std::string& name) const {
    return const_cast<Skeleton*>(this)->findSlot(name);
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = _data->findSkin(name);
    if (!skin) {
        return false;
    }
    _skin = skin;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const std::string& setupName = _slots[i].getData().attachmentName;
        // A slot that already shows something keeps it, even if it came from the previous skin;
        // setSlotsToSetupPose looks every slot up again.
        if (!_slots[i].getAttachment() && !setupName.empty()) {
            _slots[i].setAttachment(getAttachment(static_cast<int>(i), setupName));
        }
    }
    return true;
}

const Attachment* Skeleton::getAttachment(int slotIndex, const std::string& key) const {
    if (_skin) {
        if (const Attachment* attachment = _skin->getAttachment(slotIndex, key)) {
            return attachment;
        }
    }
    // Reached with no active skin, or when the active one lacks the key, so a skin need only hold
    // what differs from the default.
    return _data->defaultSkin ? _data->defaultSkin->getAttachment(slotIndex, key) : nullptr;
}

const Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& key) const {
    const int slotIndex = _data->findSlotIndex(slotName);
    return slotIndex < 0 ? nullptr : getAttachment(slotIndex, key);
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : _bones) {
        bone.setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        // Undoes any reordering; the draw order must be as long as the slot list.
        _drawOrder[i] = &slot;
        slot.setColor(slot.getData().color);
        const std::string& setupName = slot.getData().attachmentName;
        // The lookup goes through the active skin, so a reset keeps the chosen skin. An empty
        // setup name leaves the slot bare.
        slot.setAttachment(setupName.empty() ? nullptr : getAttachment(static_cast<int>(i), setupName));
        slot.getDeform().clear();
    }
}

void Skeleton::updateWorldTransform() {
    // Vector order is enough to have parents done first, because the constructor takes each parent
    // from the bones already built.
    for (Bone& bone : _bones) {
        bone.updateWorldTransform();
    }
}

} // namespace eng
