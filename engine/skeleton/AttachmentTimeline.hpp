#pragma once

#include "engine/skeleton/SkeletonTimeline.hpp"

#include <string>
#include <vector>

namespace eng {

// Switches a slot's attachment at each key (held until the next key); a key without a name
// hides the slot's picture.
class AttachmentTimeline : public SkeletonTimeline {
public:
    struct Key {
        float time = 0.0f;
        // Attachment key in the skeleton's skins; empty hides.
        std::string name;
    };

    // Keys in ascending time.
    AttachmentTimeline(int slotIndex, std::vector<Key> keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    int _slotIndex;
    std::vector<Key> _keys;
};

} // namespace eng
