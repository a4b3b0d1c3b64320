/*
 * Chooses the armature movement a box plays from what it holds, and plays it now or after a wait.
 * init settles the state that the start and open animations read later.
 */
#include "minigames/Box.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/skeleton/ArmatureAnimation.hpp"

Box* Box::create(const std::string& armatureName, int state) {
    return eng::makeAutoreleased<Box>(armatureName, state);
}

bool Box::init(const std::string& armatureName, int state) {
    if (!initWithName(armatureName)) {
        return false;
    }
    // A state other than BOXSTATE_CAT is stored as empty.
    _state = state == BOXSTATE_CAT ? BOXSTATE_CAT : BOXSTATE_EMPTY;
    return true;
}

void Box::playInitAnimation() {
    getAnimation()->playWithIndex(_state == BOXSTATE_CAT ? kStartWithCat : kStartEmpty);
}

void Box::playOpenAnimation(float delay) {
    playAfter(_state == BOXSTATE_CAT ? kOpenWithCat : kOpenEmpty, delay);
}

void Box::playOpenWrongAnimation(float delay) {
    playAfter(kOpenWrong, delay);
}

void Box::playAfter(int movement, float delay) {
    if (delay <= 0.0f) {
        getAnimation()->playWithIndex(movement);
        return;
    }
    // The movement was chosen at the call, so a setState during the wait does not change what is
    // shown.
    runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([this, movement] {
                                        getAnimation()->playWithIndex(movement);
                                    })));
}

// A 40 by 20 box at (100, 50) gives a rectangle with its origin at (80, 40).
eng::Rect Box::collisionRect() const {
    const eng::Size size = getContentSize();
    const eng::Vec2 position = getPosition();
    return eng::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);
}
