#pragma once

#include "windows/milkshake/State.hpp"

// The current and previous state of an owner; the owner owns the machine, the states are
// singletons that outlive it.
template <typename Owner> class StateMachine {
public:
    // Starts in `initial` without entering it.
    StateMachine(Owner* owner, State<Owner>* initial) : _owner(owner), _currentState(initial) {}
    virtual ~StateMachine() = default;

    virtual State<Owner>* getCurrentState() const { return _currentState; }
    virtual void setCurrentState(State<Owner>* state) { _currentState = state; }
    virtual State<Owner>* getPreviousState() const { return _previousState; }
    virtual void setPreviousState(State<Owner>* state) { _previousState = state; }

    // Leaves the current state and enters the new one, remembering the one left.
    void ChangeState(State<Owner>* next) {
        _previousState = _currentState;
        if (_currentState) {
            _currentState->onExit(_owner);
        }
        _currentState = next;
        if (_currentState) {
            _currentState->onEnter(_owner);
        }
    }

private:
    Owner* _owner;
    State<Owner>* _currentState;
    State<Owner>* _previousState = nullptr;
};
