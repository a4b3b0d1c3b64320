#pragma once

#include "engine/base/Rect.hpp"
#include "engine/skeleton/Armature.hpp"

#include <string>

// The kinds of mouse: 0 plain, 1 zig-zag, 2 quick.
enum MOUSE { MOUSE_PLAIN = 0, MOUSE_ZIGZAG = 1, MOUSE_QUICK = 2 };
enum MOUSESTATE { MOUSESTATE_RUN = 0, MOUSESTATE_HIT = 1 };

// A mouse of hit the mouse: an armature that runs, or is bonked, by its type's movements.
class Mouse : public eng::Armature {
public:
    // Autoreleased; null (logged) when the armature data is not loaded.
    static Mouse* create(const std::string& armatureName, int type);
    bool init(const std::string& armatureName, int type);

    virtual int getMouse() const { return _mouse; }
    virtual void setMouse(int type) { _mouse = type; }
    virtual int getState() const { return _state; }
    virtual void setState(int state) { _state = state; }

    void playRunAnimation();
    void playDieAnimation();
    // The middle half of the mouse around its position, in its parent's space.
    eng::Rect collisionRect() const;

    // Movement indices of the armature.
    static int runMovement(int type);
    static int hitMovement(int type);

private:
    void playMovement(int index);

    int _mouse = MOUSE_PLAIN;
    int _state = MOUSESTATE_RUN;
};
