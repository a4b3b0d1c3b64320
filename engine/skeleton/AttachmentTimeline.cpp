/*
 * Shows in its slot the attachment named by the latest key at or before the given time; before the
 * first key the slot is left as it was.
 */
#include "engine/skeleton/AttachmentTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>

namespace eng {

AttachmentTimeline::AttachmentTimeline(int slotIndex, std::vector<Key> keys)
    : _slotIndex(slotIndex), _keys(std::move(keys)) {}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    if (after == _keys.begin()) {
        return;
    }
    // upper_bound finds the first key after time, so the one before it is in force; a time equal
    // to a key's already selects that key.
    const Key& key = *(after - 1);
    Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(_slotIndex)];
    slot.setAttachment(key.name.empty() ? nullptr : skeleton.getAttachment(_slotIndex, key.name));
}

} // namespace eng
