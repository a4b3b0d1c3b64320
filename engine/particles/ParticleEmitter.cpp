#include "engine/particles/ParticleEmitter.hpp"
#include "engine/base/MathConstants.hpp"

#include "engine/particles/ParticleConfigReader.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {
float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

void addScaled(Color4F& color, const Color4F& delta, float dt) {
    color.r += delta.r * dt;
    color.g += delta.g * dt;
    color.b += delta.b * dt;
    color.a += delta.a * dt;
}
} // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, std::uint32_t seed)
    : _config(config), _random(seed), _emissionRate(config.emissionRate()) {
    _particles.reserve(static_cast<std::size_t>(std::max(0, _config.maxParticles)));
}

void ParticleEmitter::update(float dt, const Vec2& origin) {
    advance(dt);
    if (_active) {
        emit(dt, origin);
    }
}

void ParticleEmitter::reset() {
    _particles.clear();
    _emitCredit = 0.0f;
    _elapsed = 0.0f;
    _active = true;
}

void ParticleEmitter::stop() {
    _active = false;
}

void ParticleEmitter::setTotalParticles(int count) {
    assert(count >= 0 && "a particle pool cannot hold a negative number of particles");
    _config.maxParticles = std::clamp(count, 0, ParticleConfigReader::kMaxParticles);
    const auto capacity = static_cast<std::size_t>(_config.maxParticles);
    _particles.reserve(capacity);
    if (_particles.size() > capacity) {
        _particles.resize(capacity);
    }
}

// A particle due part-way through the frame has aged since: the credit left after it is its age.
// So a long frame neither kills a fresh burst nor bunches it. A frame makes at most one attempt per pool
// slot, which bounds the loop when lives come out too short. The duration is checked even when nothing can be
// emitted, so that such an effect still ends.
void ParticleEmitter::emit(float dt, const Vec2& origin) {
    if (_emissionRate > 0.0f) {
        const float interval = 1.0f / _emissionRate;
        if (!isFull()) {
            _emitCredit += dt;
            dropCreditOlderThanLife(interval);
        }
        for (int attempt = 0; attempt < _config.maxParticles && !isFull() && _emitCredit > interval;
             ++attempt) {
            _emitCredit -= interval;
            spawn(origin, std::min(_emitCredit, dt));
        }
    }
    _elapsed += dt;
    if (!_config.isEndless() && _elapsed > _config.duration) {
        stop();
    }
}

// Particles due longer ago than the longest life would be dead by now; whole intervals of such
// credit go, so the rest keep their place in the rhythm.
void ParticleEmitter::dropCreditOlderThanLife(float interval) {
    const float longestLife = _config.lifespan + std::fabs(_config.lifespanVariance);
    const float excess = _emitCredit - longestLife;
    if (excess > interval) {
        _emitCredit = longestLife + std::fmod(excess, interval);
    }
}

Color4F ParticleEmitter::varyColor(const Color4F& base, const Color4F& variance) {
    const float r = clamp01(vary(base.r, variance.r));
    const float g = clamp01(vary(base.g, variance.g));
    const float b = clamp01(vary(base.b, variance.b));
    const float a = clamp01(vary(base.a, variance.a));
    return {r, g, b, a};
}

