/*
 * Presses a named button once: until it is shown and takes touches each call only waits, and after
 * the tap each later call only reports what the button should lead to.
 */
#include "autoplay/StepButton.hpp"

#include "autoplay/GameLook.hpp"
#include "engine/ui/Widget.hpp"

void StepButton::press(AutoplayTurn& turn, int windowType, bool withPicture) {
    if (_pressed) {
        turn.waitFor(_name + " to lead to " + _leadsTo);
        return;
    }
    const eng::ui::Widget* button = GameLook::shownWidget(windowType, _name);
    if (!button || !button->isTouchEnabled()) {
        turn.waitFor(_name + " to show");
        return;
    }
    if (withPicture) {
        turn.picture();
    }
    turn.tap(GameLook::centreOf(*button));
    _pressed = true;
}
