/*
 * Spaces shakes forty listening frames apart, and begins the count again whenever the
 * accelerometer is found switched off.
 */
#include "autoplay/DeviceShake.hpp"

#include "engine/platform/Device.hpp"

void DeviceShake::play(AutoplayTurn& turn, const char* waitingFor) {
    turn.waitFor(waitingFor);
    if (!eng::Device::isAccelerometerEnabled()) {
        _stillFrames = 0;
        return;
    }
    if (++_stillFrames >= kShakeEveryFrames) {
        _stillFrames = 0;
        turn.shake();
    }
}
