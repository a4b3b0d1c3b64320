/*
 * Builds a posable skeleton from shared data and computes its world transforms. Construction makes
 * bones, then slots, then constraints, and links them by raw pointers into the vectors, so those
 * vectors must not grow or be reordered afterwards. A skin decides which attachments slots find
 * and which bones and constraints are active. Each updateWorldTransform poses all bones first and
 * then lets the active constraints adjust them in order, while update only advances the clock that
 * physics reads.
 */
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    assert(_data && "a skeleton needs data");
    // Reserved in full because children keep pointers to their parents in this same vector; a
    // reallocation would leave them dangling. A parent must also come before its children in the
    // data, as it is looked up while the vector is still filling.
    _bones.reserve(_data->bones.size());
    for (const BoneData& boneData : _data->bones) {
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
    buildConstraints();
    // Needs the constraints built. No skin is set yet, so bones and constraints that require one
    // start inactive.
    updateActive();
    setSlotsToSetupPose();
    updateWorldTransform();
}

void Skeleton::buildConstraints() {
    // Reserved first: the order list points into these vectors.
    _ikConstraints.reserve(_data->ikConstraints.size());
    for (const IkConstraintData& data : _data->ikConstraints) {
        _ikConstraints.emplace_back(data);
    }
    _transformConstraints.reserve(_data->transformConstraints.size());
    for (const TransformConstraintData& data : _data->transformConstraints) {
        _transformConstraints.emplace_back(data);
    }
    _pathConstraints.reserve(_data->pathConstraints.size());
    for (const PathConstraintData& data : _data->pathConstraints) {
        _pathConstraints.emplace_back(data);
    }
    _physicsConstraints.reserve(_data->physicsConstraints.size());
    for (const PhysicsConstraintData& data : _data->physicsConstraints) {
        _physicsConstraints.emplace_back(data);
    }
    for (auto& constraint : _ikConstraints) {
        _constraintOrder.push_back(&constraint);
    }
    for (auto& constraint : _transformConstraints) {
        _constraintOrder.push_back(&constraint);
    }
    for (auto& constraint : _pathConstraints) {
        _constraintOrder.push_back(&constraint);
    }
    for (auto& constraint : _physicsConstraints) {
        _constraintOrder.push_back(&constraint);
    }
    // Stable, so constraints with equal order keep the sequence they were added in: IK, transform,
    // path, physics. With an IK constraint at order 1 and a path and a physics constraint both at
    // 0, the result is path, physics, IK.
    std::stable_sort(_constraintOrder.begin(), _constraintOrder.end(),
                     [](const Constraint* a, const Constraint* b) {
                         return a->getConstraintData().order < b->getConstraintData().order;
                     });
    _moved.resize(_bones.size());
}

namespace {
// A linear search by the data's name; the first match wins if a name occurs twice.
template <typename Constraints> auto* findByName(Constraints& constraints, const std::string& name) {
    const auto found = std::find_if(constraints.begin(), constraints.end(), [&](const auto& constraint) {
        return constraint.getData().name == name;
    });
    return found == constraints.end() ? nullptr : &*found;
}
} // namespace

IkConstraint* Skeleton::findIkConstraint(const std::string& name) {
    return findByName(_ikConstraints, name);
}

TransformConstraint* Skeleton::findTransformConstraint(const std::string& name) {
    return findByName(_transformConstraints, name);
}

PathConstraint* Skeleton::findPathConstraint(const std::string& name) {
    return findByName(_pathConstraints, name);
}

PhysicsConstraint* Skeleton::findPhysicsConstraint(const std::string& name) {
    return findByName(_physicsConstraints, name);
}

Bone* Skeleton::findBone(const std::string& name) {
    const int index = _data->findBoneIndex(name);
    return index < 0 ? nullptr : &_bones[static_cast<std::size_t>(index)];
}

const Bone* Skeleton::findBone(const std::string& name) const {
    // Casting const away is harmless here: the other overload only looks the bone up, and the
    // result becomes const again on return.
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
    const Skin* oldSkin = _skin;
    // Set before the attachments are switched, because both getAttachment and switchAttachments
    // look in _skin for the new ones.
    _skin = skin;
    if (oldSkin) {
        switchAttachments(*oldSkin);
    } else {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const std::string& setupName = _slots[i].getData().attachmentName;
            // A slot whose setup name is empty or not found keeps what it shows now.
            if (const Attachment* attachment =
                    setupName.empty() ? nullptr : getAttachment(static_cast<int>(i), setupName)) {
                _slots[i].setAttachment(attachment);
            }
        }
    }
    // Only the active flags change here; world transforms stay as they were until the next
    // updateWorldTransform.
    updateActive();
    return true;
}

void Skeleton::switchAttachments(const Skin& oldSkin) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const int slotIndex = static_cast<int>(i);
        for (const auto& [key, attachment] : oldSkin.getAttachments(slotIndex)) {
            // Matched by identity, not by name: a slot showing an attachment from elsewhere, such
            // as the default skin, is left alone.
            if (_slots[i].getAttachment() != attachment.get()) {
                continue;
            }
            if (const Attachment* replacement = _skin->getAttachment(slotIndex, key)) {
                _slots[i].setAttachment(replacement);
            }
            // The slot's attachment has been found, so the search ends even without a replacement.
            // It also keeps the newly set attachment from being compared with the remaining
            // entries.
            break;
        }
    }
}

