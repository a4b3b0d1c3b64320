#pragma once

#include <functional>

namespace vex {

// The game's random numbers: non-negative draws of the C library's 48-bit generator, reseeded
// after each draw from the clock plus one more draw. The clock is the wall clock unless a host
// that needs repeatable runs installs its own.
class Random {
public:
    using Clock = std::function<long()>;

    // A draw in 0 .. 2^31 - 1.
    static long draw();
    // A draw modulo n (n > 0), else 0.
    static long below(long n);
    // An empty clock restores the wall clock.
    static void setClock(Clock clock);
};

} // namespace vex
