/*
 * Turns a node linearly from the angle read at start, RotateBy by a given amount and RotateTo by
 * the shorter way to a given angle.
 */
#include "engine/actions/Rotate.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Node.hpp"

#include <cmath>

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    _end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = std::fmod(target->getRotation(), 360.0f);
    // The difference can be almost a full turn, so anything beyond half a turn goes the other way:
    // from 350 to 10 it is -340, which becomes 20, and the node ends at 370, the same direction as
    // 10.
    _turn = std::fmod(_end - _start, 360.0f);
    if (_turn > 180.0f) {
        _turn -= 360.0f;
    } else if (_turn < -180.0f) {
        _turn += 360.0f;
    }
}

void RotateTo::update(float t) {
    if (_target) {
        _target->setRotation(_start + _turn * t);
    }
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    _turn = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) {
        _target->setRotation(_start + _turn * t);
    }
}

} // namespace eng
