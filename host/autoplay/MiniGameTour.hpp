#pragma once

#include "autoplay/StepPlayer.hpp"

#include <memory>

// The robot's round of the three mini-games in --autoplay=minigames: from the first cooking
// step's menu overlay, each game lost, retried and won, and back to the step.
namespace MiniGameTour {

// The step whose overlay opens them; its own player follows the tour.
constexpr int kScene = 2;
constexpr int kStepCount = 6;

// Step 0 .. kStepCount - 1 of the tour, new.
std::unique_ptr<StepPlayer> step(int index);

} // namespace MiniGameTour
