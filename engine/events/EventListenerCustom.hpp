/*
 * Ties a callback to the event name it listens for, both given to create().
 */
#pragma once

#include "engine/events/EventListener.hpp"

#include <functional>
#include <string>

namespace eng {

// Events dispatched by name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    const std::string& getEventName() const { return _eventName; }
    // Can be replaced after creation, unlike the name, which has no setter.
    Callback onEvent;

private:
    EventListenerCustom() : EventListener(Event::Type::Custom) {}

    std::string _eventName;
};

} // namespace eng
