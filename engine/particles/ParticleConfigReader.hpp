#pragma once

#include "engine/particles/ParticleConfig.hpp"

#include <string>

namespace eng {

class Value;

// Turns an emitter property list into a ParticleConfig and validates it: every doubtful field
// gets one log line naming the file and the key, and a safe value.
class ParticleConfigReader {
public:
    // Most particles one system may hold; larger pools are cut down to it.
    static constexpr int kMaxParticles = 10000;
    // Bound on the magnitude of any number read, so that the simulation stays finite.
    static constexpr double kMaxMagnitude = 1.0e6;

    // False (with a log line) only when the root is not a dictionary; sourceName labels log lines.
    static bool read(const Value& root, const std::string& sourceName, ParticleConfig& out);
};

} // namespace eng
