#pragma once

#include "InputScript.hpp"
#include "Monkey.hpp"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// The monkey let loose on the robot's steps: at the start of each step a burst of random events,
// its share of the run's budget, then a second for them to play out before the robot goes on;
// until the budget is spent. The bursts' own seeds are drawn from the run's seed, so that runs
// of neighbouring seeds share no burst.
class StepStorm {
public:
    // No storm for a budget of 0 events; the budget is shared out over `steps` steps.
    StepStorm(long events, int steps, std::uint32_t seed);

    // Begins the next burst over the screen's area, unless one rages or the budget is spent.
    void start(float width, float height);
    // Whether a burst, or the time after it, holds the robot back.
    bool raging() const { return _monkey.has_value() || _settling > 0; }
    std::vector<ScriptEvent> nextFrame();

    long sent() const { return _sent; }
    int bursts() const { return _bursts; }

private:
    static constexpr int kSettleFrames = 60;
    // A share never smaller than a few taps and a drag.
    static constexpr long kLeastShare = 40;

    long _left;
    long _share;
    std::mt19937 _seeds;
    std::optional<Monkey> _monkey;
    int _settling = 0;
    long _sent = 0;
    int _bursts = 0;
};
