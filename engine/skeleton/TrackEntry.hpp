#pragma once

#include "engine/skeleton/AnimationClip.hpp"

#include <functional>
#include <string>

namespace eng {

class TrackEntry;

// Listener types of the animation state. The entry and event are borrowed for the call only.
using TrackEntryListener = std::function<void(TrackEntry& entry)>;
using TrackEventListener = std::function<void(TrackEntry& entry, const SkeletonEvent& event)>;

// One animation played on a track of an AnimationState, current or queued. Owned by the state: a
// pointer to it stays valid until its "end" has been delivered (or, for a queued entry that never
// started, until it is dropped from the queue).
class TrackEntry {
public:
    int getTrackIndex() const { return _trackIndex; }
    const AnimationClip& getAnimation() const { return *_animation; }
    const std::string& getAnimationName() const { return _animation->getName(); }
    bool getLoop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    // Seconds on the previous entry's track time after which a queued entry starts; for an
    // entry added to an empty track, the wait before its time runs.
    float getDelay() const { return _delay; }
    // Seconds since the entry became current (its own time scale applied).
    float getTrackTime() const { return _trackTime; }
    // Time within the animation: wrapped when looping, held at the end otherwise.
    float getAnimationTime() const;
    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float timeScale) { _timeScale = timeScale; }
    // The entry has passed its end at least once.
    bool isComplete() const { return _completed; }

    // Per-entry listeners; they run before the state's own listeners.
    void setStartListener(TrackEntryListener listener) { _onStart = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { _onEnd = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { _onComplete = std::move(listener); }
    void setEventListener(TrackEventListener listener) { _onEvent = std::move(listener); }

private:
    friend class AnimationState;

    void reset(const AnimationClip& animation, int trackIndex, bool loop);

    const AnimationClip* _animation = nullptr;
    int _trackIndex = 0;
    bool _loop = false;
    float _delay = 0.0f;
    // Wait left before the time of an entry added to an empty track with a delay starts to run.
    float _wait = 0.0f;
    float _trackTime = 0.0f;
    float _timeScale = 1.0f;
    // No update has moved it yet: its keys at time 0 are still to fire.
    bool _fresh = true;
    bool _completed = false;
    TrackEntry* _next = nullptr;
    TrackEntryListener _onStart;
    TrackEntryListener _onEnd;
    TrackEntryListener _onComplete;
    TrackEventListener _onEvent;
};

} // namespace eng
