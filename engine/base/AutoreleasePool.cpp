#include "engine/base/AutoreleasePool.hpp"

#include "engine/base/Ref.hpp"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
std::vector<Ref*>& pending() {
    static std::vector<Ref*> objects;
    return objects;
}
} // namespace

void AutoreleasePool::add(Ref* object) {
    pending().push_back(object);
}

void AutoreleasePool::drain() {
    // A destructor may autorelease more objects; keep going until the pool is empty.
    while (!pending().empty()) {
        std::vector<Ref*> batch;
        batch.swap(pending());
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) {
    const auto& objects = pending();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

std::size_t AutoreleasePool::size() {
    return pending().size();
}

} // namespace eng
