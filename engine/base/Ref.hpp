#pragma once

// Intrusive reference counting for every engine object. A new object holds one reference owned by
// its creator; autorelease() hands that reference to the pool, which drops it when drained.

namespace eng {

struct AutoreleaseAccess;

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the autorelease pool; returns this for chaining.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref();

private:
    unsigned int _referenceCount = 1;
};

} // namespace eng
