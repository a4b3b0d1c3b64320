/*
 * Creates keyboard listeners already autoreleased, so a caller must retain or register them.
 */
#include "engine/events/EventListenerKeyboard.hpp"

namespace eng {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

} // namespace eng
