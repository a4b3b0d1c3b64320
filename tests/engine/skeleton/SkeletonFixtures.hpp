/*
 * Finds and reads the skeleton fixtures for the tests, below the directory that the build defines
 * as BRAMBLO_SKELETON_FIXTURES.
 */
#pragma once

#include "engine/skeleton/SkeletonJson.hpp"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace test {

inline std::string fixturePath(const std::string& name) {
    return std::string(BRAMBLO_SKELETON_FIXTURES) + "/" + name;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
inline std::string readFixture(const std::string& name) {
    std::ifstream file(fixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Skeleton data from a fixture file, without pictures.
inline std::shared_ptr<eng::SkeletonData> loadSkeleton(const std::string& name, float scale = 1.0f) {
    return eng::SkeletonJson::read(readFixture(name), name, scale, {});
}

} // namespace test
