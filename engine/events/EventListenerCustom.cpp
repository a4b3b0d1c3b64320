/*
 * Builds a listener for one event name, fixed at creation, and returns it autoreleased with its
 * callback set.
 */
#include "engine/events/EventListenerCustom.hpp"

namespace eng {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    auto* listener = new EventListenerCustom();
    listener->_eventName = eventName;
    listener->onEvent = std::move(callback);
    listener->autorelease();
    return listener;
}

} // namespace eng
