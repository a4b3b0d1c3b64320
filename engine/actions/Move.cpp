#include "engine/actions/Move.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    _delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) {
        return;
    }
    // Whatever else moved the target since the last step is kept.
    _start += _target->getPosition() - _previous;
    _previous = _start + _delta * t;
    _target->setPosition(_previous);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    _end = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (_target) {
        // Only the end is exact: eases may overshoot past t = 1 on the way.
        _target->setPosition(t == 1.0f ? _end : _start + (_end - _start) * t);
    }
}

} // namespace eng
