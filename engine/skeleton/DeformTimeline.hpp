#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

#include <vector>

namespace eng {

class VertexAttachment;

// Moves the vertices of one mesh or outline in one slot: each key holds offsets added to the
// attachment's setup vertices (without weights), interpolated along the key's curve.
class DeformTimeline : public SkeletonTimeline {
public:
    // `keys` carries the times and curves (one channel); `offsets` one array of
    // attachment.getDeformLength() floats per key. The attachment is borrowed from the same data.
    DeformTimeline(int slotIndex, const VertexAttachment& attachment, Keyframes keys,
                   std::vector<std::vector<float>> offsets);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.getDuration(); }

private:
    int _slotIndex;
    const VertexAttachment* _attachment;
    Keyframes _keys;
    std::vector<std::vector<float>> _offsets;
};

} // namespace eng
