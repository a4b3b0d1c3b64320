#pragma once

#include "engine/skeleton/Keyframes.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

namespace eng {

// Which channels of the slot colour a timeline keys.
enum class ColorChannels { Rgba, Rgb, Alpha };

// Keyed channels replace those of the slot's setup colour; each channel has its own curve.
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
