/*
 * Runs per-frame update callbacks and keyed timers, both filed under an opaque target pointer that
 * is compared but not dereferenced. update runs the updates first, then the timers. While
 * _updating is set, new entries wait in the pending lists and removals only mark entries dead, so
 * callbacks may change the schedule under the running loops; afterwards the dead are dropped and
 * the pending merged in. One set of paused targets serves both kinds.
 */
#include "engine/scene/Scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// Lower priorities run first; sequence keeps entries of equal priority in the order they were
// added.
struct Scheduler::UpdateEntry {
    const void* target;
    int priority;
    std::uint64_t sequence;
    Callback callback;
    bool dead = false;
};

// elapsed first measures the delay, then the time towards the next firing. repeat counts the
// firings after the first: with 2, the timer dies when timesFired reaches 3.
struct Scheduler::Timer {
    const void* target;
    std::string key;
    Callback callback;
    float interval;
    unsigned int repeat;
    float delay;
    double elapsed = 0.0;
    unsigned int timesFired = 0;
    bool delayDone;
    bool dead = false;
};

namespace {
// Times within this of an interval count as reaching it, so 1/60 s frames meet 0.05 s timers
// on the frame they should despite rounding.
constexpr double kTimeEpsilon = 1e-6;

// Destroys entries and shifts the rest, so it must not run while the update loops hold an index or
// reference into the list.
template <typename Entry> void dropDead(std::vector<std::unique_ptr<Entry>>& entries) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->dead; }),
                  entries.end());
}
} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Pending entries are searched too, so one added during this update can still be changed or
// cancelled. Dead ones are passed over, so scheduling again after a cancel makes a fresh entry.
Scheduler::UpdateEntry* Scheduler::findUpdate(const void* target) const {
    for (const auto* list : {&_updates, &_pendingUpdates}) {
        for (const auto& entry : *list) {
            if (!entry->dead && entry->target == target) {
                return entry.get();
            }
        }
    }
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto* list : {&_timers, &_pendingTimers}) {
        for (const auto& timer : *list) {
            if (!timer->dead && timer->target == target && timer->key == key) {
                return timer.get();
            }
        }
    }
    return nullptr;
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    // Passing false does not lift an earlier pause; that takes resumeTarget, forgetTarget or
    // unscheduleAll.
    if (paused) {
        _pausedTargets.insert(target);
    }
    if (UpdateEntry* existing = findUpdate(target)) {
        // The entry keeps its sequence, and moves to its new place when mergePending next sorts
        // the list.
        existing->priority = priority;
        existing->callback = std::move(callback);
        return;
    }
    auto entry =
        std::make_unique<UpdateEntry>(UpdateEntry{target, priority, _nextSequence++, std::move(callback)});
    (_updating ? _pendingUpdates : _updates).push_back(std::move(entry));
    if (!_updating) {
        // Called for its sort: the new entry sits at the back whatever its priority.
        mergePending();
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (UpdateEntry* entry = findUpdate(target)) {
        entry->dead = true;
    }
    if (!_updating) {
        dropDead(_updates);
    }
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (paused) {
        _pausedTargets.insert(target);
    }
    // For a key already in use only the interval changes; the callback, repeat count and delay
    // passed in are ignored, and the time elapsed so far is kept.
    if (Timer* existing = findTimer(key, target)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>(Timer{target, key, std::move(callback), std::max(0.0f, interval),
                                               repeat, delay, 0.0, 0, delay <= 0.0f});
    (_updating ? _pendingTimers : _timers).push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        timer->dead = true;
    }
    if (!_updating) {
        dropDead(_timers);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto* list : {&_timers, &_pendingTimers}) {
        for (auto& timer : *list) {
            if (timer->target == target) {
                timer->dead = true;
            }
        }
    }
    unscheduleUpdate(target);
    if (!_updating) {
        dropDead(_timers);
        dropDead(_pendingTimers);
    }
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&_timers, &_pendingTimers}) {
        for (auto& timer : *list) {
            timer->dead = true;
        }
    }
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (auto& entry : *list) {
            entry->dead = entry->priority != kPrioritySystem;
        }
    }
    _pausedTargets.clear();
    if (!_updating) {
        dropDead(_timers);
        dropDead(_pendingTimers);
        dropDead(_updates);
        dropDead(_pendingUpdates);
    }
}

