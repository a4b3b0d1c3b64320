#pragma once

#include "engine/skeleton/AttachmentSequence.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

#include <vector>

namespace eng {

// Picks the frame a slot shows of its attachment's sequence: each key sets a frame and a mode
// that moves on by one frame per `delay` seconds. Only while the slot shows that attachment.
class SequenceTimeline : public SkeletonTimeline {
public:
    struct Key {
        float time = 0.0f;
        AttachmentSequence::Mode mode = AttachmentSequence::Mode::Hold;
        int index = 0;
        float delay = 0.0f;
    };

    // Keys in ascending time; the attachment is borrowed from the skeleton data.
    SequenceTimeline(int slotIndex, const Attachment& attachment, int frameCount, std::vector<Key> keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    int _slotIndex;
    const Attachment* _attachment;
    int _frameCount;
    std::vector<Key> _keys;
};

} // namespace eng
