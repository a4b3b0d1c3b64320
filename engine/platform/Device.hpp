#pragma once

#include <functional>

namespace eng {

// One accelerometer reading: x, y, z in g and the timestamp in seconds.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

// The device's sensors. The host injects accelerometer readings; they reach the handler (installed by
// the director) only while the accelerometer is enabled.
class Device {
public:
    using AccelerationHandler = std::function<void(const Acceleration&)>;

    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // How often the host samples, in seconds; a value that is not a positive number is logged and ignored.
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();

    // Replaces the handler; an empty callable removes it.
    static void setAccelerationHandler(AccelerationHandler handler);
    // Forwards the reading to the handler while the accelerometer is enabled; otherwise drops it.
    static void injectAcceleration(const Acceleration& acceleration);
};

} // namespace eng
