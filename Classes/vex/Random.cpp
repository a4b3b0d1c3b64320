/*
 * Draws random numbers and reseeds the generator after each one, through a replaceable clock.
 */
#include "vex/Random.hpp"

#include <cstdlib>
#include <ctime>

namespace vex {

namespace {
Random::Clock& clock() {
    // Never deleted, so a draw during static destruction still finds it.
    static auto* installed = new Random::Clock();
    return *installed;
}

long now() {
    return clock() ? clock()() : static_cast<long>(std::time(nullptr));
}
} // namespace

long Random::draw() {
    const long value = lrand48();
    srand48(now() + lrand48());
    return value;
}

long Random::below(long n) {
    return n > 0 ? draw() % n : 0;
}

void Random::setClock(Clock installed) {
    clock() = std::move(installed);
}

} // namespace vex
