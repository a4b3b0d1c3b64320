#pragma once

namespace eng {

// CPU time the calling thread has used: what a frame costs the main thread, unlike wall time,
// which also counts waiting for the GPU, the display and other processes.
class ThreadCpuClock {
public:
    static double nowMilliseconds();
};

} // namespace eng
