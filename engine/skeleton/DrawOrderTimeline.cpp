/*
 * Points the skeleton's draw list at its slots in the order keyed for the given time; the slots
 * themselves do not move. orderFromMoves() builds such an order from a list of moves, and the
 * empty result it gives for bad moves would read as the setup order in apply().
 */
#include "engine/skeleton/DrawOrderTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>

namespace eng {

DrawOrderTimeline::DrawOrderTimeline(std::vector<Key> keys) : _keys(std::move(keys)) {}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
    // Finds the first key later than `time`, so the one before it is in force and a key exactly at
    // `time` already counts.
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
    for (std::size_t i = 0; i < order.size(); ++i) {
        drawOrder[i] = &slots[static_cast<std::size_t>(order[i])];
    }
}

std::vector<int> DrawOrderTimeline::orderFromMoves(std::vector<std::pair<int, int>> moves, int slotCount) {
    // Sorting by slot puts repeats side by side and lets nextOriginal collect the unmoved slots in
    // one pass.
    std::sort(moves.begin(), moves.end());
    std::vector<int> order(static_cast<std::size_t>(slotCount), -1);
    std::vector<int> unchanged;
    int nextOriginal = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto [slotIndex, offset] = moves[i];
        const long target = static_cast<long>(slotIndex) + offset;
        const bool repeated = i > 0 && moves[i - 1].first == slotIndex;
        if (slotIndex < 0 || slotIndex >= slotCount || repeated || target < 0 || target >= slotCount ||
            order[static_cast<std::size_t>(target)] != -1) {
            return {};
        }
        while (nextOriginal < slotIndex) {
            unchanged.push_back(nextOriginal++);
        }
        order[static_cast<std::size_t>(target)] = slotIndex;
        ++nextOriginal;
    }
    while (nextOriginal < slotCount) {
        unchanged.push_back(nextOriginal++);
    }
    // Fills the free places from the back, as pop_back() yields the highest unmoved slot first.
    // With 4 slots and the move (0, 2), slot 0 takes place 2, slots 1, 2 and 3 are unmoved, and
    // the result is 1, 2, 0, 3.
    for (int position = slotCount - 1; position >= 0; --position) {
        if (order[static_cast<std::size_t>(position)] == -1) {
            order[static_cast<std::size_t>(position)] = unchanged.back();
            unchanged.pop_back();
        }
    }
    return order;
}

} // namespace eng
