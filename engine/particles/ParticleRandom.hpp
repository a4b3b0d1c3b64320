#pragma once

#include <cstdint>

namespace eng {

// A small deterministic random source (xorshift32), so that a seeded effect plays the same way
// on every run and every machine.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed) { setSeed(seed); }

    // Any seed works, zero included.
    void setSeed(std::uint32_t seed);
    // Uniform in [-1, 1).
    float nextSigned();
    // A different seed for every call, in a fixed order: effects differ from one another yet a
    // run repeats itself.
    static std::uint32_t nextDefaultSeed();

private:
    std::uint32_t nextBits();

    std::uint32_t _state = 1;
};

} // namespace eng
