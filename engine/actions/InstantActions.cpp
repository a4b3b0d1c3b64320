/*
 * Actions that do their whole work in one update, ignoring the progress they are given and doing
 * nothing without a target.
 */
#include "engine/actions/InstantActions.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

Show* Show::create() {
    return makeAutoreleased<Show>();
}

void Show::update(float) {
    if (_target) {
        _target->setVisible(true);
    }
}

Hide* Hide::create() {
    return makeAutoreleased<Hide>();
}

void Hide::update(float) {
    if (_target) {
        _target->setVisible(false);
    }
}

Place* Place::create(const Vec2& position) {
    return makeAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position) {
    _position = position;
    return true;
}

void Place::update(float) {
    if (_target) {
        _target->setPosition(_position);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return makeAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (_target) {
        // Removal with clean-up also stops this action, which may release the last other reference
        // to it. This one keeps the object alive until the call returns.
        RefPtr<Action> self(this);
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

} // namespace eng
