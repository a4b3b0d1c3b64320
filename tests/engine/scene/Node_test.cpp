/*
 * Exercises the scene graph's base node: child order, transforms, cascading colour, lifecycle,
 * timers and ownership. Most tests build a small tree and query it directly. Those about time
 * attach nodes to the fixture's running scene and advance the driver by whole frames, which makes
 * the number of timer firings exact.
 */
#include "engine/base/RefTracker.hpp"
#include "engine/scene/Node.hpp"
#include "support/SceneFixture.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using eng::Node;
using eng::Vec2;

class NodeTest : public test::SceneFixture {};

TEST_F(NodeTest, ChildrenKeepZOrderWithArrivalBreakingTies) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    parent->addChild(c, 1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    a->setLocalZOrder(1); // reordering counts as a new arrival
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
}

TEST_F(NodeTest, TransformFollowsAnchorRotationAndScale) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(90); // clockwise
    child->setScale(2.0f);
    parent->addChild(child);

    // The anchor point sits at the child's position.
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2::ZERO).fuzzyEquals({110, 60}, 1e-4f));
    // Local +x (right) turns clockwise to -y (down) and doubles.
    EXPECT_TRUE(child->convertToWorldSpaceAR({5, 0}).fuzzyEquals({110, 50}, 1e-4f));
    // Node space starts at the lower-left corner of the unscaled 40 x 20 box, so the anchor reads
    // (20, 10); the AR variants measure from the anchor instead.
    EXPECT_TRUE(child->convertToNodeSpace({110, 60}).fuzzyEquals({20, 10}, 1e-4f));
    EXPECT_TRUE(child->convertToNodeSpaceAR({110, 50}).fuzzyEquals({5, 0}, 1e-4f));
    const eng::Rect box = child->getBoundingBox();
    // The box is in the parent's space: 40 x 20 doubles to 80 x 40, and the quarter turn swaps the
    // sides. It stays centred on the child's position, x = 10.
    EXPECT_NEAR(box.size.width, 40, 1e-3f);
    EXPECT_NEAR(box.size.height, 80, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 10, 1e-3f);
}

TEST_F(NodeTest, LayersPositionTheirLowerLeftCorner) {
    Node* node = Node::create();
    node->setContentSize({100, 100});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setIgnoreAnchorPointForPosition(true);
    node->setPosition(30, 40);
    // Without the flag the centre would sit at (30, 40) and the corner at (-20, -10).
    EXPECT_TRUE(node->convertToWorldSpace(Vec2::ZERO).fuzzyEquals({30, 40}, 1e-4f));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Switching the cascade on takes effect at once, without setting the parent's opacity again.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // Opacities multiply: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(255, 0, 128));
}

TEST_F(NodeTest, LifecycleFollowsTheRunningScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    // Only the parent was added, so the running state has to pass down to its children.
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, TimersOfAPausedNodeDoNotAdvance) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.05f, "tick");
    driver.step(3); // 0.05 s at 60 fps
    EXPECT_EQ(fired, 1);
    node->pause();
    // Half a second passes, enough for ten firings if the timer were still running.
    driver.step(30);
    EXPECT_EQ(fired, 1);
    node->resume();
    driver.step(3);
    // Exactly one more firing: the paused time is not made up after resuming.
    EXPECT_EQ(fired, 2);
}

TEST_F(NodeTest, NodesOffTheSceneWaitToRunTheirTimers) {
    Node* node = Node::create();
    // Nothing else owns the node while it is off the scene, so this reference keeps it alive
    // across the steps. It is given back once the scene holds the node.
    node->retain();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "every-frame");
    driver.step(5);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    node->release();
    driver.step(5);
    // One firing for each step on the scene, with no backlog from the five steps before.
    EXPECT_EQ(fired, 5);
}

TEST_F(NodeTest, ReplacedSceneLeavesNothingAlive) {
    // Taken while the fixture's scene is alive, so that scene is part of the count.
    const std::size_t before = eng::RefTracker::liveCount();
    {
        eng::Scene* next = eng::Scene::create();
        Node* parent = Node::create();
        next->addChild(parent);
        for (int i = 0; i < 10; ++i) {
            Node* child = Node::create();
            parent->addChild(child, i);
            // Every child has both a named timer and a per-frame update, so a scheduler entry that
            // kept its node alive would show in the count.
            child->schedule([](float) {}, 0.1f, "timer");
            child->scheduleUpdate();
        }
        eng::Director::getInstance()->replaceScene(next);
        // Frames run after each replacement so that the scene change is carried out before
        // anything is counted.
        driver.step(2);
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        driver.step(2);
    }
    eng::AutoreleasePool::drain();
    // The fixture's first scene is gone too; the replacement is the only one alive.
    EXPECT_EQ(eng::RefTracker::liveCount(), before) << eng::RefTracker::report();
}

} // namespace
