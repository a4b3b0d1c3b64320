/*
 * Tests the engine's actions on nodes placed in a scene. The tests start actions, advance the game
 * with driver.step where time matters, and check the node's properties or how many actions it
 * still runs. The expected numbers rest on a step of 1/60 s, so that 0.1 s is six steps. The
 * easing curves share one parameterised test, fed from a table of cases.
 */
#include "engine/actions/Blink.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Ease.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/Jump.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Rotate.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Node.hpp"
#include "support/SceneFixture.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace eng;

class ActionsTest : public test::SceneFixture {
protected:
    Node* addNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    // Frames until the node has no running action (the last step counts).
    int framesUntilIdle(Node* node, int limit = 1000) {
        int frames = 0;
        // The limit ends the loop for an action that never finishes, so the test fails on its
        // count instead of hanging.
        while (node->getNumberOfRunningActions() > 0 && frames < limit) {
            driver.step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ActionsTest, TimedActionsEndOnTheFrameTheirDurationPromises) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.3f, {60, 0}));
    // 0.3 s are 18 steps: after 17 the move is still short of its end, and the next one must both
    // land on 60 and remove the action.
    driver.step(17);
    EXPECT_LT(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    driver.step();
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceOfScalingsLandsExactlyOnTheLastScale) {
    Node* node = addNode();
    node->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f, 0.8f), ScaleTo::create(0.1f, 0.8f, 1.2f),
                                     ScaleTo::create(0.1f, 1.0f, 1.0f)));
    // Six steps finish the first scaling, which leaves 12 for the other two.
    driver.step(6);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.8f);
    EXPECT_EQ(framesUntilIdle(node), 12);
    // Compared exactly, unlike the scales above, because the last step has to set the target value
    // itself without a rounding remainder.
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getScaleY(), 1.0f);
}

TEST_F(ActionsTest, ActionsStartInTheNextFrameAtTheirFirstStep) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1.0f, {60, 0}));
    // Starting the action moves nothing yet; the first step then covers 1/60 of 60 points, which
    // is 1.
    EXPECT_EQ(node->getPositionX(), 0.0f);
    driver.step();
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4f);
}

TEST_F(ActionsTest, InstantsInASequenceActWhenReached) {
    Node* node = addNode();
    std::vector<int> calls;
    // The null entry in the middle has to be skipped rather than end the list, or the second call
    // would never come.
    node->runAction(Sequence::create(CallFunc::create([&] { calls.push_back(driver.frame()); }),
                                     DelayTime::create(0.1f), nullptr,
                                     CallFunc::create([&] { calls.push_back(driver.frame()); })));
    driver.step(10);
    // The first call comes with the first step, the second with the sixth (0.1 s later).
    ASSERT_EQ(calls.size(), 2u);
    // The first call takes no time, so the delay already uses the step in which that call came.
    // Its six steps therefore end five frames later.
    EXPECT_EQ(calls[1] - calls[0], 5);
}

// One row of the table: how to wrap a plain move in the curve, and the progress expected half way.
struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float mid; // eased value at t = 0.5
};

// GoogleTest finds this function by argument lookup and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the node helpers of ActionsTest with the case parameter, so that the test body can use
// both.
class EaseCurves : public ActionsTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCurves, HitBothEndsExactlyAndTheMidPoint) {
    const EaseCase& c = GetParam();
    Node* node = addNode();
    // A 1 s move of 1000 points shows the eased progress in points.
    node->runAction(c.wrap(MoveTo::create(1.0f, {1000, 0})));
    // Thirty steps bring the move to t = 0.5. The tolerance of half a point is 0.0005 of the
    // progress.
    driver.step(30);
    EXPECT_NEAR(node->getPositionX(), c.mid * 1000.0f, 0.5f);
    driver.step(30);
    EXPECT_EQ(node->getPositionX(), 1000.0f);
}

