/*
 * Bundles skeleton timelines with events and poses a skeleton by applying the timelines in order;
 * events are stored but not fired here.
 */
#include "engine/skeleton/AnimationClip.hpp"

#include <algorithm>

namespace eng {

// _duration starts from the member _events, not the moved-from parameter, so _events must stay
// declared before it.
AnimationClip::AnimationClip(std::string name, std::vector<std::unique_ptr<SkeletonTimeline>> timelines,
                             EventTimeline events)
    : _name(std::move(name)), _timelines(std::move(timelines)), _events(std::move(events)),
      _duration(_events.getDuration()) {
    for (const auto& timeline : _timelines) {
        _duration = std::max(_duration, timeline->getDuration());
    }
}

void AnimationClip::apply(Skeleton& skeleton, float time) const {
    for (const auto& timeline : _timelines) {
        timeline->apply(skeleton, time);
    }
}

} // namespace eng
