#pragma once

#include "engine/skeleton/AnimationStateData.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonPose.hpp"
#include "engine/skeleton/TrackEntry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Skeleton;

// Plays animations on numbered tracks: each track has a current entry and a queue behind it;
// tracks are applied in ascending order, so a higher track overrides only what it keys. A change
// of animation crossfades over the mix duration the state data gives for the pair (none by
// default: an instant switch); the entry mixed from keeps playing, silently, until the
// crossfade ends.
//
// Listener calls ("start", "interrupt", "event", "complete", "end", "dispose") are queued while
// the state changes and delivered afterwards, in the order they happened: update() queues them,
// deliverEvents() delivers them; setAnimation, addAnimation and clearing deliver before they
// return. Listeners may call any function of the state; what they cause is delivered after them,
// in the same pass. Per-entry listeners run before the state's own.
//
// A non-looping entry without a follower gets "end" right after its "complete" (once it no
// longer mixes from another) and leaves the track, and the track keeps holding the last pose of
// its animation until something else is set on it or it is cleared.
class AnimationState {
public:
    static constexpr int kMaxTracks = 32;

    // Without state data every change is an instant switch.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    explicit AnimationState(std::shared_ptr<AnimationStateData> stateData);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& getData() const { return *_data; }
    // Mix durations; shared with every state made from the same data object.
    AnimationStateData& getStateData() { return *_stateData; }
    const AnimationStateData& getStateData() const { return *_stateData; }

    // Drops the track's queue and replaces its current entry: with no mix duration for the pair,
    // "interrupt", "end" and "dispose" of the old, then "start" of the new; with one, "interrupt"
    // of the old and "start" of the new, and the old ends when the crossfade does. All delivered
    // before returning. An entry that was never applied is replaced, not mixed from. Null,
    // logged, for an unknown name or a track index outside 0..kMaxTracks-1.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* setAnimation(int trackIndex, const AnimationClip& animation, bool loop);
    // Queues behind the track's last entry. delay > 0: seconds on the previous entry's time after
    // it started; delay <= 0: at the previous entry's end (a looping one's end of its next loop)
    // plus delay minus its mix duration. On an empty track it acts as setAnimation and delay > 0
    // postpones its time.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int trackIndex, const AnimationClip& animation, bool loop, float delay);
    // Fade the track out to what lies below it (the setup pose on track 0) over `mixDuration`,
    // through an entry of an empty animation that then ends.
    TrackEntry* setEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* addEmptyAnimation(int trackIndex, float mixDuration, float delay);
    // Ends the current entry and those it mixes from ("end", "dispose"), drops the queue
    // ("dispose") and the held pose.
    void clearTrack(int trackIndex);
    void clearTracks();
    // Null when the track plays nothing.
    TrackEntry* getCurrent(int trackIndex) const;

    // Advances every track by dt seconds (times the time scale) and queues the listener calls
    // for what happened: starts of queued entries, events passed, completed loops, ends.
    void update(float dt);
    // Poses the skeleton from its current pose with every track in ascending order.
    void apply(Skeleton& skeleton) const;
    // Delivers the queued listener calls (nothing when called from inside a listener: the
    // delivery under way picks them up).
    void deliverEvents();

    void setTimeScale(float timeScale) { _timeScale = timeScale; }
    float getTimeScale() const { return _timeScale; }

    void setStartListener(TrackEntryListener listener) { _onStart = std::move(listener); }
    void setEndListener(TrackEntryListener listener) { _onEnd = std::move(listener); }
    void setCompleteListener(TrackEntryListener listener) { _onComplete = std::move(listener); }
    void setEventListener(TrackEventListener listener) { _onEvent = std::move(listener); }
    void setInterruptListener(TrackEntryListener listener) { _onInterrupt = std::move(listener); }
    void setDisposeListener(TrackEntryListener listener) { _onDispose = std::move(listener); }

private:
    struct Track {
        TrackEntry* current = nullptr;
        // The animation whose last pose the track holds after a non-looping entry ended alone.
        const AnimationClip* held = nullptr;
    };
    enum class NoticeKind { Start, Interrupt, SkeletonEvent, Complete, End, Dispose };
    struct Notice {
        NoticeKind kind;
        TrackEntry* entry;
        const SkeletonEvent* event;
    };

    Track* trackFor(int trackIndex);
    TrackEntry* replaceCurrent(Track& track, int trackIndex, const AnimationClip& animation, bool loop,
                               float mixDuration);
    TrackEntry* queueEntry(Track& track, int trackIndex, const AnimationClip& animation, bool loop,
                           float delay, float mixDuration);
    void endWithMixingFrom(TrackEntry& entry);
    void advanceMixing(TrackEntry& entry, float dt);
    void applyEntry(const TrackEntry& entry, Skeleton& skeleton, std::size_t depth) const;
    void applyOwnPose(const TrackEntry& entry, Skeleton& skeleton, const SkeletonPose& under) const;
    SkeletonPose& scratchPose(std::size_t index) const;
    const AnimationClip* findAnimation(const std::string& name, int trackIndex) const;
    TrackEntry* newEntry(const AnimationClip& animation, int trackIndex, bool loop);
    void startOnEmptyTrack(Track& track, TrackEntry& entry);
    void dropQueue(TrackEntry& entry);
    void endEntry(TrackEntry& entry);
    void clearTrackQuietly(Track& track);
    void advanceTrack(Track& track, float dt);
    void queueKeys(TrackEntry& entry, float from, float until, bool endsHere);
    void queueEventsBetween(TrackEntry& entry, float after, float upTo);
    void queue(NoticeKind kind, TrackEntry& entry, const SkeletonEvent* event = nullptr);
    void deliver(const Notice& notice);

    std::shared_ptr<AnimationStateData> _stateData;
    std::shared_ptr<const SkeletonData> _data;
    // The keyless animation of empty entries.
    AnimationClip _emptyAnimation;
    std::vector<Track> _tracks;
    float _timeScale = 1.0f;
    TrackEntryListener _onStart;
    TrackEntryListener _onEnd;
    TrackEntryListener _onComplete;
    TrackEventListener _onEvent;
    TrackEntryListener _onInterrupt;
    TrackEntryListener _onDispose;

    std::vector<Notice> _notices;
    bool _delivering = false;
    std::vector<std::unique_ptr<TrackEntry>> _entries;
    // Entries that left their track; reused once no queued notice can point at them.
    std::vector<TrackEntry*> _retired;
    std::vector<TrackEntry*> _free;
    // Poses crossfades blend between, two per level of mixing; kept to avoid allocating.
    mutable std::vector<std::unique_ptr<SkeletonPose>> _poses;
    mutable SkeletonPose _setupPose;
};

} // namespace eng
