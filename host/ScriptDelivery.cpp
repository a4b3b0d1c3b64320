/*
 * Translates one script event into the engine's own input calls, with touch positions passed on
 * unchanged in the coordinates the script uses.
 */
#include "ScriptDelivery.hpp"

#include "engine/events/EventDispatcher.hpp"
#include "engine/platform/Device.hpp"
#include "engine/scene/Director.hpp"

namespace {

eng::EventDispatcher* dispatcher() {
    return eng::Director::getInstance()->getEventDispatcher();
}

} // namespace

void ScriptDelivery::deliver(const ScriptEvent& event, double timestamp) {
    switch (event.kind) {
    case ScriptEvent::Kind::Down:
        dispatcher()->queueTouch(eng::TouchPhase::Began, {event.x, event.y});
        break;
    case ScriptEvent::Kind::Move:
        dispatcher()->queueTouch(eng::TouchPhase::Moved, {event.x, event.y});
        break;
    case ScriptEvent::Kind::Up:
        dispatcher()->queueTouch(eng::TouchPhase::Ended, {event.x, event.y});
        break;
    case ScriptEvent::Kind::Back:
        // A scripted back is one event but a key has two changes, so the press and then the
        // release are queued together.
        dispatcher()->queueKey(eng::KeyCode::Back, true);
        dispatcher()->queueKey(eng::KeyCode::Back, false);
        break;
    case ScriptEvent::Kind::Accel:
        eng::Device::injectAcceleration({event.x, event.y, event.z, timestamp});
        break;
    // Nothing reaches the game for a shot; the window runner queues the picture itself.
    case ScriptEvent::Kind::Shot:
        break;
    }
}
