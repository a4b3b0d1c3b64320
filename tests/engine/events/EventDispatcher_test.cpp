/*
 * Checks in which order the dispatcher asks its listeners, who hears the rest of a touch, and what
 * happens when nodes pause, leave or die. Each test hangs listeners on scene nodes or fixed
 * priorities, feeds input through the fixture's driver and compares what the listeners recorded.
 * For touches and the back key the record is a list of names, so one comparison covers both the
 * order and the absence of unwanted calls.
 */
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerAcceleration.hpp"
#include "engine/events/EventListenerKeyboard.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/platform/Device.hpp"
#include "engine/scene/Node.hpp"
#include "support/SceneFixture.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace eng;

class EventDispatcherTest : public test::SceneFixture {
protected:
    // Fetched from the director at each call, so no pointer is kept between tests.
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A listener on a new node at z-order z that claims every touch and logs what it hears.
    EventListenerTouchOneByOne* addTouchNode(const std::string& name, int z, bool swallow,
                                             bool claim = true) {
        Node* node = Node::create();
        scene->addChild(node, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The return value is the claim: true makes this listener hear the later moves and the end
        // of the touch, false leaves it with the began alone.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    std::vector<std::string> log;
};

// The nodes are added in the order 0, 5, 2, so the result can only come from z-order. "top" at 5
// is asked first, claims and swallows, and the other two do not even hear the touch begin.
TEST_F(EventDispatcherTest, TopmostNodeAsksFirstAndSwallowingHidesTheTouch) {
    addTouchNode("bottom", 0, false);
    addTouchNode("top", 5, true);
    addTouchNode("middle", 2, false);
    driver.touchDown({10, 10});
    driver.touchMove({12, 10});
    driver.touchUp({12, 10});
    driver.step();
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

TEST_F(EventDispatcherTest, OnlyClaimingListenersHearTheRest) {
    addTouchNode("bottom", 0, false);
    // Does not claim, so it hears no end, and the touch goes on to "bottom", which does claim it.
    addTouchNode("top", 5, false, /* claim = */ false);
    driver.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "bottom:began", "bottom:ended"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundTheSceneGraph) {
    addTouchNode("graph", 0, false);
    // Added as 1 and then -1, after the graph listener, so order of adding cannot explain the
    // result: negative comes before the scene graph and positive after it. Both return false,
    // which leaves the touch to the others and keeps them out of its end.
    for (int priority : {1, -1}) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, priority](Touch*, Event*) {
            log.push_back("fixed" + std::to_string(priority));
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
    }
    driver.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-1", "graph:began", "fixed1", "graph:ended"}));
}

TEST_F(EventDispatcherTest, ChildrenDrawnAboveTheirParentAskFirst) {
    Node* parent = Node::create();
    scene->addChild(parent, 3);
    Node* below = Node::create();
    Node* above = Node::create();
    // A child with negative z is drawn under its parent and one with positive z over it, hence the
    // expected order above, parent, below.
    parent->addChild(below, -1);
    parent->addChild(above, 1);
    for (auto [node, name] : {std::pair{parent, "parent"}, {below, "below"}, {above, "above"}}) {
        auto* listener = EventListenerTouchOneByOne::create();
        // The init-capture makes a string of its own, since capturing a structured binding
        // directly is not allowed before C++20.
        listener->onTouchBegan = [this, name = std::string(name)](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    driver.tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"above", "parent", "below"}));
}

// The remover sits at z 9 and is asked before the victim at 0. It takes the victim out in the
// middle of the dispatch and does not claim, so the touch would still reach the victim if the
// dispatcher did not notice.
TEST_F(EventDispatcherTest, PausedHiddenFromAndRemovedNodesDuringDispatch) {
    auto* victim = addTouchNode("victim", 0, false);
    auto* remover = EventListenerTouchOneByOne::create();
    Node* removerNode = Node::create();
    scene->addChild(removerNode, 9);
    // Keeps the node alive after its removal, so it is leaving the scene that silences the
    // listener and not the node's destruction.
    RefPtr<Node> victimNode(victim->getAssociatedNode());
    remover->onTouchBegan = [victimNode](Touch*, Event*) {
        victimNode->removeFromParent();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, removerNode);
    driver.tap({1, 1});
    EXPECT_TRUE(log.empty());

    auto* paused = addTouchNode("paused", 0, false);
    // This node stays in the scene; being paused is enough to keep the touch from it.
    paused->getAssociatedNode()->pause();
    driver.tap({1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, AHeldTouchReleasedWhileItsNodeIsAwayIsCancelledWhenItComesBack) {
    // The finger goes down on a step, the step's scene is left for another, the finger lifts there.
    auto* held = addTouchNode("held", 0, true);
    Node* node = held->getAssociatedNode();
    driver.touchDown({1, 1});
    driver.step();
    // Paused after it claimed the touch, so the move and the release that follow find their
    // listener unable to hear them.
    node->pause();
    driver.touchMove({3, 1});
    driver.touchUp({3, 1});
    driver.step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"held:began"})) << "a paused node hears nothing";
    node->resume();
    // Two steps are run to show that the cancel is delivered once and not repeated on the next
    // step.
    driver.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"held:began", "held:cancelled"})) << "told once";

    // Second case: the node is removed instead of paused while it holds the touch.
    log.clear();
    driver.touchDown({1, 1});
    driver.step();
    // Holds the node past its removal, so the release arrives while it is out of the scene but
    // still alive; the reset then lets it go before the last steps.
    RefPtr<Node> gone(node);
    node->removeFromParent();
    driver.touchUp({1, 1});
    driver.step();
    gone.reset();
    driver.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"held:began"})) << "a listener that went with its node owes nothing";
}

