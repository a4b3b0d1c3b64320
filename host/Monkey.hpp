#pragma once

#include "InputScript.hpp"

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

// A child let loose on the game: random bursts of taps, drags, finger flurries, back keys, tilts
// and shakes, as input-script events frame by frame, until a number of events is sent. The same
// seed gives the same events. Every finger that goes down comes up again.
class Monkey {
public:
    Monkey(long events, std::uint32_t seed, float width, float height);

    // The events of the next frame (often none: bursts are spaced by idle frames).
    std::vector<ScriptEvent> nextFrame();
    bool done() const { return _sent >= _events && _planned.empty(); }
    long sent() const { return _sent; }

private:
    void planBurst();
    // The frame of the finger's up.
    int planTap(int frame);
    void planDrag(int frame);
    void planTilt(int frame);
    void planShake(int frame);
    // Adds the event `frame` frames from now, counting it.
    void plan(int frame, ScriptEvent event);
    ScriptEvent finger(ScriptEvent::Kind kind, float x, float y) const;
    float uniform(float low, float high);
    int between(int low, int high);

    long _events;
    long _sent = 0;
    float _width;
    float _height;
    std::mt19937 _random;
    std::deque<std::vector<ScriptEvent>> _planned;
};
