#pragma once

#include "engine/skeleton/KeyCurve.hpp"

#include <cstddef>
#include <vector>

namespace eng {

// Key times in ascending order, one or more float channels per key and the curve from each key
// to the next.
class Keyframes {
public:
    Keyframes(std::size_t channelCount, std::size_t frameCount);

    std::size_t getChannelCount() const { return _channelCount; }
    std::size_t getFrameCount() const { return _times.size(); }
    void setKey(std::size_t frame, float time, const float* values);
    void setCurve(std::size_t frame, std::size_t channel, const KeyCurve& curve);
    float getTime(std::size_t frame) const { return _times[frame]; }
    float getValue(std::size_t frame, std::size_t channel) const {
        return _values[frame * _channelCount + channel];
    }
    float getDuration() const { return _times.empty() ? 0.0f : _times.back(); }

    // The last key at or before the time; -1 before the first key.
    int findFrame(float time) const;
    // Fraction of the way from the frame's key to the next one at the time, after the curve;
    // 0 on the last key.
    float percentAt(int frame, std::size_t channel, float time) const;
    // The channel's value at the time; frame from findFrame(time), not -1.
    float valueAt(int frame, std::size_t channel, float time) const;

private:
    std::size_t _channelCount;
    std::vector<float> _times;
    std::vector<float> _values;
    std::vector<KeyCurve> _curves;
};

} // namespace eng
