/*
 * Plays animation clips on numbered tracks, with a queue behind the current entry and crossfades
 * from the entries it replaced. Setting, adding or clearing entries changes the tracks at once,
 * and update moves time forward, but both report what happened by queuing notices. deliverEvents
 * then hands these to the listeners; update leaves that call to its caller, while the setters and
 * clearers make it themselves. apply writes the poses to a skeleton in track order, so a later
 * track works on top of earlier ones. Entries are pooled: an ended one rests in _retired until its
 * notices are delivered, then may be reused under the same pointer.
 */
#include "engine/skeleton/AnimationState.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {
// Loops one update fires completes and events for; a longer step skips the loops in between.
constexpr double kMaxLoopsPerUpdate = 100.0;
// Guards against endless hand-overs between queued entries within one update.
constexpr int kMaxHandOversPerUpdate = 1000;
// Before any key: a fresh entry's keys at time 0 still fire.
constexpr float kBeforeStart = -1.0f;
constexpr const char* kEmptyAnimationName = "<empty>";
// An entry's alpha above this shows its attachments and draw order.
constexpr float kSmallestAlpha = 1e-6f;

float mixWeight(const TrackEntry& entry) {
    const float duration = entry.getMixDuration();
    return duration > 0.0f ? std::min(entry.getMixTime() / duration, 1.0f) : 1.0f;
}
} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : AnimationState(std::make_shared<AnimationStateData>(std::move(data))) {}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> stateData)
    : _stateData(std::move(stateData)), _data(_stateData->getSharedSkeletonData()),
      _emptyAnimation(kEmptyAnimationName, {}, EventTimeline({})) {}

// An unknown name returns null and leaves the track as it was, so whatever is playing there goes
// on.
TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const AnimationClip* animation = findAnimation(name, trackIndex);
    return animation ? setAnimation(trackIndex, *animation, loop) : nullptr;
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const AnimationClip& animation, bool loop) {
    Track* track = trackFor(trackIndex);
    if (!track) {
        return nullptr;
    }
    // The mix is looked up for the pair of outgoing and incoming clips, so it has to be read
    // before replaceCurrent swaps the entry. An idle track has nothing to fade from and gets 0.
    const float mix = track->current ? _stateData->getMix(track->current->_animation, &animation) : 0.0f;
    return replaceCurrent(*track, trackIndex, animation, loop, mix);
}

// Fades a track out: the empty clip leaves the pose below it as it is, so the crossfade leads from
// the old animation back to that pose.
TrackEntry* AnimationState::setEmptyAnimation(int trackIndex, float mixDuration) {
    Track* track = trackFor(trackIndex);
    return track ? replaceCurrent(*track, trackIndex, _emptyAnimation, false, mixDuration) : nullptr;
}

