#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/events/Event.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class EventListener;
class Node;
class Touch;

// Delivers touches, keys, accelerometer readings and custom events to listeners in priority
// order: fixed negative priorities first (ascending), then node-bound listeners from the topmost
// drawn node down, then fixed positive priorities. Input from the host is queued and delivered at
// the start of the next frame. Listeners added during a dispatch wait for the next event; removing
// any listener or node during a dispatch is safe. The dispatcher retains its listeners.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // A priority of 0 is reserved for node-bound listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener with fixed priority 1; returned borrowed.
    EventListener* addCustomEventListener(const std::string& eventName,
                                          std::function<void(EventCustom*)> callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    std::size_t getListenerCount() const;

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Host input, one finger: queued now, delivered by dispatchQueuedInput.
    void queueTouch(TouchPhase phase, const Vec2& location);
    void queueKey(KeyCode key, bool pressed);
    void queueAcceleration(const Acceleration& acceleration);
    void dispatchQueuedInput();
    // Delivers one touch phase of the single finger at once.
    void dispatchTouch(TouchPhase phase, const Vec2& location);
    // Forgets queued input, the finger that is down and the cancels owed (a clean slate for tests).
    void discardInput();

private:
    struct QueuedInput {
        enum class Kind { Touch, Key, Acceleration };
        Kind kind = Kind::Touch;
        TouchPhase phase = TouchPhase::Began;
        Vec2 location;
        KeyCode key = KeyCode::None;
        bool pressed = false;
        Acceleration acceleration{};
    };

    void addListener(EventListener* listener);
    std::vector<RefPtr<EventListener>> listenersInOrder(Event::Type type) const;
    void dispatchTouchEvent(EventTouch* event);
    void cancelOwedTouches();
    void dispatchToListener(EventListener* listener, Event* event);

    std::vector<RefPtr<EventListener>> _listeners;
    std::vector<QueuedInput> _queue;
    RefPtr<Touch> _currentTouch;
    // Touches that finished while the listener that claimed them could hear nothing (its node paused
    // or away from the running scene): it is told they were cancelled once it can hear again.
    std::vector<std::pair<RefPtr<EventListener>, RefPtr<Touch>>> _owedCancels;
    unsigned long long _nextSequence = 0;
};

} // namespace eng
