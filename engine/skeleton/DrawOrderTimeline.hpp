#pragma once

#include "engine/skeleton/SkeletonTimeline.hpp"

#include <utility>
#include <vector>

namespace eng {

// Reorders the slots for drawing at each key (held until the next key).
class DrawOrderTimeline : public SkeletonTimeline {
public:
    struct Key {
        float time = 0.0f;
        // Slot index for each draw position, back to front; empty for the setup order.
        std::vector<int> order;
    };

    // Keys in ascending time; each non-empty order is a permutation of the slot indices.
    explicit DrawOrderTimeline(std::vector<Key> keys);

    // The draw order the files describe by moves (slot index, places from its setup place):
    // listed slots go to their new places, the others keep their setup order around them. Empty
    // when the moves do not form an order (a slot twice, a place outside or taken twice).
    static std::vector<int> orderFromMoves(std::vector<std::pair<int, int>> moves, int slotCount);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

} // namespace eng
