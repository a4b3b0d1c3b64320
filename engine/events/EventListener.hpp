#pragma once

#include "engine/base/Ref.hpp"
#include "engine/events/Event.hpp"

namespace eng {

class Node;

// Base of every listener. A listener is bound either to a node (scene-graph priority: asked in
// reverse draw order, and only while the node runs and is not paused) or to a fixed priority
// (negative before all scene-graph listeners, positive after).
class EventListener : public Ref {
public:
    Event::Type getEventType() const { return _eventType; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Borrowed; null for fixed-priority listeners and once the node is gone.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }
    // Registered, enabled, and (for node listeners) its node runs and is not paused.
    bool isActive() const;

protected:
    explicit EventListener(Event::Type type) : _eventType(type) {}

private:
    friend class EventDispatcher;

    Event::Type _eventType;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long long _sequence = 0;
};

} // namespace eng
