#pragma once

#include "engine/events/EventListener.hpp"

#include <functional>

namespace eng {

// Accelerometer readings, delivered only while the device's accelerometer is enabled.
class EventListenerAcceleration : public EventListener {
public:
    using Callback = std::function<void(const Acceleration&, Event*)>;

    static EventListenerAcceleration* create(Callback callback);

    Callback onAcceleration;

private:
    EventListenerAcceleration() : EventListener(Event::Type::Acceleration) {}
};

} // namespace eng
