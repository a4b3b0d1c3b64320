/*
 * Defines the short-lived messages that the dispatcher passes to listeners. The base class carries
 * a type tag and a stop flag, and each subclass adds its own data and sets its own tag in its
 * constructor. Code that receives a plain Event reads the tag first and then casts to the matching
 * subclass.
 */
#pragma once

#include "engine/base/Ref.hpp"
#include "engine/platform/Device.hpp"

#include <string>

namespace eng {

class Touch;

// What a listener receives; stopPropagation keeps it from the listeners after this one.
class Event {
public:
    // The dispatcher selects listeners and picks its static_cast by this tag alone, so a tag that
    // does not match the real class would lead to an invalid cast.
    enum class Type { Touch, Keyboard, Acceleration, Custom };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    Type _type;
    // Nothing sets this back to false, so an event object that was stopped once reaches no
    // listener if it is dispatched again.
    bool _stopped = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventTouch : public Event {
public:
    EventTouch(TouchPhase phase, Touch* touch) : Event(Type::Touch), _phase(phase), _touch(touch) {}
    TouchPhase getPhase() const { return _phase; }
    Touch* getTouch() const { return _touch; }

private:
    TouchPhase _phase;
    // Borrowed and not retained: whoever builds the event must keep the touch alive until the
    // dispatch ends.
    Touch* _touch;
};

enum class KeyCode { None = 0, Back = 6, Menu = 15, Enter = 35, Space = 59 };

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), _key(key), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _key; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _key;
    bool _pressed;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acceleration)
        : Event(Type::Acceleration), _acceleration(acceleration) {}
    const Acceleration& getAcceleration() const { return _acceleration; }

private:
    // A copy of the reading, so the event does not depend on the caller's object.
    Acceleration _acceleration;
};

// A named event with an optional borrowed payload.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, void* userData = nullptr)
        : Event(Type::Custom), _name(std::move(name)), _userData(userData) {}
    const std::string& getEventName() const { return _name; }
    void* getUserData() const { return _userData; }

private:
    std::string _name;
    void* _userData;
};

} // namespace eng