// Replaces the current entry and everything queued behind it. The old entry is kept as the source
// of the crossfade if it was ever advanced and there is a mix duration; otherwise it ends here.
TrackEntry* AnimationState::replaceCurrent(Track& track, int trackIndex, const AnimationClip& animation,
                                           bool loop, float mixDuration) {
    TrackEntry* entry = newEntry(animation, trackIndex, loop);
    entry->setMixDuration(mixDuration);
    if (TrackEntry* current = track.current) {
        dropQueue(*current);
        queue(NoticeKind::Interrupt, *current);
        // The unseen entry passes its own mixing source on to the new one. It is then ended alone
        // with endEntry, because endWithMixingFrom would also end the source that is still needed.
        if (current->_fresh) {
            // Never applied: nothing to mix from but what it was mixing from.
            entry->_mixingFrom = current->_mixingFrom;
            current->_mixingFrom = nullptr;
            endEntry(*current);
        } else if (entry->_mixDuration > 0.0f) {
            entry->_mixingFrom = current;
        } else {
            endWithMixingFrom(*current);
        }
    }
    track.current = nullptr;
    startOnEmptyTrack(track, *entry);
    // Listeners may call back into this object and grow _tracks, which can move the Track objects.
    // The track reference must not be used after this call.
    deliverEvents();
    return entry;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const AnimationClip* animation = findAnimation(name, trackIndex);
    return animation ? addAnimation(trackIndex, *animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const AnimationClip& animation, bool loop,
                                         float delay) {
    Track* track = trackFor(trackIndex);
    if (!track) {
        return nullptr;
    }
    // The new entry will follow the last one in the queue, not the one playing now, so the mix is
    // chosen against that last entry.
    const TrackEntry* last = track->current;
    while (last && last->_next) {
        last = last->_next;
    }
    const float mix = last ? _stateData->getMix(last->_animation, &animation) : 0.0f;
    return queueEntry(*track, trackIndex, animation, loop, delay, mix);
}

TrackEntry* AnimationState::addEmptyAnimation(int trackIndex, float mixDuration, float delay) {
    Track* track = trackFor(trackIndex);
    return track ? queueEntry(*track, trackIndex, _emptyAnimation, false, delay, mixDuration) : nullptr;
}

// On a busy track the delay is a point in the previous entry's track time; on an idle track it is
// a wait before the new entry plays. Zero or less on a busy track means relative to the end of the
// previous entry. A delay that is not finite is treated as 0.
TrackEntry* AnimationState::queueEntry(Track& track, int trackIndex, const AnimationClip& animation,
                                       bool loop, float delay, float mixDuration) {
    if (!std::isfinite(delay)) {
        delay = 0.0f;
    }
    TrackEntry* entry = newEntry(animation, trackIndex, loop);
    entry->setMixDuration(mixDuration);
    // With nothing to follow, the entry becomes current immediately and its Start notice goes out
    // now, even if _wait still keeps apply from showing it.
    if (!track.current) {
        entry->_delay = std::max(delay, 0.0f);
        entry->_wait = entry->_delay;
        startOnEmptyTrack(track, *entry);
        deliverEvents();
        return entry;
    }
    TrackEntry* last = track.current;
    while (last->_next) {
        last = last->_next;
    }
    // A looping entry ends at its next wrap: with duration 1 and track time 2.3 that is 3, so
    // delay 0 and a mix of 0.2 give 2.8. A clip without length has no wrap to compute, so its
    // present track time serves as the end.
    if (delay <= 0.0f) {
        const float duration = last->_animation->getDuration();
        float end = duration;
        if (duration <= 0.0f) {
            end = last->_trackTime;
        } else if (last->_loop) {
            end = duration * (std::floor(last->_trackTime / duration) + 1.0f);
        }
        // The crossfade ends where the previous entry does.
        delay = std::max(end + delay - entry->_mixDuration, 0.0f);
    }
    entry->_delay = delay;
    last->_next = entry;
    return entry;
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) {
        return;
    }
    clearTrackQuietly(_tracks[static_cast<std::size_t>(trackIndex)]);
    deliverEvents();
}

// Clears all tracks before delivering anything, because a listener that starts an animation could
// resize _tracks during the loop.
void AnimationState::clearTracks() {
    for (Track& track : _tracks) {
        clearTrackQuietly(track);
    }
    deliverEvents();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) {
        return nullptr;
    }
    return _tracks[static_cast<std::size_t>(trackIndex)].current;
}

// Moves the tracks forward and queues notices without delivering them. A negative, NaN or infinite
// step becomes 0, and a step of 0 still runs the tracks, so a fresh entry fires its keys at time
// 0.
void AnimationState::update(float dt) {
    float scaled = dt * _timeScale;
    if (!(scaled > 0.0f) || !std::isfinite(scaled)) {
        scaled = 0.0f;
    }
    // Listeners run later, so the tracks cannot change while they are advanced.
    for (Track& track : _tracks) {
        // Mixing goes first. A crossfade that advanceTrack starts in this same update already
        // receives its leftover time there, and would otherwise be advanced by the full step as
        // well.
        if (track.current) {
            advanceMixing(*track.current, scaled);
        }
        advanceTrack(track, scaled);
    }
}

// An entry still waiting leaves the skeleton alone. A track whose last clip ran out has no current
// entry and keeps showing that clip at its end time.
void AnimationState::apply(Skeleton& skeleton) const {
    for (const Track& track : _tracks) {
        if (track.current) {
            if (track.current->_wait <= 0.0f) {
                applyEntry(*track.current, skeleton, 0);
            }
        } else if (track.held) {
            track.held->apply(skeleton, track.held->getDuration());
        }
    }
}

