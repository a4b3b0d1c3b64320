/*
 * Switches the target's visibility by its progress and puts the original value back on stop.
 */
#include "engine/actions/Blink.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Node.hpp"

#include <cmath>

namespace eng {

Blink* Blink::create(float duration, int blinks) {
    return makeAutoreleased<Blink>(duration, blinks);
}

bool Blink::init(float duration, int blinks) {
    _blinks = blinks > 0 ? blinks : 1;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisibility = target->isVisible();
}

void Blink::update(float t) {
    // Once the time is up, visibility is left for stop to restore.
    if (!_target || isDone()) {
        return;
    }
    const float slice = 1.0f / static_cast<float>(_blinks);
    // Each slice starts hidden and ends visible: with 2 blinks a slice is 0.5, so t = 0.1 hides
    // and t = 0.3 shows.
    _target->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

void Blink::stop() {
    if (_target) {
        _target->setVisible(_originalVisibility);
    }
    ActionInterval::stop();
}

} // namespace eng
