/*
 * Turns a seed into a repeatable stream of floats: setSeed() scrambles it into a non-zero state,
 * which each draw shifts and xors onward.
 */
#include "engine/particles/ParticleRandom.hpp"

namespace eng {

namespace {
constexpr std::uint32_t kGoldenRatioStep = 0x9E3779B9u;
constexpr int kMantissaBits = 24;
constexpr float kMantissaScale = 1.0f / static_cast<float>(1u << kMantissaBits);

// Spreads neighbouring seeds apart; it never maps a seed to the xorshift's fixed point zero.
std::uint32_t scramble(std::uint32_t seed) {
    std::uint32_t z = seed + kGoldenRatioStep;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    // The mixing above keeps zero at zero, and a zero state would make nextBits() return zero
    // forever.
    return z != 0 ? z : kGoldenRatioStep;
}
} // namespace

void ParticleRandom::setSeed(std::uint32_t seed) {
    _state = scramble(seed);
}

std::uint32_t ParticleRandom::nextBits() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
}

float ParticleRandom::nextSigned() {
    // The top 24 bits fit a float exactly: 0x80000000 gives unit 0.5 and so 0.
    const float unit = static_cast<float>(nextBits() >> (32 - kMantissaBits)) * kMantissaScale;
    return unit * 2.0f - 1.0f;
}

std::uint32_t ParticleRandom::nextDefaultSeed() {
    static std::uint32_t counter = 0;
    return ++counter;
}

} // namespace eng
