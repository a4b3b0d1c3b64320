#pragma once

#include "engine/skeleton/AnimationClip.hpp"

#include <functional>
#include <string>

namespace eng {

class TrackEntry;

// How an entry's pose combines with the pose of the tracks below it. Every frame starts from the
// setup pose, so Setup and First act as Replace: the entry's keyed values replace (by its alpha)
// what lies below. Add adds the entry's change from the setup pose to what lies below.
enum class MixBlend { Setup, First, Replace, Add };

// Listener types of the animation state. The entry and event are borrowed for the call only.
using TrackEntryListener = std::function<void(TrackEntry& entry)>;
using TrackEventListener = std::function<void(TrackEntry& entry, const SkeletonEvent& event)>;

// One animation played on a track of an AnimationState, current, queued or mixing out. Owned by
// the state: a pointer to it stays valid until its "dispose" has been delivered.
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

    // Seconds over which this entry crossfades in from the one it replaces (set from the state's
    // mix durations when the entry is made; may be changed until it starts).
    float getMixDuration() const { return _mixDuration; }
    void setMixDuration(float seconds);
    // Seconds of the crossfade done so far.
    float getMixTime() const { return _mixTime; }
    // The entry this one is crossfading from, or null.
    TrackEntry* getMixingFrom() const { return _mixingFrom; }
    // 0..1: how much of this entry's pose goes over the tracks below it.
    float getAlpha() const { return _alpha; }
    void setAlpha(float alpha);
    MixBlend getMixBlend() const { return _mixBlend; }
    void setMixBlend(MixBlend blend) { _mixBlend = blend; }
    // Holds the entry it crossfades from at its full pose until the crossfade ends, instead of
    // letting what only that entry keys fade toward the tracks below.
    bool getHoldPrevious() const { return _holdPrevious; }
    void setHoldPrevious(bool hold) { _holdPrevious = hold; }
    // While this entry mixes out, its attachments and draw order still show until the incoming
    // entry's share reaches the threshold (0: the incoming entry's show at once).
    float getAttachmentThreshold() const { return _attachmentThreshold; }
    void setAttachmentThreshold(float threshold) { _attachmentThreshold = threshold; }

    // Per-entry listeners; they run before the state's own listeners.
    void setStartListener(TrackEntryListener listener) { _onStart = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { _onEnd = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { _onComplete = std::move(listener); }
    void setEventListener(TrackEventListener listener) { _onEvent = std::move(listener); }
    void setInterruptListener(TrackEntryListener listener) { _onInterrupt = std::move(listener); }
    void setDisposeListener(TrackEntryListener listener) { _onDispose = std::move(listener); }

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
    TrackEntry* _mixingFrom = nullptr;
    float _mixDuration = 0.0f;
    float _mixTime = 0.0f;
    float _alpha = 1.0f;
    MixBlend _mixBlend = MixBlend::Replace;
    bool _holdPrevious = false;
    float _attachmentThreshold = 0.0f;
    TrackEntryListener _onInterrupt;
    TrackEntryListener _onDispose;
    TrackEntryListener _onStart;
    TrackEntryListener _onEnd;
    TrackEntryListener _onComplete;
    TrackEventListener _onEvent;
};

} // namespace eng
