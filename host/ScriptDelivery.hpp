#pragma once

#include "InputScript.hpp"

// Hands scripted input to the game the way the device's own input arrives: touches and keys
// queued for the next frame, accelerometer readings through the device.
class ScriptDelivery {
public:
    // Queues the events of a script line for the next frame; timestamp in seconds. Shots are
    // the caller's business.
    static void deliver(const ScriptEvent& event, double timestamp);
};
