/*
 * Routes input and custom events to registered listeners. Host input waits in a queue that
 * dispatchQueuedInput empties after settling owed cancels. Touches go through dispatchTouch, which
 * keeps the one current finger, to dispatchTouchEvent, which honours claims; keys, accelerometer
 * readings and custom events go through dispatchEvent to dispatchToListener. Both routes walk a
 * sorted, retained copy of the listener list, so handlers may add or remove listeners meanwhile.
 * Removal clears a listener's registered flag, which is how a dispatch already under way learns to
 * pass it over.
 */
#include "engine/events/EventDispatcher.hpp"

#include "engine/base/Log.hpp"
#include "engine/events/EventListener.hpp"
#include "engine/events/EventListenerAcceleration.hpp"
#include "engine/events/EventListenerCustom.hpp"
#include "engine/events/EventListenerKeyboard.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace eng {

namespace {
constexpr int kSingleFingerId = 0;

// Draw order of every node in the running scene: the order Node::visit draws them.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, std::size_t>& order) {
    // Relies on the children being sorted by local z-order. Those below zero are numbered before
    // their parent, the rest after it: for children at -1 and 0, the first child gets 0, the
    // parent 1 and the second child 2.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order);
    }
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order);
    }
}
} // namespace

// Defined here because the header only forward-declares EventListener and Touch, which the RefPtr
// members refer to.
EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(EventListener* listener) {
    assert(listener && !listener->_registered && "a listener can be added once");
    if (!listener || listener->_registered) {
        return;
    }
    listener->_registered = true;
    // Settles ties in listenersInOrder: among equals, the listener added first is asked first.
    listener->_sequence = _nextSequence++;
    _listeners.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assert(node && "a scene-graph listener needs a node");
    if (!listener || !node) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    assert(fixedPriority != 0 && "fixed priority 0 belongs to scene-graph listeners");
    // Zero is refused because listenersInOrder takes it as the mark of a node-bound listener.
    if (!listener || fixedPriority == 0) {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    addListener(listener);
}

EventListener* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                       std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto found = std::find_if(_listeners.begin(), _listeners.end(),
                              [listener](const auto& l) { return l.get() == listener; });
    if (found == _listeners.end()) {
        return;
    }
    // Holds the listener past the erase, so if the list had the last reference, the destructor
    // runs only after the list is whole again.
    RefPtr<EventListener> keep = *found;
    keep->_registered = false;
    keep->_node = nullptr;
    _listeners.erase(found);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    std::vector<RefPtr<EventListener>> kept;
    std::vector<RefPtr<EventListener>> removed;
    for (auto& listener : _listeners) {
        (listener->_node == node ? removed : kept).push_back(listener);
    }
    // The list is settled before the flags change; the local vectors keep the removed listeners
    // alive until this call returns.
    _listeners.swap(kept);
    for (auto& listener : removed) {
        listener->_registered = false;
        listener->_node = nullptr;
    }
    if (recursive && node) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // Matches are collected first because removeEventListener erases from _listeners, which would
    // invalidate the loop over it.
    std::vector<EventListener*> matching;
    for (auto& listener : _listeners) {
        if (listener->getEventType() == Event::Type::Custom &&
            static_cast<EventListenerCustom*>(listener.get())->getEventName() == eventName) {
            matching.push_back(listener.get());
        }
    }
    for (EventListener* listener : matching) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> removed;
    removed.swap(_listeners);
    for (auto& listener : removed) {
        listener->_registered = false;
        listener->_node = nullptr;
    }
}

std::size_t EventDispatcher::getListenerCount() const {
    return _listeners.size();
}

