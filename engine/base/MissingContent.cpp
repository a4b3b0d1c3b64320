/*
 * Counts misses in one map keyed by kind and name; entries() returns a live view of it, not a
 * snapshot.
 */
#include "engine/base/MissingContent.hpp"

namespace eng {

namespace {

std::map<std::string, int>& table() {
    static std::map<std::string, int> entries;
    return entries;
}

} // namespace

void MissingContent::note(Kind kind, const std::string& name) {
    // A new key starts at 0, so missing the picture "a.png" twice leaves "picture a.png" at 2.
    ++table()[std::string(kindName(kind)) + " " + name];
}

const std::map<std::string, int>& MissingContent::entries() {
    return table();
}

void MissingContent::clear() {
    table().clear();
}

const char* MissingContent::kindName(Kind kind) {
    // In the order of Kind.
    static constexpr const char* kNames[] = {"picture", "sprite frame",  "atlas",     "layout",
                                             "widget",  "skeleton",      "animation", "bone",
                                             "slot",    "particle file", "sound"};
    // The index is not checked, so a new Kind needs its name at the same position.
    return kNames[static_cast<int>(kind)];
}

} // namespace eng
