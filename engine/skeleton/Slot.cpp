/*
 * Starts a slot with its setup tint and no attachment; setting the same attachment again keeps
 * deform and sequence frame.
 */
#include "engine/skeleton/Slot.hpp"

namespace eng {

Slot::Slot(const SlotData& data, Bone& bone) : _data(&data), _bone(&bone), _color(data.color), _darkColor(data.darkColor) {}

void Slot::setAttachment(const Attachment* attachment) {
    if (attachment == _attachment) {
        return;
    }
    _attachment = attachment;
    _deform.clear();
    _sequenceIndex = -1;
}

} // namespace eng