// Also drops the pause mark, which would otherwise apply to a later object at the same address.
void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(target);
    _pausedTargets.erase(target);
}

void Scheduler::pauseTarget(const void* target) {
    _pausedTargets.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
    _pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return _pausedTargets.count(target) > 0;
}

void Scheduler::update(float dt) {
    _updating = true;
    runUpdates(dt);
    runTimers(dt);
    _updating = false;
    dropDead(_updates);
    dropDead(_timers);
    // Whatever the callbacks added joins here, so it first runs in the next update.
    mergePending();
}

void Scheduler::runUpdates(float dt) {
    // Indices stay valid: additions go to the pending list and removals only mark entries dead.
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry& entry = *_updates[i];
        // Tested at the entry's own turn, so a callback earlier in the frame can still cancel or
        // pause this one.
        if (!entry.dead && !isTargetPaused(entry.target)) {
            Callback callback = entry.callback; // the entry may be replaced from inside the call
            callback(dt);
        }
    }
}

void Scheduler::runTimers(float dt) {
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        Timer& timer = *_timers[i];
        if (!timer.dead && !isTargetPaused(timer.target)) {
            fireTimer(timer, dt);
        }
    }
}

void Scheduler::fireTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (!timer.delayDone) {
        if (timer.elapsed + kTimeEpsilon < timer.delay) {
            return;
        }
        // The surplus is carried over: with delay 1, interval 0.5 and 1.1 elapsed, 0.1 + 0.5 = 0.6
        // fires at once and leaves 0.1. A timer without a delay waits one full interval first.
        timer.elapsed -= timer.delay;
        timer.delayDone = true;
        timer.elapsed += timer.interval; // the first firing comes right after the delay
    }
    const bool forever = timer.repeat == kRepeatForever;
    // A finite timer catches up after a long frame: interval 0.1 and 0.35 elapsed fire three times
    // if enough repeats remain. dead is tested each round because the callback may cancel its own
    // timer.
    while (!timer.dead && timer.elapsed + kTimeEpsilon >= timer.interval) {
        timer.elapsed -= timer.interval;
        Callback callback = timer.callback;
        callback(static_cast<float>(timer.interval > 0.0f ? timer.interval : dt));
        ++timer.timesFired;
        if (!forever && timer.timesFired > timer.repeat) {
            timer.dead = true;
        }
        // Endless timers fire at most once per frame. For a zero interval the break is vital, as
        // the loop condition would stay true and use up every repeat in one frame.
        if (forever || timer.interval <= 0.0f) {
            if (timer.interval > 0.0f) {
                // Drops the missed firings but keeps the phase: 0.35 at interval 0.1 fires once,
                // leaving 0.25, which becomes 0.05. The epsilon can leave elapsed just below zero,
                // hence the max.
                timer.elapsed = std::fmod(std::max(0.0, timer.elapsed), static_cast<double>(timer.interval));
            } else {
                timer.elapsed = 0.0;
            }
            break;
        }
    }
}

void Scheduler::mergePending() {
    for (auto& entry : _pendingUpdates) {
        // An entry cancelled while still pending never reaches the live list; the clear below
        // frees it.
        if (!entry->dead) {
            _updates.push_back(std::move(entry));
        }
    }
    _pendingUpdates.clear();
    std::stable_sort(_updates.begin(), _updates.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    });
    for (auto& timer : _pendingTimers) {
        if (!timer->dead) {
            _timers.push_back(std::move(timer));
        }
    }
    _pendingTimers.clear();
}

} // namespace eng