// Applies an entry together with the chain it is mixing from, oldest first. Each depth uses two
// scratch poses, 0 and 1 for the current entry, 2 and 3 for its source and so on, so the recursion
// cannot overwrite a pose the caller still needs.
void AnimationState::applyEntry(const TrackEntry& entry, Skeleton& skeleton, std::size_t depth) const {
    const TrackEntry* from = entry._mixingFrom;
    // With no crossfade, full alpha and no additive blending, the clip can write straight to the
    // skeleton and no pose has to be captured.
    if (!from && entry._alpha >= 1.0f && entry._mixBlend != MixBlend::Add) {
        entry._animation->apply(skeleton, entry.getAnimationTime());
        return;
    }
    SkeletonPose& base = scratchPose(depth * 2);
    base.capture(skeleton);
    if (!from) {
        applyOwnPose(entry, skeleton, base);
        return;
    }
    applyEntry(*from, skeleton, depth + 1);
    SkeletonPose& fromPose = scratchPose(depth * 2 + 1);
    fromPose.capture(skeleton);
    // Normally the incoming clip starts from the pose below the track, so what it does not animate
    // fades back to that. With _holdPrevious it starts from the outgoing pose, and those parts
    // stay where the old clip put them.
    if (!entry._holdPrevious) {
        base.restore(skeleton);
    }
    applyOwnPose(entry, skeleton, entry._holdPrevious ? fromPose : base);
    SkeletonPose::mixToward(skeleton, fromPose, mixWeight(entry), from->_attachmentThreshold);
}

// Applies one entry without its mixing source. The caller must have captured the skeleton's
// present pose in under, because the additive branch overwrites the skeleton with the setup pose.
void AnimationState::applyOwnPose(const TrackEntry& entry, Skeleton& skeleton,
                                  const SkeletonPose& under) const {
    if (entry._mixBlend == MixBlend::Add) {
        skeleton.setBonesToSetupPose();
        skeleton.setSlotsToSetupPose();
        // Captured before the clip runs, as the reference from which the additive change is
        // measured.
        _setupPose.capture(skeleton);
        entry._animation->apply(skeleton, entry.getAnimationTime());
        SkeletonPose::addOnto(skeleton, under, _setupPose, entry._alpha);
        return;
    }
    entry._animation->apply(skeleton, entry.getAnimationTime());
    if (entry._alpha < 1.0f) {
        SkeletonPose::mixToward(skeleton, under, entry._alpha, kSmallestAlpha);
    }
}

// Grows the pool on demand. The poses are held by pointer, so references handed out earlier stay
// valid when the vector reallocates. apply is const but writes to these buffers, so two apply
// calls on one object must not overlap.
SkeletonPose& AnimationState::scratchPose(std::size_t index) const {
    while (_poses.size() <= index) {
        _poses.push_back(std::make_unique<SkeletonPose>());
    }
    return *_poses[index];
}

// Runs listeners in the order the notices were queued. A nested call, made when a listener sets or
// clears a track, returns at once and the outer loop delivers what was added.
void AnimationState::deliverEvents() {
    if (_delivering) {
        return;
    }
    _delivering = true;
    // By index: listeners may queue more notices while this loop runs.
    for (std::size_t i = 0; i < _notices.size(); ++i) {
        // Taken by value, since a listener that queues more notices can reallocate _notices under
        // a reference.
        const Notice notice = _notices[i];
        deliver(notice);
    }
    _notices.clear();
    _delivering = false;
    // Entries become reusable only now. Any earlier, a listener starting an animation could reset
    // an entry that a pending notice still points to.
    _free.insert(_free.end(), _retired.begin(), _retired.end());
    _retired.clear();
}

// Creates missing tracks up to the index, which may move existing ones, so Track pointers from
// earlier calls become invalid. An index out of range is logged and gives null.
AnimationState::Track* AnimationState::trackFor(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        log("skeleton %s: track %d is outside 0..%d", _data->name.c_str(), trackIndex, kMaxTracks - 1);
        return nullptr;
    }
    if (static_cast<std::size_t>(trackIndex) >= _tracks.size()) {
        _tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    }
    return &_tracks[static_cast<std::size_t>(trackIndex)];
}

const AnimationClip* AnimationState::findAnimation(const std::string& name, int trackIndex) const {
    const AnimationClip* animation = _data->findAnimation(name);
    if (!animation) {
        log("skeleton %s: no animation named '%s' (track %d)", _data->name.c_str(), name.c_str(), trackIndex);
        MissingContent::note(MissingContent::Kind::Animation, _data->name + " " + name);
    }
    return animation;
}

TrackEntry* AnimationState::newEntry(const AnimationClip& animation, int trackIndex, bool loop) {
    TrackEntry* entry = nullptr;
    if (_free.empty()) {
        _entries.push_back(std::make_unique<TrackEntry>());
        entry = _entries.back().get();
    } else {
        entry = _free.back();
        _free.pop_back();
    }
    entry->reset(animation, trackIndex, loop);
    return entry;
}

void AnimationState::startOnEmptyTrack(Track& track, TrackEntry& entry) {
    track.current = &entry;
    track.held = nullptr;
    queue(NoticeKind::Start, entry);
}

