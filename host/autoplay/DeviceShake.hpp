#pragma once

#include "autoplay/AutoplayTurn.hpp"

// A child shaking the device while a step listens to the accelerometer: a shake, then the arm
// swinging back a while before the next one, until the step goes on.
class DeviceShake {
public:
    static constexpr int kShakeEveryFrames = 40;

    // Counts a frame while the accelerometer listens and shakes when the swing is over.
    void play(AutoplayTurn& turn, const char* waitingFor);

private:
    int _stillFrames = 0;
};
