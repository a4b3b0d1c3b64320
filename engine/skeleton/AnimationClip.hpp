#pragma once

#include "engine/skeleton/EventTimeline.hpp"
#include "engine/skeleton/SkeletonTimeline.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// A named set of timelines. Its duration is the time of its last key over all timelines.
class AnimationClip {
public:
    AnimationClip(std::string name, std::vector<std::unique_ptr<SkeletonTimeline>> timelines,
                  EventTimeline events);

    const std::string& getName() const { return _name; }
    // Seconds.
    float getDuration() const { return _duration; }
    // Poses the skeleton as the animation has it at `time` seconds (0..duration); properties the
    // animation does not key are left as they are.
    void apply(Skeleton& skeleton, float time) const;
    const EventTimeline& getEvents() const { return _events; }

private:
    std::string _name;
    std::vector<std::unique_ptr<SkeletonTimeline>> _timelines;
    EventTimeline _events;
    float _duration = 0.0f;
};

} // namespace eng