// Builds the delivery order afresh for each event, so changes in the scene tree count at once. The
// result holds references: a listener removed by a handler stays valid until the walk ends, and
// one added by a handler is not in it.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(Event::Type type) const {
    std::vector<RefPtr<EventListener>> chosen;
    for (const auto& listener : _listeners) {
        if (listener->getEventType() == type) {
            chosen.push_back(listener);
        }
    }
    std::unordered_map<const Node*, std::size_t> drawOrder;
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        numberInDrawOrder(scene, drawOrder);
    }
    // A node outside the running scene ranks -1, which places it behind all drawn nodes, since
    // higher ranks go first.
    auto rank = [&drawOrder](const EventListener* l) -> long long {
        auto found = drawOrder.find(l->getAssociatedNode());
        return found == drawOrder.end() ? -1 : static_cast<long long>(found->second);
    };
    std::stable_sort(chosen.begin(), chosen.end(), [&rank](const auto& a, const auto& b) {
        const int pa = a->getFixedPriority(), pb = b->getFixedPriority();
        // Groups are 0 for negative, 1 for node-bound and 2 for positive priorities. Priorities 3,
        // 0, -1 and -5 thus come out as -5, -1, 0, 3; draw order is compared only within group 1.
        const int groupA = pa < 0 ? 0 : (pa == 0 ? 1 : 2), groupB = pb < 0 ? 0 : (pb == 0 ? 1 : 2);
        if (groupA != groupB)
            return groupA < groupB;
        if (groupA != 1)
            return pa != pb ? pa < pb : a->_sequence < b->_sequence;
        const long long ra = rank(a.get()), rb = rank(b.get());
        return ra != rb ? ra > rb : a->_sequence < b->_sequence;
    });
    return chosen;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (event->getType() == Event::Type::Touch) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    for (const auto& listener : listenersInOrder(event->getType())) {
        if (event->isStopped()) {
            break;
        }
        // Asked just before delivery, not when the list was built, because an earlier handler may
        // have removed, disabled or paused this listener.
        if (listener->isActive()) {
            dispatchToListener(listener.get(), event);
        }
    }
}