// A particle whose life comes out (nearly) zero is never born: it would show nothing and its
// per-second deltas would divide by (nearly) zero.
void ParticleEmitter::spawn(const Vec2& origin, float age) {
    const float life = vary(_config.lifespan, _config.lifespanVariance);
    if (life < ParticleConfig::kShortestLife) {
        return;
    }
    Particle particle;
    particle.timeToLive = life;
    particle.origin = origin;
    particle.position = {_config.positionVariance.x * _random.nextSigned(),
                         _config.positionVariance.y * _random.nextSigned()};

    particle.color = varyColor(_config.startColor, _config.startColorVariance);
    const Color4F finishColor = varyColor(_config.finishColor, _config.finishColorVariance);
    particle.deltaColor = perSecond(particle.color, finishColor, life);

    particle.size = std::max(0.0f, vary(_config.startSize, _config.startSizeVariance));
    if (_config.finishSize != ParticleConfig::kFinishSizeEqualToStart) {
        const float finishSize = std::max(0.0f, vary(_config.finishSize, _config.finishSizeVariance));
        particle.deltaSize = (finishSize - particle.size) / life;
    }
    particle.spin = vary(_config.startSpin, _config.startSpinVariance);
    particle.deltaSpin = (vary(_config.endSpin, _config.endSpinVariance) - particle.spin) / life;

    const float direction = vary(_config.angle, _config.angleVariance) * kDegreesToRadians;
    if (_config.mode == ParticleEmitterMode::Gravity) {
        initGravityMotion(particle, direction);
    } else {
        initRadiusMotion(particle, direction, life);
    }
    if (step(particle, age)) {
        _particles.push_back(particle);
    }
}

void ParticleEmitter::initGravityMotion(Particle& particle, float direction) {
    const ParticleGravityMode& mode = _config.gravityMode;
    const float speed = vary(mode.speed, mode.speedVariance);
    particle.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
    particle.radialAcceleration = vary(mode.radialAcceleration, mode.radialAccelerationVariance);
    particle.tangentialAcceleration = vary(mode.tangentialAcceleration, mode.tangentialAccelerationVariance);
}

void ParticleEmitter::initRadiusMotion(Particle& particle, float direction, float life) {
    const ParticleRadiusMode& mode = _config.radiusMode;
    particle.radius = vary(mode.startRadius, mode.startRadiusVariance);
    particle.deltaRadius = (vary(mode.endRadius, mode.endRadiusVariance) - particle.radius) / life;
    particle.angle = direction;
    particle.angularSpeed = vary(mode.rotatePerSecond, mode.rotatePerSecondVariance) * kDegreesToRadians;
}

// Dead particles are swapped with the last one, so removal moves nothing else and allocates nothing.
void ParticleEmitter::advance(float dt) {
    std::size_t i = 0;
    while (i < _particles.size()) {
        if (step(_particles[i], dt)) {
            ++i;
        } else {
            _particles[i] = _particles.back();
            _particles.pop_back();
        }
    }
}

bool ParticleEmitter::step(Particle& particle, float dt) const {
    particle.timeToLive -= dt;
    if (particle.timeToLive <= 0.0f) {
        return false;
    }
    if (_config.mode == ParticleEmitterMode::Gravity) {
        moveByGravity(particle, dt);
    } else {
        moveByRadius(particle, dt);
    }
    addScaled(particle.color, particle.deltaColor, dt);
    particle.size = std::max(0.0f, particle.size + particle.deltaSize * dt);
    return true;
}

// Velocity first, then position, as the authoring tool previews it.
void ParticleEmitter::moveByGravity(Particle& particle, float dt) const {
    const ParticleGravityMode& mode = _config.gravityMode;
    const Vec2 radial = particle.position.getNormalized();
    const Vec2 tangential(-radial.y, radial.x);
    particle.velocity +=
        (radial * particle.radialAcceleration + tangential * particle.tangentialAcceleration + mode.gravity) *
        dt;
    particle.position += particle.velocity * dt;
    if (mode.rotationIsDirection) {
        // The velocity's angle is counter-clockwise; spin is clockwise.
        particle.spin = -particle.velocity.getAngle() / kDegreesToRadians;
    } else {
        particle.spin += particle.deltaSpin * dt;
    }
}

// The particle sits opposite to its angle, which is how the authoring tool previews radius mode.
void ParticleEmitter::moveByRadius(Particle& particle, float dt) const {
    particle.angle += particle.angularSpeed * dt;
    particle.radius += particle.deltaRadius * dt;
    particle.position = Vec2(-std::cos(particle.angle), -std::sin(particle.angle)) * particle.radius;
    particle.spin += particle.deltaSpin * dt;
}

} // namespace eng
