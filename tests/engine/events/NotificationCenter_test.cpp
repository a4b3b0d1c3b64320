/*
 * Checks that the shared notification centre calls observers in the order they registered, and
 * stops calling them once removed, even when the removal happens in the middle of a post.
 */
#include "engine/events/NotificationCenter.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::NotificationCenter;

// Registers in its constructor and unregisters in its destructor, as the game's windows do.
class Observer {
public:
    Observer(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {
        NotificationCenter::getInstance()->addObserver(this, "WindowShareClose",
                                                       [this](eng::Ref*) { _log.push_back(_name); });
    }
    ~Observer() { NotificationCenter::getInstance()->removeAllObservers(this); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(NotificationCenter, DestroyedObserversHearNothing) {
    std::vector<std::string> log;
    auto* first = new Observer(log, "first");
    Observer second(log, "second");
    NotificationCenter::getInstance()->postNotification("WindowShareClose");
    // The first post reached both observers; after this the second reaches only the survivor, and
    // the third has a name nobody observes.
    delete first;
    NotificationCenter::getInstance()->postNotification("WindowShareClose");
    NotificationCenter::getInstance()->postNotification("SomethingElse");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
}

TEST(NotificationCenter, ObserverRemovedDuringAPostIsNotCalled) {
    auto* center = NotificationCenter::getInstance();
    // The addresses of keyA and keyB serve as observer identities; their values are not used.
    int a = 0, b = 0, keyA = 0, keyB = 0;
    center->addObserver(&keyA, "n", [&](eng::Ref*) {
        ++a;
        // keyA registered first and so runs first, which removes keyB before its turn in this same
        // post.
        center->removeAllObservers(&keyB);
    });
    center->addObserver(&keyB, "n", [&](eng::Ref*) { ++b; });
    center->addObserver(&keyB, "n", [&](eng::Ref*) { ++b; }); // a second registration is ignored
    center->postNotification("n");
    // The callback refers to locals of this test, so it must be unregistered before they go.
    center->removeAllObservers(&keyA);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

} // namespace
