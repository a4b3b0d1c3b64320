/*
 * Takes ownership of a set of timelines, derives the duration as the latest end among them and the
 * events, and applies the timelines in stored order to pose a skeleton.
 */
#include "engine/skeleton/Animation.hpp"

#include <algorithm>

namespace eng {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, EventTimeline events)
    : _name(std::move(name)), _timelines(std::move(timelines)), _events(std::move(events)),
      _duration(_events.getDuration()) {
    for (const auto& timeline : _timelines) {
        _duration = std::max(_duration, timeline->getDuration());
    }
}

void Animation::apply(Skeleton& skeleton, float time) const {
    for (const auto& timeline : _timelines) {
        timeline->apply(skeleton, time);
    }
}

} // namespace eng
