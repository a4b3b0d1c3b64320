/*
 * Works out an entry's time within its animation, limits its mix settings to usable values and
 * returns it to defaults for a new animation.
 */
#include "engine/skeleton/TrackEntry.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

float TrackEntry::getAnimationTime() const {
    const float duration = _animation->getDuration();
    // A zero duration would make fmod return NaN.
    if (duration <= 0.0f) {
        return 0.0f;
    }
    // With a duration of 2 and a track time of 5, looping gives 1 and not looping gives 2.
    return _loop ? std::fmod(_trackTime, duration) : std::min(_trackTime, duration);
}

void TrackEntry::setMixDuration(float seconds) {
    _mixDuration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void TrackEntry::setAlpha(float alpha) {
    // Checked first because clamp would let NaN through.
    _alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
}

// Clears the listeners too, so none set earlier fires for the new animation.
void TrackEntry::reset(const AnimationClip& animation, int trackIndex, bool loop) {
    _animation = &animation;
    _trackIndex = trackIndex;
    _loop = loop;
    _delay = 0.0f;
    _wait = 0.0f;
    _trackTime = 0.0f;
    _timeScale = 1.0f;
    _fresh = true;
    _completed = false;
    _next = nullptr;
    _mixingFrom = nullptr;
    _mixDuration = 0.0f;
    _mixTime = 0.0f;
    _alpha = 1.0f;
    _mixBlend = MixBlend::Replace;
    _holdPrevious = false;
    _attachmentThreshold = 0.0f;
    _onInterrupt = nullptr;
    _onDispose = nullptr;
    _onStart = nullptr;
    _onEnd = nullptr;
    _onComplete = nullptr;
    _onEvent = nullptr;
}

} // namespace eng
