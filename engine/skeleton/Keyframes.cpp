/*
 * Stores keys in flat arrays and samples them over time. findFrame picks a key, then valueAt
 * blends its value with the next key's by the fraction from percentAt. Values and curves are laid
 * out key by key, so one channel sits at frame * channel count + channel. Times must ascend,
 * because the search is binary.
 */
#include "engine/skeleton/Keyframes.hpp"

#include <algorithm>

namespace eng {

Keyframes::Keyframes(std::size_t channelCount, std::size_t frameCount)
    : _channelCount(channelCount), _times(frameCount, 0.0f), _values(frameCount * channelCount, 0.0f),
      _curves(frameCount * channelCount) {}

void Keyframes::setKey(std::size_t frame, float time, const float* values) {
    _times[frame] = time;
    std::copy(values, values + _channelCount,
              _values.begin() + static_cast<std::ptrdiff_t>(frame * _channelCount));
}

void Keyframes::setCurve(std::size_t frame, std::size_t channel, const KeyCurve& curve) {
    _curves[frame * _channelCount + channel] = curve;
}

int Keyframes::findFrame(float time) const {
    // upper_bound gives the first key later than the time: with keys at 0, 1 and 2, time 1 finds
    // index 2 and returns 1. Of keys sharing a time, the last is chosen.
    const auto after = std::upper_bound(_times.begin(), _times.end(), time);
    return static_cast<int>(after - _times.begin()) - 1;
}

float Keyframes::percentAt(int frame, std::size_t channel, float time) const {
    const std::size_t index = static_cast<std::size_t>(frame);
    if (index + 1 >= _times.size()) {
        return 0.0f;
    }
    const float start = _times[index];
    const float span = _times[index + 1] - start;
    // Two keys at the same time would divide by zero, so their span counts as fully passed.
    const float p = span > 0.0f ? std::clamp((time - start) / span, 0.0f, 1.0f) : 1.0f;
    return _curves[index * _channelCount + channel].apply(p);
}

float Keyframes::valueAt(int frame, std::size_t channel, float time) const {
    const std::size_t index = static_cast<std::size_t>(frame);
    const float from = getValue(index, channel);
    // The last key has no successor, so its value holds from then on.
    if (index + 1 >= _times.size()) {
        return from;
    }
    return from + (getValue(index + 1, channel) - from) * percentAt(frame, channel, time);
}

} // namespace eng
