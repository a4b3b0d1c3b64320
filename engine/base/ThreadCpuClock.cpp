/*
 * Reads the calling thread's CPU clock as fractional milliseconds.
 */
#include "engine/base/ThreadCpuClock.hpp"

#include <ctime>

namespace eng {

double ThreadCpuClock::nowMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // For example, 2 s and 500000 ns give 2000.5.
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

} // namespace eng
