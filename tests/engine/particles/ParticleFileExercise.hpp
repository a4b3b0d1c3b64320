/*
 * Takes the text of one effect file, runs it through the readers, the picture decoder and the
 * emitter, and reports the first broken rule as a string. The checks build on each other: the
 * config must be within its bounds before the picture is decoded and the simulation starts. All
 * helpers are static and keep no state between runs, and the emitter's seed is fixed, so a text
 * that fails will fail again in the same way.
 */
#pragma once

#include "engine/base/AutoreleasePool.hpp"
#include "engine/particles/EmbeddedImage.hpp"
#include "engine/particles/ParticleConfigReader.hpp"
#include "engine/particles/ParticleEmitter.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/platform/Value.hpp"
#include "engine/render/Image.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace test {

// Runs one candidate effect file through everything that reads it short of GL: the plist reader,
// the config reader, the embedded picture (inflate and PNG decoding) and a few seconds of
// simulation, long frame included. Returns what went wrong, or "" when the file was refused
// cleanly or read into a sane effect that stayed sane.
class ParticleFileExercise {
public:
    // The simulation's pool is cut to this many particles, to keep each run short.
    static constexpr int kMaxSimulatedParticles = 1000;

    // An empty result covers both a refused file and a sound effect, so callers cannot tell the
    // two apart. The config reader sees root only if the plist parsed, because || stops at the
    // first failure.
    static std::string run(const std::string& text) {
        const std::string name = "fuzzed.plist";
        eng::Value root;
        eng::ParticleConfig config;
        if (!eng::PlistReader::readString(text, name, root) ||
            !eng::ParticleConfigReader::read(root, name, config)) {
            return "";
        }
        std::string problem = configProblem(config);
        if (problem.empty()) {
            decodeTexture(config, name);
            problem = simulationProblem(config);
        }
        return problem;
    }

private:
    static bool bounded(float value) {
        return std::isfinite(value) && std::fabs(value) <= eng::ParticleConfigReader::kMaxMagnitude;
    }
    // NaN fails both comparisons and so counts as out of range without a test of its own.
    static bool unit(float value) { return value >= 0.0f && value <= 1.0f; }
    static bool unitColor(const eng::Color4F& c) { return unit(c.r) && unit(c.g) && unit(c.b) && unit(c.a); }

    static std::string configProblem(const eng::ParticleConfig& c) {
        if (c.maxParticles < 0 || c.maxParticles > eng::ParticleConfigReader::kMaxParticles) {
            return "maxParticles out of range";
        }
        // Lists every float to be held to kMaxMagnitude; a new numeric field in the config goes
        // unchecked until it is added here. The particle count has its own limit above and the
        // colours their narrower range below.
        for (float value : {c.duration,
                            c.lifespan,
                            c.lifespanVariance,
                            c.angle,
                            c.angleVariance,
                            c.positionVariance.x,
                            c.positionVariance.y,
                            c.startSize,
                            c.startSizeVariance,
                            c.finishSize,
                            c.finishSizeVariance,
                            c.startSpin,
                            c.startSpinVariance,
                            c.endSpin,
                            c.endSpinVariance,
                            c.gravityMode.gravity.x,
                            c.gravityMode.gravity.y,
                            c.gravityMode.speed,
                            c.gravityMode.speedVariance,
                            c.gravityMode.radialAcceleration,
                            c.gravityMode.radialAccelerationVariance,
                            c.gravityMode.tangentialAcceleration,
                            c.gravityMode.tangentialAccelerationVariance,
                            c.radiusMode.startRadius,
                            c.radiusMode.startRadiusVariance,
                            c.radiusMode.endRadius,
                            c.radiusMode.endRadiusVariance,
                            c.radiusMode.rotatePerSecond,
                            c.radiusMode.rotatePerSecondVariance}) {
            if (!bounded(value)) {
                return "a number escaped the bounds";
            }
        }
        if (!unitColor(c.startColor) || !unitColor(c.startColorVariance) || !unitColor(c.finishColor) ||
            !unitColor(c.finishColorVariance)) {
            return "a colour outside 0..1";
        }
        // The reader turns odd negative durations into endless ones, so a negative value that
        // isEndless() does not recognise means that this step was missed.
        if (c.duration < 0.0f && !c.isEndless()) {
            return "a negative duration that is not endless";
        }
        return "";
    }

    // Returns nothing because a picture that cannot be decoded is an acceptable outcome; the point
    // is that decoding broken data runs to its end.
    static void decodeTexture(const eng::ParticleConfig& config, const std::string& name) {
        if (config.textureImageData.empty()) {
            return;
        }
        if (const auto png = eng::EmbeddedImage::decode(config.textureImageData, name)) {
            eng::Image::createWithPngData(reinterpret_cast<const std::uint8_t*>(png->data()), png->size(),
                                          name);
            // Empties the pool straight after each picture, so images do not pile up when many
            // files are run in one process. Nothing here keeps a pointer to the image past this
            // call.
            eng::AutoreleasePool::drain();
        }
    }

    static bool finiteParticle(const eng::Particle& p) {
        for (float value : {p.position.x, p.position.y, p.origin.x, p.origin.y, p.color.r, p.color.g,
                            p.color.b, p.color.a, p.size, p.spin, p.timeToLive}) {
            if (!std::isfinite(value)) {
                return false;
            }
        }
        return true;
    }

    // Takes the config by value because it lowers maxParticles, which must not reach the caller's
    // copy.
    static std::string simulationProblem(eng::ParticleConfig config) {
        constexpr float kFrame = 1.0f / 60.0f;
        constexpr float kLongFrame = 5.0f;
        constexpr int kFrames = 90;
        constexpr std::uint32_t kSeed = 99;
        // The rate follows from the pool size, so it drops too: 5000 particles with a life of 2 s
        // would emit 2500 a second, and 1000 emit 500.
        config.maxParticles = std::min(config.maxParticles, kMaxSimulatedParticles);
        eng::ParticleEmitter emitter(config, kSeed);
        const eng::Vec2 origin(10.0f, -20.0f);
        // Runs 91 updates, since the bound is included. The one at frame 45 lasts 5 s, so 90/60 +
        // 5 = 6.5 s are simulated in all.
        for (int frame = 0; frame <= kFrames; ++frame) {
            emitter.update(frame == kFrames / 2 ? kLongFrame : kFrame, origin);
            // Checked after every update, as an overflow in the long frame could be gone again by
            // the last one.
            if (emitter.getParticleCount() > static_cast<std::size_t>(config.maxParticles)) {
                return "the pool overflowed";
            }
        }
        // Looks only at the particles alive at the end; an empty pool passes.
        for (const eng::Particle& p : emitter.getParticles()) {
            if (!finiteParticle(p)) {
                return "a particle left finite space";
            }
        }
        return "";
    }
};

} // namespace test
