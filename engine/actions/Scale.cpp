/*
 * Blends a node's x and y scale separately from the values read at start to an end scale. ScaleBy
 * shares the update of ScaleTo and differs only in where the end comes from: it multiplies the
 * start scale by its factors each time it starts.
 */
#include "engine/actions/Scale.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) {
        return;
    }
    // Only the end is exact: eases may overshoot past t = 1 on the way.
    if (t == 1.0f) {
        _target->setScale(_endX, _endY);
        return;
    }
    _target->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY) {
    _factorX = scaleX;
    _factorY = scaleY;
    // The end of 1 only fills the fields until startWithTarget sets the real one.
    return ScaleTo::init(duration, 1.0f, 1.0f);
}

void ScaleBy::startWithTarget(Node* target) {
    // Has to come first, since it reads the start scale used below. A scale of 2 with a factor of
    // 1.5 ends at 3.
    ScaleTo::startWithTarget(target);
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

} // namespace eng
