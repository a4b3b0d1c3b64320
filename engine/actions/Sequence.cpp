/*
 * Steps through a list of actions by comparing the elapsed seconds with the time at which each one
 * ends. init adds up those end times, startWithTarget rewinds to the first action, and update
 * starts, feeds and finishes the current one. stop reaches an inner action only if it has started
 * and not finished.
 */
#include "engine/actions/Sequence.hpp"

#include "engine/base/MakeAutoreleased.hpp"

namespace eng {

namespace {
constexpr double kEndTolerance = 1e-6;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double end = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            continue;
        }
        _actions.emplace_back(action);
        end += action->getDuration();
        _ends.push_back(end);
    }
    return initWithDuration(static_cast<float>(end));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::update(float t) {
    Node* const target = _target;
    // At the end the exact sum is used, as the float duration may be rounded below it.
    const double now = t >= 1.0f ? _ends.empty() ? 0.0 : _ends.back() : static_cast<double>(t) * _duration;
    while (_target == target && target && _current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current].get();
        if (!_currentStarted) {
            action->startWithTarget(target);
            _currentStarted = true;
        }
        const double end = _ends[_current];
        const double start = end - action->getDuration();
        if (now + kEndTolerance >= end) {
            action->update(1.0f);
            action->stop();
            ++_current;
            _currentStarted = false;
            continue;
        }
        // With actions of 1 s and 3 s, t = 0.5 gives now = 2: the first is finished and the second
        // gets (2 - 1) / 3.
        action->update(static_cast<float>((now - start) / action->getDuration()));
        break;
    }
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) {
        _actions[_current]->stop();
        _currentStarted = false;
    }
    ActionInterval::stop();
}

} // namespace eng
