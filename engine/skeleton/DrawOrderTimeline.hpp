#pragma once

#include "engine/skeleton/SkeletonTimeline.hpp"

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

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

} // namespace eng
