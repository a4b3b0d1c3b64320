#pragma once

#include "autoplay/AutoplayTurn.hpp"
#include "autoplay/GameLook.hpp"

#include <string>

// A step's window as the robot finds it: shown, and shown a moment, so that its swing-in is
// over before the first touch.
template <typename Window> class SettledWindow {
public:
    static constexpr int kSettleFrames = 30;

    // `what` names the window in what the robot waits for ("the fridge").
    SettledWindow(int windowType, std::string what) : _windowType(windowType), _what(std::move(what)) {}

    // The window once settled; until then null, having said what the robot waits for.
    Window* find(AutoplayTurn& turn) {
        auto* window = dynamic_cast<Window*>(GameLook::shownWindow(_windowType));
        if (!window) {
            _shownFrames = 0;
            turn.waitFor(_what + " to show");
            return nullptr;
        }
        if (_shownFrames < kSettleFrames) {
            ++_shownFrames;
            turn.waitFor(_what + " to settle");
            return nullptr;
        }
        return window;
    }

private:
    int _windowType;
    std::string _what;
    int _shownFrames = 0;
};
