/*
 * Rewrites the skeleton's draw order from the latest key at or before the given time; before the
 * first key it stays unchanged.
 */
#include "engine/skeleton/DrawOrderTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>

namespace eng {

DrawOrderTimeline::DrawOrderTimeline(std::vector<Key> keys) : _keys(std::move(keys)) {}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    if (after == _keys.begin()) {
        return;
    }
    const std::vector<int>& order = (after - 1)->order;
    std::vector<Slot*>& drawOrder = skeleton.getDrawOrder();
    std::vector<Slot>& slots = skeleton.getSlots();
    if (order.empty()) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            drawOrder[i] = &slots[i];
        }
        return;
    }
    // Entries are overwritten in place, so the draw order must already have one per slot. Order 2,
    // 0, 1 draws slot 2 first.
    for (std::size_t i = 0; i < order.size(); ++i) {
        drawOrder[i] = &slots[static_cast<std::size_t>(order[i])];
    }
}

} // namespace eng
