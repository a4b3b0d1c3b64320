#pragma once

#include "engine/base/Vec2.hpp"

// One state of a window's state machine: what entering and leaving it do and how it answers
// the window's touches. Concrete states are stateless singletons; the window is passed in.
template <typename Owner> class State {
public:
    virtual ~State() = default;

    virtual void onEnter(Owner* owner) = 0;
    virtual void onExit(Owner* owner) = 0;
    // Points are in the owner's chosen space (the blending step: the machine's, from its anchor).
    virtual void onTouchBegan(const eng::Vec2& point, Owner* owner) = 0;
    virtual void onTouchEnded(const eng::Vec2& point, Owner* owner) = 0;
};
