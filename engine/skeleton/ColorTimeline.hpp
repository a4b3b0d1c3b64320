#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

namespace eng {

// Which channels of the slot colour a timeline keys; the "2" kinds also key the dark colour's rgb.
enum class ColorChannels { Rgba, Rgb, Alpha, Rgba2, Rgb2 };

// Keyed channels replace those of the slot's setup colours; each channel has its own curve.
class ColorTimeline : public SkeletonTimeline {
public:
    static std::size_t channelsOf(ColorChannels channels);

    ColorTimeline(ColorChannels channels, int slotIndex, Keyframes keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return _keys.getDuration(); }

private:
    ColorChannels _channels;
    int _slotIndex;
    Keyframes _keys;
};

} // namespace eng
