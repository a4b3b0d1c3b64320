/*
 * Drives several actions from one progress value, scaling it to each one's own duration. All start
 * together, and update stops each as it reaches its end and marks it, so that later updates and
 * stop pass it over.
 */
#include "engine/actions/Spawn.hpp"

#include "engine/base/MakeAutoreleased.hpp"

#include <algorithm>

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            _actions.emplace_back(action);
            longest = std::max(longest, action->getDuration());
        }
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (auto& action : _actions) {
        action->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    Node* const target = _target;
    for (std::size_t i = 0; i < _actions.size() && _target == target && target; ++i) {
        if (_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = _actions[i].get();
        const float duration = action->getDuration();
        // With actions of 1 s and 4 s, t = 0.5 is 2 s: the short one is capped at 1 and the long
        // one gets 0.5. The duration test comes first to avoid dividing by zero.
        const float local = duration <= 0.0f || t >= 1.0f ? 1.0f : std::min(1.0f, t * _duration / duration);
        action->update(local);
        if (local >= 1.0f) {
            _finished[i] = true;
            action->stop();
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // The list of marks is empty before the first start, so no inner action is stopped then.
        if (i < _finished.size() && !_finished[i]) {
            _actions[i]->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace eng
