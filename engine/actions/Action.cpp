/*
 * Implements the timing that actions build on: an interval adds up frame time and turns it into
 * progress, while an instant action goes straight to 1. Starting an action again clears its
 * elapsed time or done flag.
 */
#include "engine/actions/Action.hpp"

#include <algorithm>

namespace eng {

namespace {
constexpr double kEndTolerance = 1e-6;
}

void Action::startWithTarget(Node* target) {
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    update(progress());
}

bool ActionInterval::isDone() const {
    return _elapsed + kEndTolerance >= _duration;
}

float ActionInterval::progress() const {
    // Also keeps a zero duration out of the division below.
    if (_duration <= 0.0f || isDone()) {
        return 1.0f;
    }
    return static_cast<float>(std::min(1.0, _elapsed / _duration));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    // Set before update, so code called from there already sees the action as done.
    _done = true;
    update(1.0f);
}

} // namespace eng
