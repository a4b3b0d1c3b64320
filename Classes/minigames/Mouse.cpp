/*
 * An armature that knows its mouse type and turns it into movement numbers and a hit area. The
 * type is clamped when the mouse is made, and both animations go through playMovement, which
 * resets the animation first.
 */
#include "minigames/Mouse.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/skeleton/ArmatureAnimation.hpp"

namespace {

// The run movement of types 0, 1 and 2; the hit movement follows each.
constexpr int kRunMovements[] = {6, 2, 4};
constexpr int kTypeCount = 3;

// An unknown type becomes a plain mouse, which keeps the index into kRunMovements in range.
int clampType(int type) {
    return type >= 0 && type < kTypeCount ? type : MOUSE_PLAIN;
}

} // namespace

Mouse* Mouse::create(const std::string& armatureName, int type) {
    return eng::makeAutoreleased<Mouse>(armatureName, type);
}

bool Mouse::init(const std::string& armatureName, int type) {
    if (!initWithName(armatureName)) {
        return false;
    }
    _mouse = clampType(type);
    return true;
}

int Mouse::runMovement(int type) {
    return kRunMovements[clampType(type)];
}

int Mouse::hitMovement(int type) {
    return runMovement(type) + 1;
}

void Mouse::playMovement(int index) {
    eng::ArmatureAnimation* animation = getAnimation();
    animation->stop();
    animation->playWithIndex(index);
    // Drops the callback left from the previous movement. Anyone who wants to hear this movement
    // end must set theirs after the play call.
    animation->setMovementEventCallFunc(nullptr);
}

void Mouse::playRunAnimation() {
    playMovement(runMovement(_mouse));
}

void Mouse::playDieAnimation() {
    playMovement(hitMovement(_mouse));
}

// Covers the middle half of the width and half the height, in the parent's coordinates. A mouse of
// 100 x 200 at (300, 500) gives x 275 to 325 and y 440 to 540.
eng::Rect Mouse::collisionRect() const {
    const eng::Size size = getContentSize();
    const eng::Vec2 position = getPosition();
    return eng::Rect(position.x - 0.25f * size.width, position.y - 0.3f * size.height, 0.5f * size.width,
                     0.5f * size.height);
}