// Queued entries never started, so they get Dispose but neither Interrupt nor End.
void AnimationState::dropQueue(TrackEntry& entry) {
    for (TrackEntry* queued = entry._next; queued;) {
        TrackEntry* following = queued->_next;
        queue(NoticeKind::Dispose, *queued);
        _retired.push_back(queued);
        queued = following;
    }
    entry._next = nullptr;
}

// Queues the final two notices and retires the entry. It does not follow _mixingFrom, so the
// caller has to end that chain or hand it on first.
void AnimationState::endEntry(TrackEntry& entry) {
    queue(NoticeKind::End, entry);
    queue(NoticeKind::Dispose, entry);
    _retired.push_back(&entry);
}

void AnimationState::endWithMixingFrom(TrackEntry& entry) {
    for (TrackEntry* ending = &entry; ending;) {
        TrackEntry* from = ending->_mixingFrom;
        ending->_mixingFrom = nullptr;
        endEntry(*ending);
        ending = from;
    }
}

// Advances the crossfades below this entry from the oldest up. Once the mix time reaches the
// duration, the source and anything it was still mixing from end together.
void AnimationState::advanceMixing(TrackEntry& entry, float dt) {
    TrackEntry* from = entry._mixingFrom;
    if (!from) {
        return;
    }
    advanceMixing(*from, dt);
    entry._mixTime += dt;
    if (entry._mixTime >= entry._mixDuration) {
        entry._mixingFrom = nullptr;
        endWithMixingFrom(*from);
        return;
    }
    // Mixing out, it keeps playing without firing events.
    const float timeScale = std::isfinite(from->_timeScale) ? std::max(from->_timeScale, 0.0f) : 0.0f;
    from->_trackTime += dt * timeScale;
}

// Detaches the current entry before ending it and leaves delivery to the caller, so that several
// tracks can be cleared in one go. The held pose is dropped too.
void AnimationState::clearTrackQuietly(Track& track) {
    track.held = nullptr;
    if (!track.current) {
        return;
    }
    TrackEntry* current = track.current;
    dropQueue(*current);
    track.current = nullptr;
    endWithMixingFrom(*current);
}

// Spends one time step on a track, passing what is left from entry to entry when the step crosses
// one or more hand-overs.
void AnimationState::advanceTrack(Track& track, float dt) {
    float remaining = dt;
    for (int handOvers = 0; track.current && handOvers < kMaxHandOversPerUpdate; ++handOvers) {
        TrackEntry& entry = *track.current;
        if (entry._wait > 0.0f) {
            // A wait of 0.5 with a step of 0.2 leaves 0.3. With a step of 0.7 the wait ends and
            // the remaining 0.2 plays the entry.
            if (remaining < entry._wait) {
                entry._wait -= remaining;
                return;
            }
            remaining -= entry._wait;
            entry._wait = 0.0f;
        }
        const float timeScale = std::isfinite(entry._timeScale) ? std::max(entry._timeScale, 0.0f) : 0.0f;
        const float from = entry._trackTime;
        const float to = from + remaining * timeScale;
        TrackEntry* next = entry._next;
        const bool handOver = next && to >= next->_delay;
        // An entry queued with a delay that has already passed takes over at the present time, so
        // track time never runs backwards.
        const float until = handOver ? std::max(next->_delay, from) : to;
        queueKeys(entry, from, until, handOver);
        entry._trackTime = until;
        // Cleared only after queueKeys, which reads it to decide whether keys at time 0 are still
        // due.
        entry._fresh = false;
        if (handOver) {
            // Converts the overshoot back to unscaled time for the next entry. At time scale 2,
            // going from 0.9 to 1.1 past a delay of 1.0 leaves 0.1 of track time, which is 0.05 of
            // the step.
            remaining = timeScale > 0.0f ? (to - until) / timeScale : 0.0f;
            entry._next = nullptr;
            queue(NoticeKind::Interrupt, entry);
            if (next->_mixDuration > 0.0f) {
                next->_mixingFrom = &entry;
                next->_mixTime = remaining;
            } else {
                endWithMixingFrom(entry);
            }
            track.current = next;
            queue(NoticeKind::Start, *next);
            continue;
        }
        // A finished entry stays current while a successor is queued or its crossfade is running,
        // since endEntry would not end the mixing source. Afterwards the clip moves to held, so
        // its last pose remains visible.
        if (!entry._loop && entry._completed && !next && !entry._mixingFrom) {
            track.current = nullptr;
            track.held = entry._animation;
            endEntry(entry);
        }
        return;
    }
}

