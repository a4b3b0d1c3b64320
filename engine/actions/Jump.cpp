/*
 * Moves a node along a straight delta and adds a parabola to y for each hop. JumpTo shares the
 * whole update and only works out its delta at start.
 */
#include "engine/actions/Jump.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Node.hpp"

#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    _delta = delta;
    _height = height;
    _jumps = jumps > 0 ? jumps : 1;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) {
        return;
    }
    const float hop = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // The hop term is 0 at both ends and 1 in the middle: with 2 jumps, t = 0.25 gives hop 0.5 and
    // the full height.
    const Vec2 offset(_delta.x * t, _height * 4.0f * hop * (1.0f - hop) + _delta.y * t);
    // Movement by others since the last update shifts the start, so it is kept.
    _start += _target->getPosition() - _previous;
    _previous = _start + offset;
    _target->setPosition(_previous);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    _end = position;
    return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the zero delta from init, as the distance depends on where the target stands now.
    _delta = _end - target->getPosition();
}

} // namespace eng
