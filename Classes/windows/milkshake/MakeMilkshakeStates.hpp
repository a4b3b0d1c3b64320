#pragma once

#include "windows/milkshake/State.hpp"

class MakeMilkshakeWindow;

// The blending step's states, in the order a play goes through them. Touch points are in the
// machine's space relative to its anchor point.

// A closed, empty machine: a tap on the lid opens it.
class FromIdleToOpenClover : public State<MakeMilkshakeWindow> {
public:
    static FromIdleToOpenClover* getInstance();
    void onEnter(MakeMilkshakeWindow*) override {}
    void onExit(MakeMilkshakeWindow*) override {}
    void onTouchBegan(const eng::Vec2& point, MakeMilkshakeWindow* window) override;
    void onTouchEnded(const eng::Vec2&, MakeMilkshakeWindow*) override {}
};

// The lid is open: a shake pours the ice.
class FromOpenCloverToPourIce : public State<MakeMilkshakeWindow> {
public:
    static FromOpenCloverToPourIce* getInstance();
    void onEnter(MakeMilkshakeWindow* window) override;
    void onExit(MakeMilkshakeWindow*) override {}
    void onTouchBegan(const eng::Vec2&, MakeMilkshakeWindow*) override {}
    void onTouchEnded(const eng::Vec2&, MakeMilkshakeWindow*) override {}
};

// The ice is in: a shake pours the mix.
class FromPourIceToPourMilkshake : public State<MakeMilkshakeWindow> {
public:
    static FromPourIceToPourMilkshake* getInstance();
    void onEnter(MakeMilkshakeWindow* window) override;
    void onExit(MakeMilkshakeWindow*) override {}
    void onTouchBegan(const eng::Vec2&, MakeMilkshakeWindow*) override {}
    void onTouchEnded(const eng::Vec2&, MakeMilkshakeWindow*) override {}
};

// The machine is full: a press on the button starts the motor.
class FromPourMilkshakeToWaitClickBtnOn : public State<MakeMilkshakeWindow> {
public:
    static FromPourMilkshakeToWaitClickBtnOn* getInstance();
    void onEnter(MakeMilkshakeWindow* window) override;
    void onExit(MakeMilkshakeWindow*) override {}
    void onTouchBegan(const eng::Vec2& point, MakeMilkshakeWindow* window) override;
    void onTouchEnded(const eng::Vec2& point, MakeMilkshakeWindow* window) override;
};

// The motor runs: a press on the button stops it and the face bar is judged.
class FromWaitClickBtnOnToBlender : public State<MakeMilkshakeWindow> {
public:
    static FromWaitClickBtnOnToBlender* getInstance();
    void onEnter(MakeMilkshakeWindow*) override {}
    void onExit(MakeMilkshakeWindow*) override {}
    void onTouchBegan(const eng::Vec2& point, MakeMilkshakeWindow* window) override;
    void onTouchEnded(const eng::Vec2& point, MakeMilkshakeWindow* window) override;
};
