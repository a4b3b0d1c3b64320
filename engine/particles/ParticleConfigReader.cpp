/*
 * Turns the parsed dictionary of a particle effect into a ParticleConfig, replacing or clamping
 * unusable numbers with a log line instead of rejecting the file. Only a root that is not a
 * dictionary makes the read fail. Numeric fields go through FieldReader::number(), so the casts
 * and range checks after it start from a finite, bounded value. Helpers for the mode, particle
 * count, duration and blend factors then apply their own limits.
 */
#include "engine/particles/ParticleConfigReader.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/Value.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
constexpr int kEmitterTypeGravity = 0;
constexpr int kEmitterTypeRadius = 1;
constexpr int kYCoordFlipped = -1;

// Reads the fields of one emitter dictionary, logging every value it has to replace.
class FieldReader {
public:
    FieldReader(const Value& root, const std::string& sourceName) : _root(root), _sourceName(sourceName) {}

    // Absent keys read as the fallback; numbers outside +-kMaxMagnitude are clamped.
    double number(const char* key, double fallback = 0.0) const {
        const Value& value = _root[key];
        if (value.isNull()) {
            return fallback;
        }
        // Only maps and vectors are refused here; any other type that is not null is left to
        // asDouble().
        if (value.getType() == Value::Type::Map || value.getType() == Value::Type::Vector) {
            warn(key, "is not a number; using %g", fallback);
            return fallback;
        }
        const double read = value.asDouble();
        // Has to come before the range check: NaN compares false with the limit, so it would slip
        // through and make the cast in integer() undefined.
        if (!std::isfinite(read)) {
            warn(key, "is not finite; using %g", fallback);
            return fallback;
        }
        const double limit = ParticleConfigReader::kMaxMagnitude;
        if (std::fabs(read) > limit) {
            warn(key, "%g is out of range; clamped", read);
            return std::clamp(read, -limit, limit);
        }
        return read;
    }

    float real(const char* key, double fallback = 0.0) const {
        return static_cast<float>(number(key, fallback));
    }

    // Truncated towards zero, which is safe after the magnitude clamp.
    int integer(const char* key, int fallback = 0) const { return static_cast<int>(number(key, fallback)); }

    Vec2 pair(const char* keyX, const char* keyY) const { return {real(keyX), real(keyY)}; }

    // Hand-edited files sometimes hold 0..255 channels; they are clamped, not rescaled.
    float channel(const std::string& key) const {
        const float read = real(key.c_str());
        if (read < 0.0f || read > 1.0f) {
            warn(key.c_str(), "%g is outside 0..1; clamped", static_cast<double>(read));
            // For example, 128 becomes 1 rather than about 0.5, and -0.2 becomes 0.
            return std::clamp(read, 0.0f, 1.0f);
        }
        return read;
    }

    // The prefix completes four keys: "startColor" reads startColorRed, startColorGreen,
    // startColorBlue and startColorAlpha, each 0 when absent.
    Color4F color(const std::string& prefix) const {
        return {channel(prefix + "Red"), channel(prefix + "Green"), channel(prefix + "Blue"),
                channel(prefix + "Alpha")};
    }

    // Takes what asString() gives, with no check or log line, even for an absent key.
    std::string text(const char* key) const { return _root[key].asString(); }

    // The attribute counts the implicit `this` as argument 1, so the format is 3 and its values
    // start at 4.
    void warn(const char* key, const char* format, ...) const __attribute__((format(printf, 3, 4)));

private:
    // Held by reference, so the dictionary and the name must outlive the reader.
    const Value& _root;
    const std::string& _sourceName;
};

void FieldReader::warn(const char* key, const char* format, ...) const {
    char detail[160];
    va_list args;
    va_start(args, format);
    // Details longer than 159 characters are cut, and the buffer still ends in a zero.
    std::vsnprintf(detail, sizeof detail, format, args);
    va_end(args);
    log("ParticleConfig: %s: %s %s", _sourceName.c_str(), key, detail);
}

// An absent key yields the fallback's own code, while an unknown code is logged before it is
// replaced.
BlendFactor blendFactor(const FieldReader& fields, const char* key, BlendFactor fallback) {
    const int value = fields.integer(key, static_cast<int>(fallback));
    if (!isBlendFactorCode(value)) {
        fields.warn(key, "%d is not a blend factor; using %u", value, static_cast<unsigned>(fallback));
        return fallback;
    }
    return static_cast<BlendFactor>(value);
}

// The number is truncated before the test, so 1.9 counts as radius and -0.5 as gravity.
ParticleEmitterMode readMode(const FieldReader& fields) {
    const int type = fields.integer("emitterType", kEmitterTypeGravity);
    if (type != kEmitterTypeGravity && type != kEmitterTypeRadius) {
        fields.warn("emitterType", "%d is neither 0 (gravity) nor 1 (radius); using gravity", type);
        return ParticleEmitterMode::Gravity;
    }
    return type == kEmitterTypeRadius ? ParticleEmitterMode::Radius : ParticleEmitterMode::Gravity;
}

