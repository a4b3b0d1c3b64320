/*
 * Holds the accelerometer settings and hands each injected reading to one installed handler. The
 * static methods share a single state object, so the settings and the handler apply to the whole
 * process.
 */
#include "engine/platform/Device.hpp"

#include "engine/base/Log.hpp"

#include <cmath>

namespace eng {

namespace {
constexpr float kDefaultAccelerometerInterval = 1.0f / 60.0f;

struct DeviceState {
    bool accelerometerEnabled = false;
    float accelerometerInterval = kDefaultAccelerometerInterval;
    Device::AccelerationHandler handler;
};

// Allocated on first use and not deleted, so the state stays usable while other static objects are
// being destroyed at exit.
DeviceState& state() {
    static auto* s = new DeviceState();
    return *s;
}
} // namespace

void Device::setAccelerometerEnabled(bool enabled) {
    state().accelerometerEnabled = enabled;
}

bool Device::isAccelerometerEnabled() {
    return state().accelerometerEnabled;
}

void Device::setAccelerometerInterval(float seconds) {
    // The finiteness test is needed for NaN, which compares false with everything and would pass
    // the second test.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        log("Device::setAccelerometerInterval: ignoring interval %g s", static_cast<double>(seconds));
        return;
    }
    state().accelerometerInterval = seconds;
}

float Device::getAccelerometerInterval() {
    return state().accelerometerInterval;
}

void Device::setAccelerationHandler(AccelerationHandler handler) {
    state().handler = std::move(handler);
}

void Device::injectAcceleration(const Acceleration& acceleration) {
    DeviceState& s = state();
    // Calling an empty std::function throws, so a missing handler drops the reading just as a
    // disabled accelerometer does.
    if (!s.accelerometerEnabled || !s.handler) {
        return;
    }
    // A copy, so a handler that replaces itself runs to its end.
    const AccelerationHandler handler = s.handler;
    handler(acceleration);
}

} // namespace eng
