#pragma once

#include "autoplay/AutoplayTurn.hpp"

#include <string>

// A step's button the robot presses once it has shown a moment and nothing over the window
// swallows touches: OK after a well done, Next after a choice.
class ButtonPress {
public:
    // A child's reaction to a button that has just appeared.
    static constexpr int kReactionFrames = 15;
    // How long a child waits for a tap to do something before tapping again.
    static constexpr int kRetapFrames = 60;

    ButtonPress(int windowType, std::string widgetName);

    // Taps the button when it is ready; until then, and after, says what it waits for.
    void play(AutoplayTurn& turn);
    bool pressed() const { return _pressed; }
    // Whether the button shows and takes touches.
    bool ready() const;

private:
    int _windowType;
    std::string _widgetName;
    int _readyFrames = 0;
    bool _pressed = false;
};
