/*
 * Keeps the touches a listener has claimed as unretained pointers compared by address, so a claim
 * must be released before its touch is destroyed.
 */
#include "engine/events/EventListenerTouchOneByOne.hpp"

#include <algorithm>

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

// Claiming the same touch twice leaves one entry.
void EventListenerTouchOneByOne::claimTouch(Touch* touch) {
    if (!hasClaimed(touch)) {
        _claimedTouches.push_back(touch);
    }
}

// Does nothing for a touch that was not claimed.
void EventListenerTouchOneByOne::releaseTouch(const Touch* touch) {
    _claimedTouches.erase(std::remove(_claimedTouches.begin(), _claimedTouches.end(), touch),
                          _claimedTouches.end());
}

} // namespace eng
