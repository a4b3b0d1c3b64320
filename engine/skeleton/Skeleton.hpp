#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/IkConstraint.hpp"
#include "engine/skeleton/PathConstraint.hpp"
#include "engine/skeleton/PhysicsConstraint.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/Slot.hpp"
#include "engine/skeleton/TransformConstraint.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// A posable instance of skeleton data: bones, slots, the draw order and the active skin.
// Skeleton space is the skeleton node's own space (y-up, points, angles counter-clockwise).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& getSharedData() const { return _data; }

    std::vector<Bone>& getBones() { return _bones; }
    const std::vector<Bone>& getBones() const { return _bones; }
    std::vector<Slot>& getSlots() { return _slots; }
    const std::vector<Slot>& getSlots() const { return _slots; }
    // Slots back to front.
    std::vector<Slot*>& getDrawOrder() { return _drawOrder; }
    const std::vector<Slot*>& getDrawOrder() const { return _drawOrder; }

    // Null when there is none of that name. Borrowed from the skeleton.
    Bone* findBone(const std::string& name);
    const Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name);
    const Slot* findSlot(const std::string& name) const;

    // Switches to the named skin; false, and no change, when there is none of that name. From no
    // skin, slots take their setup attachments from the new one (then the default skin); from
    // another skin, a slot showing the old skin's attachment under a key shows the new skin's
    // attachment under that key, and keeps the old one where the new skin has none. Skin-scoped
    // bones and constraints follow the new skin's lists.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return _skin; }
    // The attachment under the key for the slot: active skin, then the default skin; null if none.
    const Attachment* getAttachment(int slotIndex, const std::string& key) const;
    const Attachment* getAttachment(const std::string& slotName, const std::string& key) const;

    // Constraints by kind, in the data's order; null when there is none of that name.
    std::vector<IkConstraint>& getIkConstraints() { return _ikConstraints; }
    std::vector<TransformConstraint>& getTransformConstraints() { return _transformConstraints; }
    std::vector<PathConstraint>& getPathConstraints() { return _pathConstraints; }
    std::vector<PhysicsConstraint>& getPhysicsConstraints() { return _physicsConstraints; }
    const std::vector<IkConstraint>& getIkConstraints() const { return _ikConstraints; }
    const std::vector<TransformConstraint>& getTransformConstraints() const { return _transformConstraints; }
    const std::vector<PathConstraint>& getPathConstraints() const { return _pathConstraints; }
    const std::vector<PhysicsConstraint>& getPhysicsConstraints() const { return _physicsConstraints; }
    IkConstraint* findIkConstraint(const std::string& name);
    TransformConstraint* findTransformConstraint(const std::string& name);
    PathConstraint* findPathConstraint(const std::string& name);
    PhysicsConstraint* findPhysicsConstraint(const std::string& name);

    // Bones, slots and draw order as the data sets them up; the bones' reset also returns the
    // constraints' animated values to the data's.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // World transforms of all bones, parents first, then each active constraint in order, each
    // followed by the descendants of the bones it moved.
    void updateWorldTransform();

    // Advances the time physics constraints step through (seconds).
    void update(float dt);
    double getTime() const { return _time; }
    // Physics forgets its motion: bones follow their poses until the poses move again.
    void resetPhysics();

    // Multiplied into every slot's colour when drawing.
    Color4F& getColor() { return _color; }
    const Color4F& getColor() const { return _color; }

private:
    void buildConstraints();
    // Bones and constraints active under the current skin.
    void updateActive();
    void switchAttachments(const Skin& oldSkin);
    void updateDescendantsOf(const Constraint& constraint);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Slot*> _drawOrder;
    std::vector<IkConstraint> _ikConstraints;
    std::vector<TransformConstraint> _transformConstraints;
    std::vector<PathConstraint> _pathConstraints;
    std::vector<PhysicsConstraint> _physicsConstraints;
    // Every constraint in the order they apply in.
    std::vector<Constraint*> _constraintOrder;
    // Per bone, during updateWorldTransform: moved by the constraint just applied or below it.
    std::vector<char> _moved;
    double _time = 0.0;
    const Skin* _skin = nullptr;
    Color4F _color;
};

} // namespace eng
