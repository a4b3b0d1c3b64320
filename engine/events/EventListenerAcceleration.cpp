/*
 * Builds the listener with its callback already set and returns it autoreleased, not owned by the
 * caller.
 */
#include "engine/events/EventListenerAcceleration.hpp"

namespace eng {

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback) {
    auto* listener = new EventListenerAcceleration();
    listener->onAcceleration = std::move(callback);
    listener->autorelease();
    return listener;
}

} // namespace eng
