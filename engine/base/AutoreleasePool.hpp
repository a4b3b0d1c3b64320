#pragma once

#include <cstddef>

namespace eng {

class Ref;

// The one pool of pending releases, drained by the director at the end of every frame.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every object added so far, including those added while draining.
    static void drain();
    static bool contains(const Ref* object);
    static std::size_t size();
};

} // namespace eng
