#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace eng {

class Ref;

// Live-object accounting: tests prove that a step change leaks nothing, and debug builds
// report what is still alive at exit.
class RefTracker {
public:
    static void track(const Ref* object);
    static void untrack(const Ref* object);

    static std::size_t liveCount();
    // Live objects by their dynamic type name (demangled).
    static std::map<std::string, std::size_t> liveCountsByType();
    // One line per type, "Type: count", sorted by name; empty when nothing is alive.
    static std::string report();
};

} // namespace eng
