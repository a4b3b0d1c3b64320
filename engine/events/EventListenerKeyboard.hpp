#pragma once

#include "engine/events/EventListener.hpp"

#include <functional>

namespace eng {

// Key presses and releases; the game listens for the back key (KeyCode::Back, code 6).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Event::Type::Keyboard) {}
};

} // namespace eng
