#pragma once

#include "engine/events/EventListener.hpp"

#include <functional>
#include <vector>

namespace eng {

class Touch;

// One touch at a time: onTouchBegan claims the touch by returning true; only a claiming listener
// hears moved / ended / cancelled. With swallowing on, a claimed touch goes to no later listener.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool hasClaimed(const Touch* touch) const;
    void claimTouch(Touch* touch);
    void releaseTouch(const Touch* touch);

private:
    EventListenerTouchOneByOne() : EventListener(Event::Type::Touch) {}

    bool _swallowTouches = false;
    std::vector<const Touch*> _claimedTouches;
};

} // namespace eng
