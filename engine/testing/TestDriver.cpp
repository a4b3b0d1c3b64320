/*
 * Stands in for the host by running the director's main loop one fixed frame at a time. Touch and
 * key calls only queue events, so a step must follow before listeners see them; tap and tapNode do
 * that stepping themselves.
 */
#include "engine/testing/TestDriver.hpp"

#include "engine/events/EventDispatcher.hpp"
#include "engine/platform/Device.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

namespace {
EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}
} // namespace

TestDriver::TestDriver(float frameTime) : _frameTime(frameTime) {}

void TestDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop(_frameTime);
        ++_frames;
    }
}

bool TestDriver::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        step();
    }
    // Counts a condition that the last frame made true; with maxFrames 0 this is the only check.
    return condition();
}

void TestDriver::touchDown(const Vec2& point) {
    dispatcher()->queueTouch(TouchPhase::Began, point);
}

void TestDriver::touchMove(const Vec2& point) {
    dispatcher()->queueTouch(TouchPhase::Moved, point);
}

void TestDriver::touchUp(const Vec2& point) {
    dispatcher()->queueTouch(TouchPhase::Ended, point);
}

void TestDriver::tap(const Vec2& point) {
    touchDown(point);
    // Delivers the press in a frame of its own, before the release is queued.
    step();
    touchUp(point);
    step();
}

void TestDriver::tapNode(const Node* node) {
    if (node) {
        tap(node->convertToWorldSpaceAR(Vec2::ZERO));
    }
}

void TestDriver::pressBack() {
    dispatcher()->queueKey(KeyCode::Back, true);
    dispatcher()->queueKey(KeyCode::Back, false);
}

void TestDriver::accelerate(double x, double y, double z) {
    // The stamp follows stepped frames, not real time: 30 frames of 1/60 s give about 0.5 s.
    Device::injectAcceleration(Acceleration{x, y, z, _frames * static_cast<double>(_frameTime)});
}

} // namespace eng
