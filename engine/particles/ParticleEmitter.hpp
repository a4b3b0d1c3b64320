#pragma once

#include "engine/particles/Particle.hpp"
#include "engine/particles/ParticleConfig.hpp"
#include "engine/particles/ParticleRandom.hpp"

#include <cstdint>
#include <vector>

namespace eng {

// The simulation of one effect: emits particles at the configured rate into a fixed pool and
// moves them, with no knowledge of nodes or drawing. The pool is allocated up front, so a
// running effect allocates nothing.
class ParticleEmitter {
public:
    // The config must have passed ParticleConfigReader (or be as sane). Starts emitting.
    ParticleEmitter(const ParticleConfig& config, std::uint32_t seed);

    // Moves every live particle by dt and drops the dead ones, then emits for dt seconds at
    // `origin` (recorded in each new particle).
    void update(float dt, const Vec2& origin);

    // Emits again from the start of its duration; live particles are dropped.
    void reset();
    // Ends emission; live particles play out their lives.
    void stop();
    bool isActive() const { return _active; }
    // Stopped and empty: nothing more will show.
    bool isFinished() const { return !_active && _particles.empty(); }

    const std::vector<Particle>& getParticles() const { return _particles; }
    std::size_t getParticleCount() const { return _particles.size(); }

    // Seconds of emission; ParticleConfig::kDurationInfinity for endless.
    void setDuration(float seconds) { _config.duration = seconds; }
    float getDuration() const { return _config.duration; }
    // Size of the pool; surplus live particles are dropped. The emission rate stays.
    void setTotalParticles(int count);
    int getTotalParticles() const { return _config.maxParticles; }
    // Particles per second.
    float getEmissionRate() const { return _emissionRate; }
    void setSeed(std::uint32_t seed) { _random.setSeed(seed); }

private:
    void emit(float dt, const Vec2& origin);
    void dropCreditOlderThanLife(float interval);
    // Born `age` seconds ago, within this frame.
    void spawn(const Vec2& origin, float age);
    void initGravityMotion(Particle& particle, float direction);
    void initRadiusMotion(Particle& particle, float direction, float life);
    void advance(float dt);
    // False once the particle's life is over.
    bool step(Particle& particle, float dt) const;
    void moveByGravity(Particle& particle, float dt) const;
    void moveByRadius(Particle& particle, float dt) const;
    bool isFull() const { return _particles.size() >= static_cast<std::size_t>(_config.maxParticles); }
    float vary(float base, float variance) { return base + variance * _random.nextSigned(); }
    Color4F varyColor(const Color4F& base, const Color4F& variance);

    ParticleConfig _config;
    ParticleRandom _random;
    std::vector<Particle> _particles;
    float _emissionRate = 0.0f;
    float _emitCredit = 0.0f;
    float _elapsed = 0.0f;
    bool _active = true;
};

} // namespace eng
