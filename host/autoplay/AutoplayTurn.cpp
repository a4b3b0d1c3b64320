/*
 * Turns what a step player asks for on one frame into entries of the shared GesturePlan, stamped
 * with that frame. Random choices come from the generator passed in by reference, so the order of
 * the draws decides what a seed plays. The picture request and the waiting text stay in the turn,
 * to be read back.
 */
#include "autoplay/AutoplayTurn.hpp"

#include <algorithm>

AutoplayTurn::AutoplayTurn(int frame, int framesInStep, GesturePlan& plan, std::mt19937& random)
    : _frame(frame), _framesInStep(framesInStep), _plan(plan), _random(random) {}

int AutoplayTurn::choose(int count) {
    // A count of 1 or less gives 0 without a draw, so the generator does not advance.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(_random);
}

void AutoplayTurn::tap(eng::Vec2 point) {
    _plan.tap(_frame, point);
}

void AutoplayTurn::drag(eng::Vec2 from, eng::Vec2 to, int frames) {
    _plan.drag(_frame, from, to, frames);
}

void AutoplayTurn::carry(eng::Vec2 from, eng::Vec2 to) {
    drag(from, to, handFrames(from, to));
}

int AutoplayTurn::handFrames(eng::Vec2 from, eng::Vec2 to) {
    // Whole frames, at least 8: 360 points take 20, while 100 points give 5 and are raised to 8.
    return std::max(kShortestDragFrames, static_cast<int>(from.distance(to) / kHandPointsPerFrame));
}

void AutoplayTurn::press(eng::Vec2 point) {
    _plan.press(_frame, point);
}

void AutoplayTurn::glide(eng::Vec2 from, eng::Vec2 to, int frames) {
    _plan.glide(_frame, from, to, frames);
}

void AutoplayTurn::lift(eng::Vec2 point) {
    _plan.lift(_frame, point);
}

void AutoplayTurn::back() {
    _plan.back(_frame);
}

void AutoplayTurn::accel(float x, float y, float z) {
    _plan.accel(_frame, x, y, z);
}

void AutoplayTurn::shake() {
    _plan.accel(_frame, 0.0f, 0.0f, -1.0f);
    _plan.accel(_frame + kShakeFrames, 1.0f, 0.0f, -1.0f);
}

void AutoplayTurn::pause(int frames) {
    _plan.holdUntil(_frame + frames);
}

void AutoplayTurn::picture() {
    _pictureTaken = true;
}

void AutoplayTurn::waitFor(std::string what) {
    _waitingFor = std::move(what);
}
