#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

// Runs per-frame updates (by priority, lower first) and interval timers (in the order they were
// scheduled) once per frame. Targets are borrowed identities: the scheduler never retains them, so
// an owner unschedules everything of its own before it dies. Scheduling and unscheduling from
// inside any callback is safe; what is scheduled during a frame first runs in the next one.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    static constexpr unsigned int kRepeatForever = std::numeric_limits<unsigned int>::max();
    // Priority of engine systems (the action manager) that run before every game update.
    static constexpr int kPrioritySystem = std::numeric_limits<int>::min();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One update per target; scheduling it again only changes the priority.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(const void* target);

    // Fires after `delay` seconds, then every `interval` seconds (0 = every frame), 1 + repeat
    // times in all (kRepeatForever: until unscheduled). An endless timer fires at most once per
    // frame and keeps the remainder of its interval, so its average rate stays right. Scheduling an
    // existing (target, key) again only changes its interval.
    void schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    // Timers and the update of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    // Everything of a target that is about to die, its paused mark included.
    void forgetTarget(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);

private:
    struct UpdateEntry;
    struct Timer;

    UpdateEntry* findUpdate(const void* target) const;
    Timer* findTimer(const std::string& key, const void* target) const;
    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(Timer& timer, float dt);
    void mergePending();

    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates;
    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<Timer>> _pendingTimers;
    std::unordered_set<const void*> _pausedTargets;
    std::uint64_t _nextSequence = 0;
    bool _updating = false;
};

} // namespace eng
