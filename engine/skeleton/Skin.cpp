/*
 * Keeps one hash map per slot, so a lookup is an index by slot and then a find by key.
 */
#include "engine/skeleton/Skin.hpp"

#include <cassert>

namespace eng {

Skin::Skin(std::string name, std::size_t slotCount) : _name(std::move(name)), _bySlot(slotCount) {}

void Skin::addAttachment(int slotIndex, const std::string& key, std::unique_ptr<Attachment> attachment) {
    assert(slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < _bySlot.size() &&
           "slot index out of range");
    _bySlot[slotIndex][key] = std::move(attachment);
}

const Attachment* Skin::getAttachment(int slotIndex, const std::string& key) const {
    // A slot index outside the skin, such as -1, is an ordinary miss here, while addAttachment
    // asserts on it.
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _bySlot.size()) {
        return nullptr;
    }
    const auto& attachments = _bySlot[slotIndex];
    const auto found = attachments.find(key);
    return found == attachments.end() ? nullptr : found->second.get();
}

} // namespace eng
