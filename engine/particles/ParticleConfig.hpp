#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/render/BlendFunc.hpp"

#include <string>

namespace eng {

// How particles move: pushed by gravity and accelerations, or circling the emitter origin.
enum class ParticleEmitterMode { Gravity, Radius };

// Motion of a gravity-mode effect. Points, seconds, degrees.
struct ParticleGravityMode {
    Vec2 gravity;
    float speed = 0.0f, speedVariance = 0.0f;
    // Positive pushes away from the emitter origin.
    float radialAcceleration = 0.0f, radialAccelerationVariance = 0.0f;
    // Positive turns counter-clockwise around the emitter origin.
    float tangentialAcceleration = 0.0f, tangentialAccelerationVariance = 0.0f;
    // The sprite turns to face its velocity.
    bool rotationIsDirection = false;
};

// Motion of a radius-mode effect: particles circle the origin from startRadius towards endRadius.
struct ParticleRadiusMode {
    float startRadius = 0.0f, startRadiusVariance = 0.0f;
    float endRadius = 0.0f, endRadiusVariance = 0.0f;
    // Counter-clockwise degrees per second.
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;
};

// One particle effect as its author made it, with the file format's defaults. Sizes and
// distances in points, times in seconds, directions in degrees counter-clockwise from +x, sprite
// spin in degrees clockwise, colours 0..1. ParticleConfigReader fills it and validates it once.
struct ParticleConfig {
    static constexpr float kDurationInfinity = -1.0f;
    static constexpr float kFinishSizeEqualToStart = -1.0f;
    // A particle that would live less (seconds) is never seen, so it is never born.
    static constexpr float kShortestLife = 0.001f;

    ParticleEmitterMode mode = ParticleEmitterMode::Gravity;
    int maxParticles = 0;
    // kDurationInfinity emits until stopped.
    float duration = 0.0f;
    float lifespan = 0.0f, lifespanVariance = 0.0f;
    float angle = 0.0f, angleVariance = 0.0f;
    // Half-size of the spawn box around the emitter origin, per axis.
    Vec2 positionVariance;

    float startSize = 0.0f, startSizeVariance = 0.0f;
    // kFinishSizeEqualToStart keeps the size of birth.
    float finishSize = 0.0f, finishSizeVariance = 0.0f;
    float startSpin = 0.0f, startSpinVariance = 0.0f;
    float endSpin = 0.0f, endSpinVariance = 0.0f;

    Color4F startColor{0.0f, 0.0f, 0.0f, 0.0f}, startColorVariance{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F finishColor{0.0f, 0.0f, 0.0f, 0.0f}, finishColorVariance{0.0f, 0.0f, 0.0f, 0.0f};

    // As authored, for straight-alpha textures; the node adapts it to premultiplied ones.
    BlendFunc blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;

    // Relative to the folder of the effect file.
    std::string textureFileName;
    // Base64 of the gzip- or zlib-compressed image file; empty when the file has none.
    std::string textureImageData;
    bool textureFlippedVertically = false;

    ParticleGravityMode gravityMode;
    ParticleRadiusMode radiusMode;

    bool isEndless() const { return duration == kDurationInfinity; }
    // The file stores no rate: the pool is meant to be full after one lifespan.
    float emissionRate() const {
        return lifespan >= kShortestLife ? static_cast<float>(maxParticles) / lifespan : 0.0f;
    }
};

} // namespace eng
