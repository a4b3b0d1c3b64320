#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/Bone.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/Slot.hpp"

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

    // Switches to the named skin (setup attachments of slots that show nothing are taken from
    // it); false, and no change, when there is none of that name.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return _skin; }
    // The attachment under the key for the slot: active skin, then the default skin; null if none.
    const Attachment* getAttachment(int slotIndex, const std::string& key) const;
    const Attachment* getAttachment(const std::string& slotName, const std::string& key) const;

    // Bones, slots and draw order as the data sets them up.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // World transforms of all bones, parents first.
    void updateWorldTransform();

    // Multiplied into every slot's colour when drawing.
    Color4F& getColor() { return _color; }
    const Color4F& getColor() const { return _color; }

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Slot*> _drawOrder;
    const Skin* _skin = nullptr;
    Color4F _color;
};

} // namespace eng
