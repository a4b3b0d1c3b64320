#pragma once

#include "autoplay/AutoplayTurn.hpp"

#include <string>

// The button that ends a step (OK, Next, Eat): pressed once it shows and takes touches, with the
// step's picture taken on the same frame when asked; then the player waits for what it leads to.
class StepButton {
public:
    StepButton(std::string name, std::string leadsTo)
        : _name(std::move(name)), _leadsTo(std::move(leadsTo)) {}

    void press(AutoplayTurn& turn, int windowType, bool withPicture);
    bool pressed() const { return _pressed; }

private:
    std::string _name;
    std::string _leadsTo;
    bool _pressed = false;
};
