#pragma once

#include "engine/skeleton/SkeletonEvent.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// The event keys of an animation in ascending time.
class EventTimeline {
public:
    explicit EventTimeline(std::vector<SkeletonEvent> events);

    const std::vector<SkeletonEvent>& getEvents() const { return _events; }
    float getDuration() const { return _events.empty() ? 0.0f : _events.back().time; }
    // Index range [first, second) of the keys with after < time <= upTo.
    std::pair<std::size_t, std::size_t> findBetween(float after, float upTo) const;

private:
    std::vector<SkeletonEvent> _events;
};

} // namespace eng
