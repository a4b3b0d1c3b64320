/*
 * Hands out a budget of random events in bursts: start opens one, nextFrame drains it, and the
 * calls after its end count down the quiet time.
 */
#include "autoplay/StepStorm.hpp"

#include <algorithm>

// With 1000 events over 5 steps a share is 200; 100 over 10 would give 10 and is raised to 40. The
// inner max keeps 0 steps from dividing by zero.
StepStorm::StepStorm(long events, int steps, std::uint32_t seed)
    : _left(events), _share(std::max(kLeastShare, events / std::max(1, steps))), _seeds(seed) {}

void StepStorm::start(float width, float height) {
    if (raging() || _left <= 0) {
        return;
    }
    _monkey.emplace(std::min(_share, _left), static_cast<std::uint32_t>(_seeds()), width, height);
    ++_bursts;
}

std::vector<ScriptEvent> StepStorm::nextFrame() {
    if (_monkey && !_monkey->done()) {
        return _monkey->nextFrame();
    }
    if (_monkey) {
        // The budget is charged with what the burst really sent, and only at its end, so sent()
        // stands still while one rages.
        _sent += _monkey->sent();
        _left -= _monkey->sent();
        _monkey.reset();
        _settling = kSettleFrames;
    }
    if (_settling > 0) {
        --_settling;
    }
    return {};
}
