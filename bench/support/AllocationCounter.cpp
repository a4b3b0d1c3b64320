/*
 * Replaces the global operator new and delete with malloc and free and counts each call to this
 * operator new in an atomic total.
 */
#include "AllocationCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure here, so one byte is
    // requested instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

long allocationCount() {
    return allocations;
}

} // namespace bench
