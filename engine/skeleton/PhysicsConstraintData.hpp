#pragma once

#include "engine/skeleton/ConstraintData.hpp"

namespace eng {

// Makes a bone lag behind, swing and settle as its pose moves: a damped spring simulated in fixed
// steps. The five influences (0..1) say how much of each property the simulation moves.
struct PhysicsConstraintData : ConstraintData {
    int boneIndex = 0;
    float x = 0.0f;
    float y = 0.0f;
    float rotate = 0.0f;
    float scaleX = 0.0f;
    float shearX = 0.0f;
    // Largest movement fed into one step (points).
    float limit = 5000.0f;
    // Seconds per simulation step.
    float step = 1.0f / 60.0f;
    // Share of the bone's movement that becomes physics movement.
    float inertia = 1.0f;
    // Spring back toward the unconstrained pose.
    float strength = 100.0f;
    // Share of the velocity kept per second.
    float damping = 1.0f;
    float massInverse = 1.0f;
    float wind = 0.0f;
    float gravity = 0.0f;
    float mix = 1.0f;
    // Set: timelines of "every physics constraint" reach this value.
    bool inertiaGlobal = false;
    bool strengthGlobal = false;
    bool dampingGlobal = false;
    bool massGlobal = false;
    bool windGlobal = false;
    bool gravityGlobal = false;
    bool mixGlobal = false;
};

} // namespace eng
