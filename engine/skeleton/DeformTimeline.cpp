/*
 * Reshapes the attachment shown in one slot. apply() picks the key for the time, blends its
 * offsets with the next key's along the curve, and writes setup value plus offset into the slot's
 * deform array, replacing what was there.
 */
#include "engine/skeleton/DeformTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/VertexAttachment.hpp"

namespace eng {

namespace {
// The attachment's setup value behind the deform entry i.
float setupValue(const VertexAttachment& attachment, std::size_t i) {
    if (!attachment.isWeighted()) {
        return attachment.vertices[i];
    }
    // Weighted vertices come in triples whose third float is the weight, while deform holds two
    // floats per triple: entry 5 reads vertices[7].
    return attachment.vertices[(i / 2) * 3 + i % 2];
}
} // namespace

DeformTimeline::DeformTimeline(int slotIndex, const VertexAttachment& attachment, Keyframes keys,
                               std::vector<std::vector<float>> offsets)
    : _slotIndex(slotIndex), _attachment(&attachment), _keys(std::move(keys)), _offsets(std::move(offsets)) {}

void DeformTimeline::apply(Skeleton& skeleton, float time) const {
    const int frame = _keys.findFrame(time);
    if (frame < 0) {
        return;
    }
    Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(_slotIndex)];
    const VertexAttachment* vertexAttachment = asVertexAttachment(slot.getAttachment());
    // The offsets fit one vertex layout, so the slot is left alone unless what it shows deforms as
    // that attachment.
    if (!vertexAttachment || vertexAttachment->getDeformAttachment() != _attachment) {
        return;
    }
    const std::size_t index = static_cast<std::size_t>(frame);
    const std::vector<float>& from = _offsets[index];
    // The last key has no successor and blends with itself, which holds its offsets.
    const std::vector<float>& to = index + 1 < _offsets.size() ? _offsets[index + 1] : from;
    const float percent = _keys.percentAt(frame, 0, time);
    std::vector<float>& deform = slot.getDeform();
    const std::size_t length = static_cast<std::size_t>(vertexAttachment->getDeformLength());
    deform.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        const float offset =
            i < from.size() ? from[i] + ((i < to.size() ? to[i] : 0.0f) - from[i]) * percent : 0.0f;
        deform[i] = setupValue(*vertexAttachment, i) + offset;
    }
}

} // namespace eng