void EventDispatcher::dispatchToListener(EventListener* listener, Event* event) {
    switch (event->getType()) {
    case Event::Type::Keyboard: {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
        auto* keyEvent = static_cast<EventKeyboard*>(event);
        const auto& handler = keyEvent->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (handler) {
            // The call runs on a copy, so a handler that replaces or clears its own member does
            // not destroy the function being executed. The other cases do the same.
            auto call = handler;
            call(keyEvent->getKeyCode(), event);
        }
        break;
    }
    case Event::Type::Acceleration: {
        auto* accelerometer = static_cast<EventListenerAcceleration*>(listener);
        if (accelerometer->onAcceleration) {
            auto call = accelerometer->onAcceleration;
            call(static_cast<EventAcceleration*>(event)->getAcceleration(), event);
        }
        break;
    }
    case Event::Type::Custom: {
        auto* custom = static_cast<EventListenerCustom*>(listener);
        auto* customEvent = static_cast<EventCustom*>(event);
        // The order is built per event type, not per name, so custom listeners for other names
        // arrive here too and are filtered out.
        if (custom->onEvent && custom->getEventName() == customEvent->getEventName()) {
            auto call = custom->onEvent;
            call(customEvent);
        }
        break;
    }
    // dispatchEvent sends touches to dispatchTouchEvent, so none are handled here.
    case Event::Type::Touch:
        break;
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    Touch* touch = event->getTouch();
    const TouchPhase phase = event->getPhase();
    for (const auto& entry : listenersInOrder(Event::Type::Touch)) {
        if (event->isStopped()) {
            break;
        }
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
        if (phase == TouchPhase::Began) {
            if (!listener->isActive() || !listener->onTouchBegan) {
                continue;
            }
            auto began = listener->onTouchBegan;
            // A listener that removes itself inside onTouchBegan gets no claim even if it returns
            // true, and the touch goes on to the next listener.
            if (began(touch, event) && listener->isRegistered()) {
                listener->claimTouch(touch);
                if (listener->isSwallowTouches()) {
                    break;
                }
            }
            continue;
        }
        if (!listener->hasClaimed(touch)) {
            continue;
        }
        const bool finished = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
        if (finished) {
            // The claim ends before the handler runs, and ends even if the listener can't hear the
            // event. In that case a cancel is noted for cancelOwedTouches to deliver later.
            listener->releaseTouch(touch);
            if (!listener->isActive()) {
                _owedCancels.emplace_back(listener, touch);
            }
        }
        if (listener->isActive()) {
            auto handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                           : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                        : listener->onTouchCancelled;
            if (handler) {
                handler(touch, event);
            }
        }
        // Applies to an inactive claimant as well: a paused swallowing listener still keeps the
        // touch from those behind it.
        if (listener->isSwallowTouches()) {
            break;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack for this synchronous dispatch, so a callback must not keep the
    // pointer.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::queueTouch(TouchPhase phase, const Vec2& location) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Touch;
    input.phase = phase;
    input.location = location;
    _queue.push_back(input);
}

void EventDispatcher::queueKey(KeyCode key, bool pressed) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Key;
    input.key = key;
    input.pressed = pressed;
    _queue.push_back(input);
}

void EventDispatcher::queueAcceleration(const Acceleration& acceleration) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Acceleration;
    input.acceleration = acceleration;
    _queue.push_back(input);
}

void EventDispatcher::cancelOwedTouches() {
    std::vector<std::pair<RefPtr<EventListener>, RefPtr<Touch>>> owed;
    // Swapping first lets entries that still can't be delivered go back into _owedCancels without
    // disturbing this loop.
    owed.swap(_owedCancels);
    for (auto& [listener, touch] : owed) {
        // A listener removed in the meantime is dropped without a cancel.
        if (!listener->isRegistered()) {
            continue;
        }
        if (!listener->isActive()) {
            _owedCancels.emplace_back(std::move(listener), std::move(touch));
            continue;
        }
        auto cancelled = static_cast<EventListenerTouchOneByOne*>(listener.get())->onTouchCancelled;
        if (cancelled) {
            EventTouch event(TouchPhase::Cancelled, touch.get());
            cancelled(touch.get(), &event);
        }
    }
}

void EventDispatcher::dispatchQueuedInput() {
    // Owed cancels go first, so a listener hears the end of its old touch before any new press.
    cancelOwedTouches();
    std::vector<QueuedInput> queued;
    // Input queued by a handler lands in the emptied queue and waits for the next call, so this
    // loop can't be prolonged by its own handlers.
    queued.swap(_queue);
    for (const QueuedInput& input : queued) {
        switch (input.kind) {
        case QueuedInput::Kind::Touch:
            dispatchTouch(input.phase, input.location);
            break;
        case QueuedInput::Kind::Key: {
            EventKeyboard event(input.key, input.pressed);
            dispatchEvent(&event);
            break;
        }
        case QueuedInput::Kind::Acceleration: {
            EventAcceleration event(input.acceleration);
            dispatchEvent(&event);
            break;
        }
        }
    }
}

void EventDispatcher::discardInput() {
    _queue.clear();
    _currentTouch.reset();
    _owedCancels.clear();
}

void EventDispatcher::dispatchTouch(TouchPhase phase, const Vec2& location) {
    if (phase == TouchPhase::Began) {
        if (_currentTouch) {
            // A new press without a release: finish the old finger first so no listener keeps it.
            dispatchTouch(TouchPhase::Cancelled, _currentTouch->getLocation());
        }
        _currentTouch = Touch::create(kSingleFingerId, location);
    } else if (!_currentTouch) {
        log("EventDispatcher: touch move or release without a press at (%.1f, %.1f); ignored", location.x,
            location.y);
        return;
    } else {
        // A release or cancel also moves the touch, so its handlers see the final point as the
        // current location.
        _currentTouch->moveTo(location);
    }
    // Keeps the touch alive through the dispatch even if a handler calls discardInput or starts
    // another touch.
    RefPtr<Touch> touch = _currentTouch;
    EventTouch event(phase, touch.get());
    dispatchTouchEvent(&event);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // A handler may have begun a new touch through dispatchTouch; that one must stay, so only
        // the finished touch is cleared.
        if (_currentTouch == touch) {
            _currentTouch.reset();
        }
    }
}

} // namespace eng
