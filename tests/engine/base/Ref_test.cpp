/*
 * Follows reference counts through the autorelease pool and the leak tracker. Probe counts its own
 * destruction in an int owned by the test, which must therefore outlive it. The pool and the
 * tracker are shared by the whole process, so the tests drain the one and measure the other
 * against a starting count.
 */
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/RefTracker.hpp"

#include <gtest/gtest.h>

namespace {

class Probe : public eng::Ref {
public:
    explicit Probe(int* destroyed) : _destroyed(destroyed) {}
    ~Probe() override { ++*_destroyed; }

private:
    int* _destroyed;
};

// Autoreleases another object from its destructor, as a node releasing its children may.
class Chain : public eng::Ref {
public:
    explicit Chain(int* destroyed) : _destroyed(destroyed) {}
    ~Chain() override { (new Probe(_destroyed))->autorelease(); }

private:
    int* _destroyed;
};

TEST(Ref, AutoreleasedObjectDiesWhenPoolDrainsUnlessRetained) {
    int destroyed = 0;
    auto* kept = new Probe(&destroyed);
    kept->autorelease();
    // Creation gives one reference and this adds a second; the drain takes one, which leaves the
    // count of 1 checked below.
    kept->retain();
    (new Probe(&destroyed))->autorelease();
    eng::AutoreleasePool::drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(Ref, DrainReleasesObjectsAutoreleasedWhileDraining) {
    int destroyed = 0;
    (new Chain(&destroyed))->autorelease();
    eng::AutoreleasePool::drain();
    // Only Probe counts, so 1 means that the object added by the dying Chain went in the same
    // drain.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(eng::AutoreleasePool::size(), 0u);
}

TEST(Ref, TrackerCountsLiveObjectsByType) {
    const std::size_t before = eng::RefTracker::liveCount();
    int destroyed = 0;
    {
        eng::RefPtr<Probe> a(new Probe(&destroyed));
        a->release(); // the RefPtr now holds the only reference
        eng::RefPtr<Probe> b = a;
        EXPECT_EQ(eng::RefTracker::liveCount(), before + 1);
        auto counts = eng::RefTracker::liveCountsByType();
        EXPECT_EQ(counts["(anonymous namespace)::Probe"], 1u);
        EXPECT_NE(eng::RefTracker::report().find("Probe: 1"), std::string::npos);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(eng::RefTracker::liveCount(), before);
}

} // namespace
