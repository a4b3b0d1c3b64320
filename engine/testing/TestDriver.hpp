#pragma once

#include "engine/base/Vec2.hpp"

#include <functional>
#include <string>

namespace eng {

class Node;

// Drives the director the way a host does, with a fixed frame time, for tests and demos. Input
// is queued and reaches listeners at the start of the next frame, as the host's does.
class TestDriver {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit TestDriver(float frameTime = kDefaultFrameTime);

    // Runs frames of the fixed frame time.
    void step(int frames = 1);
    // Steps until the condition holds (checked before each frame), at most maxFrames frames;
    // true if it held.
    bool runUntil(const std::function<bool()>& condition, int maxFrames);
    // Frames stepped by this driver.
    int frame() const { return _frames; }
    float frameTime() const { return _frameTime; }

    // One finger, design points with the origin at the lower left.
    void touchDown(const Vec2& point);
    void touchMove(const Vec2& point);
    void touchUp(const Vec2& point);
    // Down, one frame, up, one frame.
    void tap(const Vec2& point);
    // Taps the world position of the node's anchor point.
    void tapNode(const Node* node);
    // Press and release of the back key, delivered in the next frame.
    void pressBack();
    // One accelerometer reading (in g), stamped with the driver's clock; dropped while the
    // accelerometer is disabled.
    void accelerate(double x, double y, double z);

private:
    float _frameTime;
    int _frames = 0;
};

} // namespace eng
