/*
 * Finds the events passed in a time step by two binary searches, which need the events sorted by
 * time.
 */
#include "engine/skeleton/EventTimeline.hpp"

#include <algorithm>

namespace eng {

EventTimeline::EventTimeline(std::vector<SkeletonEvent> events) : _events(std::move(events)) {}

std::pair<std::size_t, std::size_t> EventTimeline::findBetween(float after, float upTo) const {
    const auto byTime = [](float t, const SkeletonEvent& event) { return t < event.time; };
    const auto first = std::upper_bound(_events.begin(), _events.end(), after, byTime);
    // Searching from first keeps last from preceding it, so upTo below after gives an empty range.
    const auto last = std::upper_bound(first, _events.end(), upTo, byTime);
    return {static_cast<std::size_t>(first - _events.begin()),
            static_cast<std::size_t>(last - _events.begin())};
}

} // namespace eng
