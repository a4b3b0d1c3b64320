#pragma once

#include "minigames/MiniGTools.hpp"

#include <functional>

namespace eng {
class Node;
}

// The count-in the mini-games open with: a big 3, 2, 1 and "go", one every 0.6 s.
class MiniCountIn {
public:
    static constexpr int kSteps = 4;
    static constexpr float kStepTime = 0.6f;

    // Runs the four steps on the layer: each calls show, waits a step and calls advance.
    static void run(eng::Node* layer, std::function<void()> show, std::function<void()> advance);
    // The step's picture, shrinking at the window's centre, and its sound; the first step also
    // starts the game's music. Steps outside 0 .. 3 show nothing.
    static void showStep(eng::Node* layer, int step, EFFECT_MUSIC music);
};
