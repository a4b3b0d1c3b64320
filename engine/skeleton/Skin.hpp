#pragma once

#include "engine/skeleton/Attachment.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// A set of attachments by (slot, key). Skeletons look a key up in their active skin first and in
// the default skin after it.
class Skin {
public:
    Skin(std::string name, std::size_t slotCount);

    const std::string& getName() const { return _name; }
    // Takes ownership; a second attachment under the same key replaces the first.
    void addAttachment(int slotIndex, const std::string& key, std::unique_ptr<Attachment> attachment);
    // Null when the skin has no such attachment.
    const Attachment* getAttachment(int slotIndex, const std::string& key) const;
    // Attachments of one slot by key.
    const std::unordered_map<std::string, std::unique_ptr<Attachment>>& getAttachments(int slotIndex) const {
        return _bySlot[slotIndex];
    }
    std::size_t getSlotCount() const { return _bySlot.size(); }

    // Skin-scoped bones and constraints this skin switches on, as indices into the data's lists.
    struct Scoped {
        std::vector<int> bones;
        std::vector<int> ikConstraints;
        std::vector<int> transformConstraints;
        std::vector<int> pathConstraints;
        std::vector<int> physicsConstraints;
    };
    Scoped& getScoped() { return _scoped; }
    const Scoped& getScoped() const { return _scoped; }

private:
    std::string _name;
    std::vector<std::unordered_map<std::string, std::unique_ptr<Attachment>>> _bySlot;
    Scoped _scoped;
};

} // namespace eng