// Queues the event keys and Complete notices for the stretch from one track time to another.
// endsHere tells that the entry is being handed over at until.
void AnimationState::queueKeys(TrackEntry& entry, float from, float until, bool endsHere) {
    const float duration = entry._animation->getDuration();
    // Clips that do not loop, or have no length, complete once. Times are cut off at the duration:
    // going from 0.8 to 1.4 in a clip of length 1 queues the events from 0.8 to 1 and then
    // Complete.
    if (!entry._loop || duration <= 0.0f) {
        if (entry._completed) {
            return;
        }
        queueEventsBetween(entry, entry._fresh ? kBeforeStart : std::min(from, duration),
                           std::min(until, duration));
        if (until >= duration) {
            entry._completed = true;
            queue(NoticeKind::Complete, entry);
        }
        return;
    }
    const double length = duration;
    const double lastLoop = std::floor(until / length);
    const double startLoop = entry._fresh ? 0.0 : std::floor(from / length);
    double loopsPassed = lastLoop - startLoop;
    // Written as a negated comparison so that NaN also ends up as 0 before the conversion to int.
    if (!(loopsPassed >= 0.0)) {
        loopsPassed = 0.0;
    }
    const bool skipped = loopsPassed > kMaxLoopsPerUpdate;
    const int lastIndex = static_cast<int>(std::min(loopsPassed, kMaxLoopsPerUpdate));
    const double firstLoop = skipped ? lastLoop - kMaxLoopsPerUpdate : startLoop;
    // Counted in integers: at huge times adding one to a double loop number changes nothing.
    for (int index = 0; index <= lastIndex; ++index) {
        const double loop = firstLoop + index;
        const bool first = index == 0;
        const bool last = index == lastIndex;
        const float after =
            first && !skipped && !entry._fresh ? static_cast<float>(from - loop * length) : kBeforeStart;
        const float upTo = last ? static_cast<float>(until - loop * length) : duration;
        // An entry handed over exactly at a wrap does not begin its next loop.
        if (last && !first && endsHere && upTo <= 0.0f) {
            break;
        }
        queueEventsBetween(entry, after, upTo);
        if (!last) {
            entry._completed = true;
            queue(NoticeKind::Complete, entry);
        }
    }
}

void AnimationState::queueEventsBetween(TrackEntry& entry, float after, float upTo) {
    const EventTimeline& events = entry._animation->getEvents();
    const auto [first, last] = events.findBetween(after, upTo);
    for (std::size_t i = first; i < last; ++i) {
        queue(NoticeKind::SkeletonEvent, entry, &events.getEvents()[i]);
    }
}

void AnimationState::queue(NoticeKind kind, TrackEntry& entry, const SkeletonEvent* event) {
    _notices.push_back({kind, &entry, event});
}

// Calls the entry's own listener first, then the one shared by the whole state. Either may be
// unset.
void AnimationState::deliver(const Notice& notice) {
    TrackEntry& entry = *notice.entry;
    if (notice.kind == NoticeKind::SkeletonEvent) {
        // Copies, so that a listener may replace itself while it runs.
        const TrackEventListener own = entry._onEvent;
        if (own) {
            own(entry, *notice.event);
        }
        const TrackEventListener shared = _onEvent;
        if (shared) {
            shared(entry, *notice.event);
        }
        return;
    }
    // Start is the preset choice, and the switch replaces both pointers for the other kinds, so a
    // new notice kind without a case would reach the Start listeners.
    TrackEntryListener TrackEntry::*ownMember = &TrackEntry::_onStart;
    const TrackEntryListener* sharedMember = &_onStart;
    switch (notice.kind) {
    case NoticeKind::Interrupt:
        ownMember = &TrackEntry::_onInterrupt;
        sharedMember = &_onInterrupt;
        break;
    case NoticeKind::Complete:
        ownMember = &TrackEntry::_onComplete;
        sharedMember = &_onComplete;
        break;
    case NoticeKind::End:
        ownMember = &TrackEntry::_onEnd;
        sharedMember = &_onEnd;
        break;
    case NoticeKind::Dispose:
        ownMember = &TrackEntry::_onDispose;
        sharedMember = &_onDispose;
        break;
    default:
        break;
    }
    const TrackEntryListener own = entry.*ownMember;
    if (own) {
        own(entry);
    }
    const TrackEntryListener shared = *sharedMember;
    if (shared) {
        shared(entry);
    }
}

} // namespace eng
