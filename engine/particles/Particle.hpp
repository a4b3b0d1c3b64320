#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Vec2.hpp"

namespace eng {

// One live particle. Points, seconds; the deltas are per second of life.
struct Particle {
    // Offset from the emitter origin recorded at birth.
    Vec2 position;
    // The emitter origin at birth, in the space the system's position type keeps particles in.
    Vec2 origin;
    Color4F color;
    Color4F deltaColor;
    // Edge of the square quad.
    float size = 0.0f;
    float deltaSize = 0.0f;
    // Degrees clockwise.
    float spin = 0.0f;
    float deltaSpin = 0.0f;
    float timeToLive = 0.0f;

    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0.0f;
    float tangentialAcceleration = 0.0f;

    // Radius mode: the particle sits opposite to `angle` (radians, counter-clockwise).
    float angle = 0.0f;
    float angularSpeed = 0.0f;
    float radius = 0.0f;
    float deltaRadius = 0.0f;
};

} // namespace eng
