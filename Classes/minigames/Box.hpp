#pragma once

#include "engine/base/Rect.hpp"
#include "engine/skeleton/Armature.hpp"

#include <string>

// What a box of find the cat holds.
enum BOXSTATE { BOXSTATE_CAT = 0, BOXSTATE_EMPTY = 1 };

// A box of find the cat: an armature that peeks at the start of a level and opens when picked;
// it knows what it holds, the slot it stands on and whether it was picked.
class Box : public eng::Armature {
public:
    // Autoreleased; null (logged) when the armature data is not loaded.
    static Box* create(const std::string& armatureName, int state);
    bool init(const std::string& armatureName, int state);

    virtual int getState() const { return _state; }
    virtual void setState(int state) { _state = state; }
    virtual int getTarget() const { return _target; }
    virtual void setTarget(int slot) { _target = slot; }
    virtual bool getSelected() const { return _selected; }
    virtual void setSelected(bool selected) { _selected = selected; }

    // The level-start peek, with or without the cat.
    void playInitAnimation();
    // Opens now (delay 0) or after `delay` seconds, showing the cat or nothing.
    void playOpenAnimation(float delay);
    // The empty box opened by a wrong pick.
    void playOpenWrongAnimation(float delay);
    // The box's content rectangle centred on its position, in its parent's space.
    eng::Rect collisionRect() const;

    // Movement indices of the armature.
    static constexpr int kStartWithCat = 0;
    static constexpr int kStartEmpty = 1;
    static constexpr int kOpenWithCat = 4;
    static constexpr int kOpenEmpty = 5;
    static constexpr int kOpenWrong = 6;

private:
    void playAfter(int movement, float delay);

    int _state = BOXSTATE_EMPTY;
    int _target = 0;
    bool _selected = false;
};
