/*
 * Counts references and deletes the object at zero, while construction and destruction keep
 * RefTracker's set of live objects in step.
 */
#include "engine/base/Ref.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefTracker.hpp"

#include <cassert>

namespace eng {

Ref::Ref() {
    RefTracker::track(this);
}

Ref::~Ref() {
    RefTracker::untrack(this);
}

void Ref::retain() {
    assert(_referenceCount > 0 && "retain of a dead object");
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0 && "release of a dead object");
    // The object may be gone after this test, so no member may be used below it.
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

} // namespace eng
