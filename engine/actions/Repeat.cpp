/*
 * Plays one inner action over and over. Repeat is driven by progress: update turns t into seconds
 * and finishes as many rounds as that time covers, starting and stopping the inner action for
 * each. RepeatForever is driven by step, and restarts the inner action once it is done, handing it
 * the leftover time.
 */
#include "engine/actions/Repeat.hpp"

#include "engine/base/MakeAutoreleased.hpp"

#include <cmath>

namespace eng {

namespace {
// In seconds; lets a round end when rounding leaves t * duration just short of it.
constexpr double kEndTolerance = 1e-6;
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return makeAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        return false;
    }
    _inner = action;
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _roundsDone = 0;
    _innerRunning = false;
}

void Repeat::finishRound() {
    _inner->update(1.0f);
    _inner->stop();
    _innerRunning = false;
    ++_roundsDone;
}

void Repeat::update(float t) {
    Node* const target = _target;
    const double roundLength = _inner->getDuration();
    const double now = static_cast<double>(t) * _duration;
    // Running the inner action can change this action's target, so it is compared again before
    // each round.
    while (_target == target && target && _roundsDone < _times) {
        if (!_innerRunning) {
            _inner->startWithTarget(target);
            _innerRunning = true;
        }
        // With a 2 s action run 3 times, t = 0.5 gives now = 3: the first round finishes at 2, and
        // the second gets (3 - 2) / 2 = 0.5.
        const double roundEnd = roundLength * (_roundsDone + 1);
        if (t >= 1.0f || now + kEndTolerance >= roundEnd) {
            finishRound();
            continue;
        }
        _inner->update(static_cast<float>((now - roundLength * _roundsDone) / roundLength));
        break;
    }
}

void Repeat::stop() {
    if (_innerRunning) {
        _inner->stop();
        _innerRunning = false;
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return makeAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        return false;
    }
    _inner = action;
    return initWithDuration(action->getDuration());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    Node* const target = _target;
    _inner->step(dt);
    if (_target != target || !target || !_inner->isDone()) {
        return;
    }
    const float overshoot = _inner->getElapsed() - _inner->getDuration();
    _inner->startWithTarget(target);
    // A round without duration acts once per frame; a timed one starts at once with the overshoot.
    if (_inner->getDuration() <= 0.0f) {
        return;
    }
    _inner->step(0.0f);
    if (_target == target && overshoot > 0.0f) {
        // fmod drops whole missed rounds: 2.3 s over with a 1 s round leaves 0.3 s.
        _inner->step(std::fmod(overshoot, _inner->getDuration()));
    }
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

} // namespace eng