// An absent key gives 0 without a warning, and emissionRate() is then 0 too.
int readMaxParticles(const FieldReader& fields) {
    const int count = fields.integer("maxParticles");
    if (count < 0 || count > ParticleConfigReader::kMaxParticles) {
        const int clamped = std::clamp(count, 0, ParticleConfigReader::kMaxParticles);
        fields.warn("maxParticles", "%d is out of range; using %d", count, clamped);
        return clamped;
    }
    return count;
}

float readDuration(const FieldReader& fields) {
    const float duration = fields.real("duration");
    // Only exactly -1 passes as endless without a warning. A value such as -2 is turned into -1
    // because isEndless() tests for equality; 0 is kept as it is.
    if (duration < 0.0f && duration != ParticleConfig::kDurationInfinity) {
        fields.warn("duration", "%g is negative; emitting forever as with -1", static_cast<double>(duration));
        return ParticleConfig::kDurationInfinity;
    }
    return duration;
}

float readLifespan(const FieldReader& fields) {
    const float lifespan = fields.real("particleLifespan");
    // Warns but returns the value unchanged. emissionRate() gives 0 below kShortestLife, which
    // also avoids dividing by zero; 100 particles with a lifespan of 2 give 50 per second.
    if (lifespan < ParticleConfig::kShortestLife) {
        fields.warn("particleLifespan", "%g is too short to fix an emission rate; the effect emits nothing",
                    static_cast<double>(lifespan));
    }
    return lifespan;
}

void readGravityMode(const FieldReader& fields, ParticleGravityMode& out) {
    out.gravity = fields.pair("gravityx", "gravityy");
    out.speed = fields.real("speed");
    out.speedVariance = fields.real("speedVariance");
    out.radialAcceleration = fields.real("radialAcceleration");
    // The variance keys shorten "Acceleration" to "Accel". A key spelled differently from the
    // file's would read as 0 with no warning.
    out.radialAccelerationVariance = fields.real("radialAccelVariance");
    out.tangentialAcceleration = fields.real("tangentialAcceleration");
    out.tangentialAccelerationVariance = fields.real("tangentialAccelVariance");
    // Any nonzero number counts as true, even 0.5, which integer() would truncate to 0.
    out.rotationIsDirection = fields.number("rotationIsDir") != 0.0;
}

// The file's maximum is the start and its minimum the end. They are not compared or swapped, so an
// end radius larger than the start is kept.
void readRadiusMode(const FieldReader& fields, ParticleRadiusMode& out) {
    out.startRadius = fields.real("maxRadius");
    out.startRadiusVariance = fields.real("maxRadiusVariance");
    out.endRadius = fields.real("minRadius");
    out.endRadiusVariance = fields.real("minRadiusVariance");
    out.rotatePerSecond = fields.real("rotatePerSecond");
    out.rotatePerSecondVariance = fields.real("rotatePerSecondVariance");
}
} // namespace

bool ParticleConfigReader::read(const Value& root, const std::string& sourceName, ParticleConfig& out) {
    // Returns before `out` is touched, so the caller keeps its earlier contents on failure.
    if (root.getType() != Value::Type::Map) {
        log("ParticleConfig: %s: the root is not a dictionary", sourceName.c_str());
        return false;
    }
    const FieldReader fields(root, sourceName);
    ParticleConfig config;
    config.mode = readMode(fields);
    config.maxParticles = readMaxParticles(fields);
    config.duration = readDuration(fields);
    config.lifespan = readLifespan(fields);
    config.lifespanVariance = fields.real("particleLifespanVariance");
    config.angle = fields.real("angle");
    config.angleVariance = fields.real("angleVariance");
    config.positionVariance = fields.pair("sourcePositionVariancex", "sourcePositionVariancey");

    config.startSize = fields.real("startParticleSize");
    config.startSizeVariance = fields.real("startParticleSizeVariance");
    config.finishSize = fields.real("finishParticleSize");
    config.finishSizeVariance = fields.real("finishParticleSizeVariance");
    config.startSpin = fields.real("rotationStart");
    config.startSpinVariance = fields.real("rotationStartVariance");
    config.endSpin = fields.real("rotationEnd");
    config.endSpinVariance = fields.real("rotationEndVariance");

    config.startColor = fields.color("startColor");
    config.startColorVariance = fields.color("startColorVariance");
    config.finishColor = fields.color("finishColor");
    config.finishColorVariance = fields.color("finishColorVariance");

    // Each factor falls back on its own, so one bad code leaves the other as read.
    config.blendFunc = BlendFunc(blendFactor(fields, "blendFuncSource", BlendFactor::SrcAlpha),
                                 blendFactor(fields, "blendFuncDestination", BlendFactor::OneMinusSrcAlpha));
    config.textureFileName = fields.text("textureFileName");
    config.textureImageData = fields.text("textureImageData");
    // Only -1 after truncation means flipped; 0, an absent key and every other value mean not
    // flipped.
    config.textureFlippedVertically = fields.integer("yCoordFlipped", 1) == kYCoordFlipped;

    // Both groups are read whatever the mode, so a bad number in the group not in use is logged as
    // well.
    readGravityMode(fields, config.gravityMode);
    readRadiusMode(fields, config.radiusMode);
    out = std::move(config);
    return true;
}

} // namespace eng