TEST_F(EventDispatcherTest, ListenersOfDestroyedNodesAreDropped) {
    // The count is compared with its value at the start, so listeners registered earlier do not
    // matter.
    const std::size_t before = dispatcher()->getListenerCount();
    {
        // Never added to the scene, so nothing but the autorelease pool keeps it alive.
        Node* node = Node::create();
        dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerKeyboard::create(), node);
        EXPECT_EQ(dispatcher()->getListenerCount(), before + 1);
    }
    driver.step(); // the pool drains and the node dies
    EXPECT_EQ(dispatcher()->getListenerCount(), before);
}

TEST_F(EventDispatcherTest, BackKeyStopsAtTheFirstListenerThatStopsIt) {
    // Sorted by z the order is top 3, middle 2, low 1. "top" lets the key pass, "middle" stops it,
    // and "low" must not appear.
    for (auto [z, name, stops] : {std::tuple{1, "low", false}, {3, "top", false}, {2, "middle", true}}) {
        Node* node = Node::create();
        scene->addChild(node, z);
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this, name = std::string(name), stops = stops](KeyCode key, Event* event) {
            if (key == KeyCode::Back) {
                log.push_back(name);
                if (stops) {
                    event->stopPropagation();
                }
            }
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    driver.pressBack();
    driver.step();
    // Pins the number itself, so that reordering the key codes fails here.
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "middle"}));
}

TEST_F(EventDispatcherTest, AccelerometerReadingsOnlyFlowWhileEnabled) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<double> readings;
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&](const Acceleration& a, Event*) { readings.push_back(a.x); }),
        node);
    Device::setAccelerometerEnabled(false);
    // Sent while the accelerometer is off. It must be dropped and not kept for later, so 0.5 is
    // missing from the readings even after enabling.
    driver.accelerate(0.5, 0, 0);
    driver.step();
    Device::setAccelerometerEnabled(true);
    driver.accelerate(-1.0, 0, 0);
    driver.step();
    // The switch is static and outlasts the test, so it is turned off again for the tests that
    // follow.
    Device::setAccelerometerEnabled(false);
    EXPECT_EQ(readings, std::vector<double>{-1.0});
}

// With no touch begun there is nobody to tell, so neither a began nor an ended is made up.
TEST_F(EventDispatcherTest, ReleaseWithoutPressIsIgnored) {
    addTouchNode("node", 0, false);
    driver.touchUp({1, 1});
    driver.step();
    EXPECT_TRUE(log.empty());
}

} // namespace
