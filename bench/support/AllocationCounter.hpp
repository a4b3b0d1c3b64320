#pragma once

// Counts the program's heap allocations: linking AllocationCounter.cpp replaces the global
// operator new, so benchmarks can report allocations per frame.
namespace bench {

long allocationCount();

} // namespace bench
