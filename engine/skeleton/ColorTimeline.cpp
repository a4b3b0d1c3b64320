/*
 * Writes the keyed colours of one slot. apply() asks the keyframes for the frame at the given
 * time, then samples one curve per channel, so channelsOf() and the channel indexes in apply()
 * must describe the same layout: light colour first, dark rgb after it.
 */
#include "engine/skeleton/ColorTimeline.hpp"

#include "engine/skeleton/Skeleton.hpp"

#include <cassert>

namespace eng {

std::size_t ColorTimeline::channelsOf(ColorChannels channels) {
    switch (channels) {
    case ColorChannels::Rgba:
        return 4;
    case ColorChannels::Rgb:
        return 3;
    case ColorChannels::Alpha:
        return 1;
    case ColorChannels::Rgba2:
        return 7;
    case ColorChannels::Rgb2:
        return 6;
    }
    return 1;
}

ColorTimeline::ColorTimeline(ColorChannels channels, int slotIndex, Keyframes keys)
    : _channels(channels), _slotIndex(slotIndex), _keys(std::move(keys)) {
    // Checks the member because `keys` has been moved from by now.
    assert(_keys.getChannelCount() == channelsOf(channels) && "wrong channel count for the colour timeline");
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
    const int frame = _keys.findFrame(time);
    // Without a frame for this time the slot keeps the colours it has.
    if (frame < 0) {
        return;
    }
    Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(_slotIndex)];
    Color4F& color = slot.getColor();
    if (_channels == ColorChannels::Alpha) {
        color.a = _keys.valueAt(frame, 0, time);
        return;
    }
    color.r = _keys.valueAt(frame, 0, time);
    color.g = _keys.valueAt(frame, 1, time);
    color.b = _keys.valueAt(frame, 2, time);
    const bool withAlpha = _channels == ColorChannels::Rgba || _channels == ColorChannels::Rgba2;
    if (withAlpha) {
        color.a = _keys.valueAt(frame, 3, time);
    }
    if (_channels == ColorChannels::Rgba2 || _channels == ColorChannels::Rgb2) {
        // The dark rgb follows the light channels: indexes 4 to 6 for Rgba2, 3 to 5 for Rgb2.
        const std::size_t dark = withAlpha ? 4 : 3;
        Color4F& darkColor = slot.getDarkColor();
        darkColor.r = _keys.valueAt(frame, dark, time);
        darkColor.g = _keys.valueAt(frame, dark + 1, time);
        darkColor.b = _keys.valueAt(frame, dark + 2, time);
    }
}

} // namespace eng
