/*
 * Waits until the button has been ready for 15 turns in a row, then taps it once and only reports
 * waiting from then on. Both the count and the pressed flag last as long as the object, so one
 * ButtonPress serves one press.
 */
#include "autoplay/ButtonPress.hpp"

#include "autoplay/GameLook.hpp"
#include "engine/ui/Layout.hpp"
#include "windows/WindowBase.hpp"

ButtonPress::ButtonPress(int windowType, std::string widgetName)
    : _windowType(windowType), _widgetName(std::move(widgetName)) {}

bool ButtonPress::ready() const {
    const WindowBase* window = GameLook::shownWindow(_windowType);
    if (!window || !GameLook::widgetCentre(_windowType, _widgetName)) {
        return false;
    }
    const eng::ui::Layout* swallow = window->getSwallowTouchLayout();
    return !swallow || !swallow->isVisible();
}

void ButtonPress::play(AutoplayTurn& turn) {
    if (_pressed) {
        turn.waitFor("the press on \"" + _widgetName + "\" to open the next scene");
        return;
    }
    // A turn on which the button is hidden or covered sets the count back to 0.
    _readyFrames = ready() ? _readyFrames + 1 : 0;
    turn.waitFor("\"" + _widgetName + "\" to show");
    if (_readyFrames < kReactionFrames) {
        return;
    }
    _pressed = true;
    // The centre can be dereferenced because ready() has just found it on this same turn.
    turn.tap(*GameLook::widgetCentre(_windowType, _widgetName));
}