// The middle values come from the curves' formulas: 2 to the power -5 is 0.03125, and
// ExponentialOut is 1 minus that. ElasticOut overshoots to about 1.0156, and BackIn is about
// -0.0877, so the node then stands behind its start. The closing lambda puts the case name into
// the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, EaseCurves,
    ::testing::Values(
        EaseCase{"ExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125f},
        EaseCase{"ExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875f},
        EaseCase{"In2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.25f},
        EaseCase{"InOut13", [](ActionInterval* a) { return EaseInOut::create(a, 1.3f); }, 0.5f},
        EaseCase{"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); },
                 static_cast<float>(std::pow(2.0, -5.0) * std::sin((0.5 - 0.075) * 2 * M_PI / 0.3) + 1.0)},
        EaseCase{"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); },
                 0.25f * (2.70158f * 0.5f - 1.70158f)}),
    [](const auto& info) { return info.param.name; });

TEST_F(ActionsTest, RepeatRunsItsCountAndRepeatForeverKeepsGoing) {
    Node* node = addNode();
    int rounds = 0;
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++rounds; })), 3));
    // Three rounds of six steps each.
    EXPECT_EQ(framesUntilIdle(node), 18);
    EXPECT_EQ(rounds, 3);

    int beats = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++beats; }))));
    // A round of 0.05 s is three steps, so 60 steps hold exactly 20 beats; time lost between
    // rounds would lower the count.
    driver.step(60);
    EXPECT_EQ(beats, 20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RepeatForeverOfAnInstantActsOncePerFrame) {
    Node* node = addNode();
    int calls = 0;
    // The repeated sequence has no duration, so a round must end the step; otherwise the first
    // step would never return.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
    driver.step(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, RemoveSelfInsideASequenceEndsItCleanly) {
    Node* node = addNode();
    bool after = false;
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                     CallFunc::create([&] { after = true; })));
    // Removal from the scene drops the parent's hold on the node, and this reference keeps it
    // alive for the checks below.
    RefPtr<Node> watch(node);
    driver.step(10);
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_FALSE(after); // clean-up stopped the sequence
    EXPECT_EQ(watch->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallbackRemovingItsNodeOrReplacingTheSceneMidActionIsSafe) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    // The removal comes from one of the node's own actions while its move is still under way.
    node->runAction(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([node] { node->removeFromParent(); })));
    Node* other = addNode();
    // The scene is replaced at 0.05 s, ahead of the other node's removal at 0.1 s, and with a move
    // still to come in this sequence. Twenty steps run past both moments.
    other->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([] {
                                          Director::getInstance()->replaceScene(Scene::create());
                                      }),
                                      MoveBy::create(1.0f, {1, 1})));
    driver.step(20);
    EXPECT_NE(Director::getInstance()->getRunningScene(), scene);
}

TEST_F(ActionsTest, PausedNodesHoldTheirActions) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    // Six of the 30 steps are used here. The 60 steps spent paused must not count, so 24 remain
    // after resuming.
    driver.step(6);
    const float before = node->getPositionX();
    node->pause();
    driver.step(60);
    EXPECT_EQ(node->getPositionX(), before);
    node->resume();
    EXPECT_EQ(framesUntilIdle(node), 24);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(ActionsTest, CleanupStopsTheWholeSubtree) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(RotateBy::create(1.0f, 90.0f));
    parent->runAction(FadeOut::create(1.0f));
    // Only the parent is removed, yet the child's action has to stop as well, at once and without
    // another step.
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1.0f, {10, 0}));
    move->setTag(7);
    // This untagged action must survive the stop by tag, which is why one is left at the end.
    node->runAction(FadeTo::create(1.0f, 0));
    EXPECT_EQ(node->getActionByTag(7), move);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, PropertyActionsReachTheirTargets) {
    Node* node = addNode();
    node->setRotation(350.0f);
    node->setOpacity(255);
    // Four actions of different lengths run side by side; the longest takes 0.3 s and so ends on
    // step 18.
    node->runAction(Spawn::create(RotateTo::create(0.2f, 10.0f), FadeTo::create(0.2f, 100),
                                  JumpBy::create(0.3f, {30, 0}, 20.0f, 2), ScaleBy::create(0.1f, 2.0f)));
    driver.step(6); // mid-way through the rotation: the short way round passes 360
    // From 350 to 10 the short way is 20 degrees forward, so half of it reaches 360, which fmod
    // turns into 0.
    EXPECT_NEAR(std::fmod(node->getRotation() + 360.0f, 360.0f), 0.0f, 0.5f);
    driver.step(12);
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 10.0f, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 100);
    // The jump's height of 20 is gone at the landing, and only the 30 points across remain.
    EXPECT_TRUE(node->getPosition().fuzzyEquals({30, 0}, 1e-3f));
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
}

TEST_F(ActionsTest, BlinkRestoresVisibility) {
    Node* node = addNode();
    node->runAction(Blink::create(0.4f, 2));
    // Each of the two blinks takes 12 steps, so this is a quarter of the way into the first.
    driver.step(3);
    EXPECT_FALSE(node->isVisible());
    framesUntilIdle(node);
    EXPECT_TRUE(node->isVisible());
    // Both actions are instants, so a single step has to carry out the two of them.
    node->runAction(Sequence::create(Hide::create(), Place::create({5, 6})));
    driver.step();
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
}

} // namespace
