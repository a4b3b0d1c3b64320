/*
 * Checks the behaviour that the whisk and the mixer share through their common base: touch tests
 * against an outline, the held pose, the timed trip home and loading that fails. Tools are built
 * through makeAutoreleased, which gives null when a tool cannot load. Only the trip home needs a
 * scene and stepped frames; the other tests call the tool directly.
 */
#include "engine/actions/CallFunc.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "props/Blender.hpp"
#include "props/Stirrer.hpp"
#include "support/ContentDir.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

using ToolTest = test::GameFixture;

SkCookingTools* makeTool(bool mixer) {
    return mixer ? static_cast<SkCookingTools*>(eng::makeAutoreleased<Blender>())
                 : static_cast<SkCookingTools*>(eng::makeAutoreleased<Stirrer>());
}

// Gives an empty name when nothing plays on track 0, so a comparison fails cleanly instead of
// reading through null.
std::string currentAnimation(const SkCookingTools* tool) {
    const eng::TrackEntry* entry = tool->getSkCookingToolAni()->getCurrent(0);
    return entry ? entry->getAnimationName() : "";
}

TEST_F(ToolTest, TouchOffRefusesTouchesInsideTheOutlineButStillMeetsSegments) {
    for (bool mixer : {false, true}) {
        SCOPED_TRACE(mixer ? "mixer" : "whisk");
        SkCookingTools* tool = makeTool(mixer);
        ASSERT_NE(tool, nullptr);
        const eng::Vec2 inside(0, 0);
        const eng::Vec2 farLeft(-400, 0);
        // With a width of 800 the segment runs from (-400, 0) to (400, 0), straight through the
        // tool. Turning touch off stops the point test but not this one.
        const eng::Rect across(0, 0, 800, 0);
        EXPECT_TRUE(tool->checkTouchInSkAni(inside));
        EXPECT_FALSE(tool->checkTouchInSkAni({400, 0}));
        tool->setTouchEnable(false);
        EXPECT_FALSE(tool->checkTouchInSkAni(inside));
        EXPECT_TRUE(tool->checkIntersectsRectSkAni(farLeft, across));
        // Only the rectangle's size counts: the same size from a point far away misses.
        EXPECT_FALSE(tool->checkIntersectsRectSkAni({-400, 500}, eng::Rect(400, -500, 800, 0)));
    }
}

TEST_F(ToolTest, HeldOutlineFollowsTheLeanAndUnknownTypesOnlyResetThePose) {
    Stirrer* whisk = eng::makeAutoreleased<Stirrer>();
    ASSERT_NE(whisk, nullptr);
    // The same point lies outside the outline at rest and inside it once the whisk is held, so the
    // outline must be taken anew when the animation changes.
    EXPECT_FALSE(whisk->checkTouchInSkAni({80, -100}));
    whisk->playAniByType(ESKCOOKINGTOOL_ANI_HOLD);
    EXPECT_EQ(currentAnimation(whisk), "naqi");
    EXPECT_TRUE(whisk->getSkCookingToolAni()->getCurrent(0)->getLoop());
    // The held whisk leans: its outline reaches past the rest outline's right edge.
    EXPECT_TRUE(whisk->checkTouchInSkAni({80, -100}));
    const std::vector<float> held = whisk->getSkTouchPoly().getPolygon().vertices;
    // Both values lie outside the two known types; animation and outline must stay as the hold
    // left them.
    for (int type : {-1, 2}) {
        whisk->playAniByType(static_cast<ESKCOOKINGTOOL_ANI_TYPE>(type));
        EXPECT_EQ(currentAnimation(whisk), "naqi");
        EXPECT_EQ(whisk->getSkTouchPoly().getPolygon().vertices, held);
    }
}

TEST_F(ToolTest, GoingHomeTakesDistanceOverSpeedThenRestsWithTouchOn) {
    struct Case {
        eng::Vec2 start;
        int framesOnTheWay;
    };
    // 600 points at 1200 points per second: home on the 30th frame; at home: on the next one.
    for (const Case& c : {Case{{920, 300}, 30}, Case{{320, 300}, 1}}) {
        SCOPED_TRACE(c.framesOnTheWay);
        Blender* mixer = eng::makeAutoreleased<Blender>();
        ASSERT_NE(mixer, nullptr);
        scene->addChild(mixer);
        mixer->setInitPos({320, 300});
        mixer->setPosition(c.start);
        mixer->setTouchEnable(false);
        mixer->playAniByType(ESKCOOKINGTOOL_ANI_HOLD);
        int callbacks = 0;
        mixer->moveToInitPos(eng::CallFunc::create([&] { ++callbacks; }));
        // One frame short of arrival, which is no frame at all for the tool that starts at home.
        // Touch must still be off and the callback not yet run.
        driver.step(c.framesOnTheWay - 1);
        EXPECT_FALSE(mixer->getTouchEnable());
        EXPECT_EQ(callbacks, 0);
        // The arrival frame does everything together: exact position, rest animation, touch on and
        // one callback.
        driver.step();
        EXPECT_TRUE(mixer->getTouchEnable());
        EXPECT_EQ(mixer->getPosition(), eng::Vec2(320, 300));
        EXPECT_EQ(currentAnimation(mixer), "stand");
        EXPECT_EQ(callbacks, 1);
        // Taken out before the next case, since the callback refers to a counter local to this
        // one.
        mixer->removeFromParent();
    }
}

TEST_F(ToolTest, MissingFilesFailAndAMissingOutlineLeavesTheToolUntouchable) {
    test::ContentDir content;
    test::LogCapture logs;
    // With the ContentDir in place the whisk's files are not found, so creation gives null.
    EXPECT_EQ(eng::makeAutoreleased<Stirrer>(), nullptr);
    content.write("Ani/jiaobanqi_02.atlas",
                  "blank.png\nsize: 2,2\nformat: RGBA8888\nfilter: Linear,Linear\n");
    // Just enough to load: one bone and the two animations, but no box. Creation therefore
    // succeeds, the outline stays empty, both tests answer false and the log names the box that
    // was looked for.
    content.write("Ani/jiaobanqi_02.json",
                  R"({"skeleton": {"spine": "3.8.99"}, "bones": [{"name": "root"}],
                      "animations": {"stand": {}, "naqi": {}}})");
    Blender* mixer = eng::makeAutoreleased<Blender>();
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->getSkTouchPoly().isEmpty());
    EXPECT_FALSE(mixer->checkTouchInSkAni({0, 0}));
    EXPECT_FALSE(mixer->checkIntersectsRectSkAni({-400, 0}, eng::Rect(0, 0, 800, 0)));
    EXPECT_TRUE(logs.contains({"no box 001/001"}));
}

} // namespace
