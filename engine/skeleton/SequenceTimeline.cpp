/*
 * Sets which frame of an attachment's sequence a slot shows, from the last key at or before the
 * given time. The slot is left alone before the first key or while it shows another attachment.
 */
#include "engine/skeleton/SequenceTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

SequenceTimeline::SequenceTimeline(int slotIndex, const Attachment& attachment, int frameCount,
                                   std::vector<Key> keys)
    : _slotIndex(slotIndex), _attachment(&attachment), _frameCount(frameCount), _keys(std::move(keys)) {}

void SequenceTimeline::apply(Skeleton& skeleton, float time) const {
    Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(_slotIndex)];
    if (slot.getAttachment() != _attachment) {
        return;
    }
    const auto after = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    if (after == _keys.begin()) {
        return;
    }
    const Key& key = *(after - 1);
    int framesPassed = 0;
    // With a key at 1.0 and a delay of 0.1, time 1.25 gives 2 frames passed. A delay of zero stays
    // on the key's own frame.
    if (key.delay > 0.0f) {
        // A little slack so a time exactly on a frame's start shows that frame despite rounding.
        const double passed = std::floor((time - key.time) / key.delay + 1e-4);
        // Clamped while still a double, since converting a value beyond int's range is undefined.
        framesPassed = static_cast<int>(std::min(passed, static_cast<double>(std::numeric_limits<int>::max() / 4)));
    }
    slot.setSequenceIndex(AttachmentSequence::advance(key.mode, key.index, framesPassed, _frameCount));
}

} // namespace eng