namespace {
bool lists(const std::vector<int>& indices, std::size_t index) {
    return std::find(indices.begin(), indices.end(), static_cast<int>(index)) != indices.end();
}

template <typename Constraints>
void updateActiveConstraints(Constraints& constraints, const std::vector<int>* listed,
                             const std::vector<Bone>& bones) {
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        auto& constraint = constraints[i];
        // A constraint that requires a skin needs its index in the skin's list; with no skin the
        // list is null and it stays inactive. One inactive bone among those it constrains is
        // enough to switch it off, so the bones' flags must be settled before this runs.
        bool active = !constraint.getConstraintData().skinRequired || (listed && lists(*listed, i));
        for (const int bone : constraint.getConstrainedBones()) {
            active = active && bones[static_cast<std::size_t>(bone)].isActive();
        }
        constraint.setActive(active);
    }
}
} // namespace

void Skeleton::updateActive() {
    const Skin::Scoped* scoped = _skin ? &_skin->getScoped() : nullptr;
    // A listed bone brings its parents with it; an inactive parent takes its children with it.
    std::vector<char> listedBones(_bones.size(), 0);
    if (scoped) {
        for (const int listed : scoped->bones) {
            // Walks up to the root, whose parent index is negative. If bone 5 hangs from 2 and 2
            // from 0, listing 5 marks 5, 2 and 0.
            for (int index = listed; index >= 0; index = _data->bones[static_cast<std::size_t>(index)].parentIndex) {
                listedBones[static_cast<std::size_t>(index)] = 1;
            }
        }
    }
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        // The parent's flag is already this pass's value, since parents precede children; one pass
        // therefore carries inactivity down a whole branch.
        const bool parentActive = !bone.getParent() || bone.getParent()->isActive();
        bone.setActive(parentActive && (!bone.getData().skinRequired || listedBones[i]));
    }
    updateActiveConstraints(_ikConstraints, scoped ? &scoped->ikConstraints : nullptr, _bones);
    updateActiveConstraints(_transformConstraints, scoped ? &scoped->transformConstraints : nullptr, _bones);
    updateActiveConstraints(_pathConstraints, scoped ? &scoped->pathConstraints : nullptr, _bones);
    updateActiveConstraints(_physicsConstraints, scoped ? &scoped->physicsConstraints : nullptr, _bones);
}

const Attachment* Skeleton::getAttachment(int slotIndex, const std::string& key) const {
    if (_skin) {
        if (const Attachment* attachment = _skin->getAttachment(slotIndex, key)) {
            return attachment;
        }
    }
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
    for (Constraint* constraint : _constraintOrder) {
        constraint->setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        // Undoes any reordering: the setup draw order is simply the order of the slots.
        _drawOrder[i] = &slot;
        slot.setColor(slot.getData().color);
        slot.setDarkColor(slot.getData().darkColor);
        const std::string& setupName = slot.getData().attachmentName;
        // Looked up through the active skin, so the setup pose depends on which skin is set. An
        // empty or unknown name leaves the slot without an attachment.
        slot.setAttachment(setupName.empty() ? nullptr : getAttachment(static_cast<int>(i), setupName));
        slot.getDeform().clear();
    }
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : _bones) {
        bone.updateWorldTransform();
    }
    // Each constraint sees the results of those before it, which is why the descendants are
    // refreshed after every single one and not once at the end.
    for (Constraint* constraint : _constraintOrder) {
        if (constraint->isActive()) {
            constraint->apply(*this);
            updateDescendantsOf(*constraint);
        }
    }
}

void Skeleton::updateDescendantsOf(const Constraint& constraint) {
    // Cleared for each constraint, or bones moved by an earlier one would have their descendants
    // recomputed again.
    std::fill(_moved.begin(), _moved.end(), 0);
    for (const int index : constraint.getConstrainedBones()) {
        _moved[static_cast<std::size_t>(index)] = 1;
    }
    // Parents come before their children, so one pass reaches every descendant.
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const int parent = _bones[i].getData().parentIndex;
        // Bones the constraint lists are marked already and skipped, which keeps the transform it
        // just gave them. In a chain 0, 1, 2 with only bone 1 constrained, bone 2 alone is
        // recomputed; with 0 and 2 constrained, only bone 1 is.
        if (!_moved[i] && parent >= 0 && _moved[static_cast<std::size_t>(parent)]) {
            _moved[i] = 1;
            _bones[i].updateWorldTransformFromApplied();
        }
    }
}

void Skeleton::update(float dt) {
    // Time never runs backwards, and a NaN or infinite step is dropped because once added it would
    // stay in _time for good.
    if (std::isfinite(dt) && dt > 0.0f) {
        _time += dt;
    }
}

void Skeleton::resetPhysics() {
    for (PhysicsConstraint& constraint : _physicsConstraints) {
        constraint.reset();
    }
}

} // namespace eng
