/*
 * Turns touches and state entries of the blending step into calls on the window. The states hold
 * no data, so one static instance of each is enough; the window comes in with every call and tells
 * the states apart by their addresses. None of them changes the state itself: the window does
 * that, when an animation ends or when the motor is started or stopped.
 */
#include "windows/milkshake/MakeMilkshakeStates.hpp"

#include "engine/platform/Device.hpp"
#include "props/BlenderTool.hpp"
#include "props/SkHand.hpp"
#include "windows/milkshake/MakeMilkshakeWindow.hpp"

FromIdleToOpenClover* FromIdleToOpenClover::getInstance() {
    static FromIdleToOpenClover instance;
    return &instance;
}

void FromIdleToOpenClover::onTouchBegan(const eng::Vec2& point, MakeMilkshakeWindow* window) {
    if (window->getBlenderTool()->checkClickBodyCoverWhenTouchBegan(point)) {
        window->openCover();
    }
}

FromOpenCloverToPourIce* FromOpenCloverToPourIce::getInstance() {
    static FromOpenCloverToPourIce instance;
    return &instance;
}

void FromOpenCloverToPourIce::onEnter(MakeMilkshakeWindow*) {
    // The window's listener is attached from the start, but the sensor is turned on only here,
    // once the lid is open.
    eng::Device::setAccelerometerEnabled(true);
}

FromPourIceToPourMilkshake* FromPourIceToPourMilkshake::getInstance() {
    static FromPourIceToPourMilkshake instance;
    return &instance;
}

void FromPourIceToPourMilkshake::onEnter(MakeMilkshakeWindow*) {
    // Pouring the ice turned the sensor off, so it is turned on again for the second shake.
    eng::Device::setAccelerometerEnabled(true);
}

FromPourMilkshakeToWaitClickBtnOn* FromPourMilkshakeToWaitClickBtnOn::getInstance() {
    static FromPourMilkshakeToWaitClickBtnOn instance;
    return &instance;
}

void FromPourMilkshakeToWaitClickBtnOn::onEnter(MakeMilkshakeWindow* window) {
    // The window has moved the hand to the button before this state is entered.
    window->playRemindClickBtnOnOff();
}

void FromPourMilkshakeToWaitClickBtnOn::onTouchBegan(const eng::Vec2& point, MakeMilkshakeWindow* window) {
    // The press alone starts nothing; the release decides whether it ended on the same button.
    window->getBlenderTool()->checkClickBtnWhenTouchBegan(point);
}

void FromPourMilkshakeToWaitClickBtnOn::onTouchEnded(const eng::Vec2& point, MakeMilkshakeWindow* window) {
    if (window->getBlenderTool()->checkClickSameBtnWhenTouchEnd(point)) {
        window->startBlending();
    }
}

FromWaitClickBtnOnToBlender* FromWaitClickBtnOnToBlender::getInstance() {
    static FromWaitClickBtnOnToBlender instance;
    return &instance;
}

void FromWaitClickBtnOnToBlender::onTouchBegan(const eng::Vec2& point, MakeMilkshakeWindow* window) {
    window->getBlenderTool()->checkClickBtnWhenTouchBegan(point);
}

void FromWaitClickBtnOnToBlender::onTouchEnded(const eng::Vec2& point, MakeMilkshakeWindow* window) {
    // Sliding off the button before letting go keeps the motor running.
    if (window->getBlenderTool()->checkClickSameBtnWhenTouchEnd(point)) {
        window->stopBlenderIceAndMilkshake();
    }
}
