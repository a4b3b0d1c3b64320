/*
 * Checks the IK, transform, path and physics constraints on tiny skeletons whose right pose can be
 * worked out by hand. A test builds a skeleton from JSON text, may apply a clip to it, and calls
 * updateWorldTransform(), which solves the constraints. It then compares the world values of the
 * bones. The physics tests also call update() on every frame, because their result depends on the
 * time passed. The last tests cover bad input, the order between kinds of constraint, and a
 * skeleton loaded from a file.
 */
#include "engine/skeleton/Skeleton.hpp"

#include "engine/skeleton/SkeletonJson.hpp"
#include "skeleton/SkeletonFixtures.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float kTolerance = 0.01f;
constexpr float kPi = 3.14159265f;

// The name given here appears in the log messages that the test of bad constraints searches for.
std::shared_ptr<eng::SkeletonData> readSkeleton(const std::string& json) {
    return eng::SkeletonJson::read(json, "constraints-test.json", 1.0f, {});
}

// A bone's tip lies at (length, 0) in its own space. The answer comes from the world transform, so
// updateWorldTransform() has to run first.
eng::Vec2 tipOf(const eng::Bone& bone) {
    return bone.localToWorld(bone.getData().length, 0.0f);
}

// The signed shortest turn in degrees, from -180 to 180. From 350 to 10 it gives 20, not -340, so
// angles on either side of a full turn compare as close.
float turnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

// An upper and a lower limb of 50 each from the origin, and a target on the root.
std::string limbWithTarget(float targetX, float targetY, const char* ikFields) {
    // The extra fields are pasted right after the target's name, so they must be empty or start
    // with a comma. The text ends with the brace that closes the whole object, which one test
    // removes to append animations.
    return R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "upper", "parent": "root", "length": 50},
        {"name": "lower", "parent": "upper", "x": 50, "length": 50},
        {"name": "target", "parent": "root", "x": )" +
           std::to_string(targetX) + R"(, "y": )" + std::to_string(targetY) + R"(}],
        "ik": [{"name": "reach", "bones": ["upper", "lower"], "target": "target")" +
           ikFields + "}]}";
}

// One target and what the chain makes of it: "reaches" selects between checking the tip and
// checking the direction, and "bend" gives the sign of the joint.
struct ReachCase {
    const char* name;
    float targetX, targetY;
    const char* ikFields;
    bool reaches;
    // Side the joint bends to: +1 counter-clockwise, -1 clockwise, 0 straight.
    int bend;
};

TEST(IkConstraint, TwoBonesReachATargetInReachAndPointAtOneBeyond) {
    // The chain is at most 50 + 50 = 100 long. The point (60, 40) is about 72 away and within
    // reach, while (200, 100) is about 224 away and is met only when the bones may stretch.
    const ReachCase cases[] = {
        {"reachable, bending positive", 60.0f, 40.0f, "", true, 1},
        {"reachable, bending negative", 60.0f, 40.0f, R"(, "bendPositive": false)", true, -1},
        {"beyond reach", 200.0f, 100.0f, "", false, 0},
        {"beyond reach, stretching", 200.0f, 100.0f, R"(, "stretch": true)", true, 0},
    };
    for (const ReachCase& c : cases) {
        const auto data = readSkeleton(limbWithTarget(c.targetX, c.targetY, c.ikFields));
        ASSERT_NE(data, nullptr) << c.name;
        eng::Skeleton skeleton(data);
        skeleton.updateWorldTransform();
        const eng::Bone& upper = *skeleton.findBone("upper");
        const eng::Bone& lower = *skeleton.findBone("lower");
        const eng::Vec2 tip = tipOf(lower);
        const float towardTarget = std::atan2(c.targetY, c.targetX) * 180.0f / kPi;
        if (c.reaches) {
            EXPECT_NEAR(tip.x, c.targetX, kTolerance) << c.name;
            EXPECT_NEAR(tip.y, c.targetY, kTolerance) << c.name;
        } else {
            // Out of reach, both bones lie on the line to the target and the tip stops at the full
            // 100.
            EXPECT_NEAR(turnBetween(upper.getWorldRotationX(), towardTarget), 0.0f, kTolerance) << c.name;
            EXPECT_NEAR(turnBetween(lower.getWorldRotationX(), towardTarget), 0.0f, kTolerance) << c.name;
            EXPECT_NEAR(std::hypot(tip.x, tip.y), 100.0f, kTolerance) << c.name;
        }
        const float joint = turnBetween(upper.getWorldRotationX(), lower.getWorldRotationX());
        if (c.bend == 0) {
            EXPECT_NEAR(joint, 0.0f, kTolerance) << c.name;
        } else {
            // Multiplying by the expected side makes both signs pass the same test. For the target
            // at (60, 40) the joint turns by about 88 degrees, far beyond the 10 asked for, so a
            // nearly straight chain fails.
            EXPECT_GT(joint * static_cast<float>(c.bend), 10.0f) << c.name;
        }
    }
}

TEST(IkConstraint, OneBoneTurnsByItsMixAndSoftnessSlowsTheLastStretch) {
    const auto data = readSkeleton(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "arm", "parent": "root", "length": 10}, {"name": "target", "parent": "root", "y": 30}],
        "ik": [{"name": "look", "bones": ["arm"], "target": "target", "mix": 0.5}]})");
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    // The target is straight up, a turn of 90 degrees from the arm's 0, and a mix of 0.5 takes
    // half of it.
    EXPECT_NEAR(skeleton.findBone("arm")->getWorldRotationX(), 45.0f, kTolerance);

    // Just short of full reach, a soft chain stops short of the target instead of straightening.
    const auto soft = readSkeleton(limbWithTarget(98.0f, 0.0f, R"(, "softness": 10)"));
    eng::Skeleton softSkeleton(soft);
    softSkeleton.updateWorldTransform();
    const eng::Vec2 tip = tipOf(*softSkeleton.findBone("lower"));
    // Without softness the tip would sit on the target at 98, since the chain can reach 100. The
    // lower bound makes sure that it falls short only by a little.
    EXPECT_LT(tip.x, 97.0f);
    EXPECT_GT(tip.x, 90.0f);
    EXPECT_NEAR(tip.y, 0.0f, kTolerance);
}

TEST(IkConstraint, OneBoneCompressesAndStretchesToItsTarget) {
    struct Case {
        const char* fields;
        float targetX;
        float scaleX, scaleY;
    };
    // The arm is 20 long, so reaching 30 takes a scale of 1.5 and reaching 10 takes 0.5.
    // Stretching does nothing for a target nearer than the tip, "uniform" scales y along with x,
    // and a mix of 0.5 goes half the way from 1 to 0.5, which is 0.75. With neither flag the arm
    // only turns.
    const Case cases[] = {
        {R"(, "stretch": true)", 30.0f, 1.5f, 1.0f},
        {R"(, "stretch": true, "uniform": true)", 30.0f, 1.5f, 1.5f},
        {R"(, "stretch": true)", 10.0f, 1.0f, 1.0f},
        {R"(, "compress": true)", 10.0f, 0.5f, 1.0f},
        {R"(, "compress": true, "mix": 0.5)", 10.0f, 0.75f, 1.0f},
        {"", 30.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const auto data = readSkeleton(
            R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "length": 20}, {"name": "target", "parent": "root", "x": )" +
            std::to_string(c.targetX) +
            R"(}], "ik": [{"name": "reach", "bones": ["arm"], "target": "target")" + c.fields + "}]}");
        ASSERT_NE(data, nullptr) << c.fields;
        eng::Skeleton skeleton(data);
        skeleton.updateWorldTransform();
        EXPECT_NEAR(skeleton.findBone("arm")->getWorldScaleX(), c.scaleX, kTolerance) << c.fields;
        EXPECT_NEAR(skeleton.findBone("arm")->getWorldScaleY(), c.scaleY, kTolerance) << c.fields;
    }
}

TEST(IkConstraint, ATimelineFadesTheConstraintOut) {
    std::string json = limbWithTarget(60.0f, 40.0f, "");
    // Drops the brace that closes the root object, so that "animations" can follow as one more
    // member. The appended text closes the object again.
    json.pop_back();
    json += R"(, "animations": {"relax": {"ik": {"reach": [{"mix": 1}, {"time": 1, "mix": 0}]}}}})";
    const auto data = readSkeleton(json);
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    // At 1 s the mix is 0, so the limb keeps its setup pose: both bones point along x and the tip
    // is at 50 + 50 = 100. The clip goes on before the world update, as the solver reads the mix
    // there.
    data->findAnimation("relax")->apply(skeleton, 1.0f);
    skeleton.updateWorldTransform();
    EXPECT_NEAR(skeleton.findBone("upper")->getWorldRotationX(), 0.0f, kTolerance);
    EXPECT_NEAR(tipOf(*skeleton.findBone("lower")).x, 100.0f, kTolerance);
}

TEST(TransformConstraint, HoldsTheBoneAtItsTargetsOffset) {
    const auto data = readSkeleton(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "target", "parent": "root", "x": 20, "y": 10, "rotation": 30},
        {"name": "follower", "parent": "root", "x": -40},
        {"name": "child", "parent": "follower", "x": 5}],
        "transform": [{"name": "hold", "bones": ["follower"], "target": "target", "x": 10, "rotation": 15,
                       "mixScaleX": 0, "mixShearY": 0}]})");
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    const eng::Bone& follower = *skeleton.findBone("follower");
    const float c = std::cos(30.0f * kPi / 180.0f);
    const float s = std::sin(30.0f * kPi / 180.0f);
    // The offset of 10 lies along the target's own x axis, which is turned by 30 degrees, so the
    // follower is at about (28.66, 15). Its own x of -40 no longer counts, and its rotation is 30
    // + 15 = 45.
    EXPECT_NEAR(follower.getWorldX(), 20.0f + 10.0f * c, kTolerance);
    EXPECT_NEAR(follower.getWorldY(), 10.0f + 10.0f * s, kTolerance);
    EXPECT_NEAR(follower.getWorldRotationX(), 45.0f, kTolerance);
    // The follower's children follow it.
    const eng::Bone& child = *skeleton.findBone("child");
    // The child's place is worked out from the constrained follower. Had the child kept the
    // transform from before the constraint, it would be at x -40 + 5 = -35.
    const eng::Vec2 expected = follower.localToWorld(5.0f, 0.0f);
    EXPECT_NEAR(child.getWorldX(), expected.x, kTolerance);
    EXPECT_NEAR(child.getWorldY(), expected.y, kTolerance);
}

TEST(TransformConstraint, LocalAndRelativeModesWorkOnTheLocalPose) {
    const auto data = readSkeleton(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "target", "parent": "root", "x": 4, "rotation": 20},
        {"name": "copy", "parent": "root", "x": 100, "rotation": 5},
        {"name": "add", "parent": "root", "x": 100, "rotation": 5}],
        "transform": [{"name": "copy", "bones": ["copy"], "target": "target", "local": true, "mixY": 0},
                      {"name": "add", "bones": ["add"], "target": "target", "local": true, "relative": true,
                       "mixScaleX": 0, "mixScaleY": 0}]})");
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    // Absolute mode replaces the bone's values with the target's, 100 by 4 and 5 degrees by 20.
    // Relative mode adds them, 100 + 4 and 5 + 20. The parent is an unmoved root, so local and
    // world values agree here.
    EXPECT_NEAR(skeleton.findBone("copy")->getWorldX(), 4.0f, kTolerance);
    EXPECT_NEAR(skeleton.findBone("copy")->getWorldRotationX(), 20.0f, kTolerance);
    EXPECT_NEAR(skeleton.findBone("add")->getWorldX(), 104.0f, kTolerance);
    EXPECT_NEAR(skeleton.findBone("add")->getWorldRotationX(), 25.0f, kTolerance);
}

// A closed circle of radius 100 about the origin from four curves.
std::string circlePath() {
    // The handle length with which a cubic Bezier curve comes close to a quarter circle, about
    // 0.5523 of the radius.
    const float k = 55.23f;
    // Each row is a point on the circle between its incoming and its outgoing handle, going
    // counter-clockwise from (100, 0).
    const float points[][6] = {{100, -k, 100, 0, 100, k},
                               {k, 100, 0, 100, -k, 100},
                               {-100, k, -100, 0, -100, -k},
                               {-k, -100, 0, -100, k, -100}};
    std::string vertices;
    for (const auto& point : points) {
        for (float value : point) {
            vertices += (vertices.empty() ? "" : ", ") + std::to_string(value);
        }
    }
    // Four rows of three points make the 12 vertices. The lengths are running totals at the end of
    // each curve, a quarter of the circumference more each time, up to about 628.
    return R"({"type": "path", "closed": true, "vertexCount": 12, "lengths": [157, 314, 471, 628],
               "vertices": [)" +
           vertices + "]}";
}

TEST(PathConstraint, SpacesBonesAlongACurveAndTurnsThemAlongIt) {
    const auto data = readSkeleton(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "a", "parent": "root", "length": 10}, {"name": "b", "parent": "a", "x": 10, "length": 10},
        {"name": "c", "parent": "b", "x": 10, "length": 10}],
        "slots": [{"name": "rail", "bone": "root", "attachment": "rail"}],
        "path": [{"name": "along", "bones": ["a", "b", "c"], "target": "rail", "spacingMode": "fixed",
                  "spacing": 30, "position": 0.125}],
        "skins": [{"name": "default", "attachments": {"rail": {"rail": )" +
                                   circlePath() + "}}}]}");
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    const float circumference = 2.0f * kPi * 100.0f;
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        const eng::Bone& bone = *skeleton.findBone(names[i]);
        // The position is a share of the path's length and the spacing is in units. Bone "a"
        // therefore sits at 0.125 * 628.3 = 78.5, and the other two at 108.5 and 138.5.
        const float along = 0.125f * circumference + 30.0f * static_cast<float>(i);
        // Arc length over radius gives radians: 78.5 / 100 is 0.785, or 45 degrees, for the first
        // bone.
        const float angle = along / 100.0f;
        // The tolerance is wider than elsewhere because the four curves only come close to a true
        // circle.
        EXPECT_NEAR(bone.getWorldX(), 100.0f * std::cos(angle), 0.3f) << names[i];
        EXPECT_NEAR(bone.getWorldY(), 100.0f * std::sin(angle), 0.3f) << names[i];
        // The path runs counter-clockwise, so its direction at a point is the angle of that point
        // plus 90 degrees.
        EXPECT_NEAR(turnBetween(bone.getWorldRotationX(), angle * 180.0f / kPi + 90.0f), 0.0f, 0.5f)
            << names[i];
    }
}

TEST(PathConstraint, ChainModeOnAnOpenPathPlacesEachBoneAfterTheLast) {
    // A straight line from (0, 0) to (100, 0) with its handles on it.
    const auto data = readSkeleton(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "a", "parent": "root", "length": 20, "rotation": 60},
        {"name": "b", "parent": "a", "x": 20, "length": 20}],
        "slots": [{"name": "rail", "bone": "root", "attachment": "rail"}],
        "path": [{"name": "along", "bones": ["a", "b"], "target": "rail", "rotateMode": "chain",
                  "spacing": 5, "position": 0.1}],
        "skins": [{"name": "default", "attachments": {"rail": {"rail": {"type": "path", "vertexCount": 6,
            "lengths": [100, 100], "vertices": [-10, 0, 0, 0, 30, 0, 70, 0, 100, 0, 110, 0]}}}}]})");
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    // A position of 0.1 on a path of 100 puts "a" at 10. Bone "b" comes after the length of "a"
    // and the spacing, 10 + 20 + 5 = 35.
    EXPECT_NEAR(skeleton.findBone("a")->getWorldX(), 10.0f, 0.2f);
    EXPECT_NEAR(skeleton.findBone("b")->getWorldX(), 35.0f, 0.2f);
    EXPECT_NEAR(skeleton.findBone("b")->getWorldY(), 0.0f, kTolerance);
    // The path's direction replaces the 60 degrees that "a" has in its setup.
    EXPECT_NEAR(turnBetween(skeleton.findBone("a")->getWorldRotationX(), 0.0f), 0.0f, kTolerance);
}

TEST(PathConstraint, SpacingModesSetTheGapsBetweenBones) {
    struct Case {
        const char* fields;
        float firstX, secondX;
    };
    // The path is 100 long and the bones 10 and 30. "length" adds the spacing to the first bone,
    // 10 + 5 = 15; "fixed" takes the spacing as it is; "percent" takes a share of the path, 0.4 *
    // 100 = 40; "proportional" divides the path by bone length, 100 * 10 / 40 = 25. In the last
    // row a fixed position of 30 moves both bones along.
    const Case cases[] = {
        {R"("spacingMode": "length", "spacing": 5)", 0.0f, 15.0f},
        {R"("spacingMode": "fixed", "spacing": 20)", 0.0f, 20.0f},
        {R"("spacingMode": "percent", "spacing": 0.4)", 0.0f, 40.0f},
        {R"("spacingMode": "proportional")", 0.0f, 25.0f},
        {R"("spacingMode": "fixed", "spacing": 20, "positionMode": "fixed", "position": 30)", 30.0f, 50.0f},
    };
    for (const Case& c : cases) {
        const auto data =
            readSkeleton(std::string(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
            {"name": "a", "parent": "root", "length": 10}, {"name": "b", "parent": "root", "length": 30}],
            "slots": [{"name": "rail", "bone": "root", "attachment": "rail"}],
            "path": [{"name": "along", "bones": ["a", "b"], "target": "rail", )") +
                         c.fields + R"(}],
            "skins": [{"name": "default", "attachments": {"rail": {"rail": {"type": "path", "vertexCount": 6,
                "lengths": [100, 100], "vertices": [-10, 0, 0, 0, 30, 0, 70, 0, 100, 0, 110, 0]}}}}]})");
        ASSERT_NE(data, nullptr) << c.fields;
        eng::Skeleton skeleton(data);
        skeleton.updateWorldTransform();
        EXPECT_NEAR(skeleton.findBone("a")->getWorldX(), c.firstX, 0.2f) << c.fields;
        EXPECT_NEAR(skeleton.findBone("b")->getWorldX(), c.secondX, 0.2f) << c.fields;
    }
}

// The arm's rotation after each frame, sampled every 1/30 s, when the root jumps at 0.5 s.
std::vector<float> swingAfterAJump(int framesPerSecond) {
    const auto data = readSkeleton(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "arm", "parent": "root", "length": 50, "rotation": -90}],
        "physics": [{"name": "sway", "bone": "arm", "rotate": 1, "fps": 60}]})");
    eng::Skeleton skeleton(data);
    const float dt = 1.0f / static_cast<float>(framesPerSecond);
    // Frames in each 1/30 s, 1 at 30 fps and 2 at 60. The rate passed in must be a multiple of 30:
    // a smaller one gives 0 here, and the modulo below would divide by zero.
    const int perSample = framesPerSecond / 30;
    std::vector<float> samples;
    // Five seconds in all, which is 150 samples at either rate.
    for (int frame = 1; frame <= framesPerSecond * 5; ++frame) {
        // Passes the frame's time to the skeleton; the physics itself is solved in
        // updateWorldTransform() below.
        skeleton.update(dt);
        skeleton.setBonesToSetupPose();
        // Has to follow the reset, which would put the root back at 0. The margin over 0.5 keeps
        // rounding in frame * dt from letting one rate jump already at 0.5 s: the first frame with
        // x 40 is number 16 at 30 fps and number 31 at 60 fps.
        skeleton.findBone("root")->setX(frame * dt > 0.5001f ? 40.0f : 0.0f);
        skeleton.updateWorldTransform();
        if (frame % perSample == 0) {
            samples.push_back(skeleton.findBone("arm")->getWorldRotationX());
        }
    }
    return samples;
}

TEST(PhysicsConstraint, AChainSwingsAfterItsRootMovesAndSettlesAlikeAtThirtyAndSixtyFps) {
    const std::vector<float> at30 = swingAfterAJump(30);
    const std::vector<float> at60 = swingAfterAJump(60);
    // The loop below indexes both lists by the same count, so a difference in size has to stop the
    // test here.
    ASSERT_EQ(at30.size(), at60.size());
    float largestSwing = 0.0f;
    for (std::size_t i = 0; i < at30.size(); ++i) {
        // The constraint's own "fps" is 60 at both rates, so a frame of 1/30 s covers two of its
        // steps and the two runs can agree closely.
        EXPECT_NEAR(at30[i], at60[i], 1e-3f) << "sample " << i;
        largestSwing = std::max(largestSwing, std::fabs(turnBetween(-90.0f, at60[i])));
    }
    // Sample i is taken at (i + 1) / 30 s, so this one is at about 0.37 s.
    EXPECT_NEAR(at60[10], -90.0f, kTolerance) << "still before the jump";
    EXPECT_GT(largestSwing, 10.0f);
    // The last sample is at 5 s, which leaves the swing about 4.5 s to die down.
    EXPECT_NEAR(at60.back(), -90.0f, 0.05f) << "settled";
}

TEST(PhysicsConstraint, AResetKeyLetsTheBoneFollowItsPoseAgain) {
    const auto data = readSkeleton(R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "arm", "parent": "root", "length": 50, "rotation": -90}],
        "physics": [{"name": "sway", "bone": "arm", "rotate": 1}],
        "animations": {"jump": {"bones": {"root": {"translatex": [{"value": 0, "curve": "stepped"},
                                                                  {"time": 0.5, "value": 40}]}},
                                "physics": {"sway": {"reset": [{"time": 0.6}]}}}}})");
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    const eng::AnimationClip& jump = *data->findAnimation("jump");
    float swingBeforeReset = 0.0f;
    // The root jumps at frame 30 (0.5 s) and the reset key is at frame 36 (0.6 s). Frame 35
    // therefore shows the swing and frame 42, the last, the pose after the reset.
    for (int frame = 1; frame <= 42; ++frame) {
        skeleton.update(1.0f / 60.0f);
        // Resets the constraints along with the bones, so each frame starts from the setup values
        // before the clip is applied.
        skeleton.setToSetupPose();
        jump.apply(skeleton, static_cast<float>(frame) / 60.0f);
        skeleton.updateWorldTransform();
        if (frame == 35) {
            swingBeforeReset = std::fabs(turnBetween(-90.0f, skeleton.findBone("arm")->getWorldRotationX()));
        }
    }
    EXPECT_GT(swingBeforeReset, 5.0f);
    // The root stands still after the reset, so nothing sets the arm swinging again and it stays
    // at its setup -90 degrees.
    EXPECT_NEAR(skeleton.findBone("arm")->getWorldRotationX(), -90.0f, kTolerance);
}

TEST(Constraints, BadConstraintsAreLoggedAndLeftOut) {
    // Created before the JSON is read, because the messages are logged while it loads.
    test::LogCapture log;
    // In "gap" the two bones are siblings and form no chain, "self" aims a bone at itself, "lost"
    // names an unknown bone, and "noslot" an unknown slot. The animation keys two constraints that
    // do not exist.
    const auto data = readSkeleton(R"({"bones": [{"name": "root"}, {"name": "a", "parent": "root"},
        {"name": "b", "parent": "root"}],
        "ik": [{"name": "gap", "bones": ["a", "b"], "target": "root"}, {"name": "self", "bones": ["a"], "target": "a"}],
        "transform": [{"name": "lost", "bones": ["ghost"], "target": "a"}],
        "path": [{"name": "noslot", "bones": ["a"], "target": "nothing"}],
        "physics": [{"name": "shaky", "bone": "a", "fps": 0, "mass": -1}],
        "animations": {"x": {"ik": {"missing": [{"mix": 0}]}, "physics": {"ghost": {"mix": []}}}}})");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->ikConstraints.empty());
    EXPECT_TRUE(data->transformConstraints.empty());
    EXPECT_TRUE(data->pathConstraints.empty());
    // Bad field values do not cost the whole physics constraint. It stays, with a step of 1/60 s
    // and an inverse mass of 1 in their place.
    ASSERT_EQ(data->physicsConstraints.size(), 1u);
    EXPECT_NEAR(data->physicsConstraints[0].step, 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(data->physicsConstraints[0].massInverse, 1.0f);
    for (const char* what :
         {"ik constraint 'gap'", "ik constraint 'self'", "transform constraint 'lost'",
          "path constraint 'noslot'", "'fps'", "'mass'", "ik 'missing'", "physics 'ghost'"}) {
        EXPECT_TRUE(log.contains({"constraints-test.json", what})) << what;
    }
}

TEST(Constraints, ApplyInTheirOrderAcrossKinds) {
    // The transform copies the target after the IK turned it only when it comes later.
    const char* layout = R"({"skeleton": {"spine": "4.2.11"}, "bones": [{"name": "root"},
        {"name": "aim", "parent": "root", "length": 10}, {"name": "goal", "parent": "root", "y": 10},
        {"name": "copy", "parent": "root", "x": 50}],
        "ik": [{"name": "look", "order": %d, "bones": ["aim"], "target": "goal"}],
        "transform": [{"name": "mirror", "order": %d, "bones": ["copy"], "target": "aim", "mixX": 0, "mixY": 0}]})";
    // The goal is straight above "aim", so the IK turns that bone from 0 to 90 degrees. "mirror"
    // copies 90 when it runs second and the unturned 0 when it runs first.
    for (const bool ikFirst : {true, false}) {
        char json[1024];
        // The layout is a printf format, so a literal percent sign in it would have to be doubled.
        // A text longer than the buffer would be cut off and no longer parse, so the buffer has to
        // grow with the layout.
        std::snprintf(json, sizeof json, layout, ikFirst ? 0 : 1, ikFirst ? 1 : 0);
        eng::Skeleton skeleton(readSkeleton(json));
        skeleton.updateWorldTransform();
        EXPECT_NEAR(skeleton.findBone("copy")->getWorldRotationX(), ikFirst ? 90.0f : 0.0f, kTolerance);
    }
}

TEST(Constraints, EveryFieldOfTheLatestLayoutLoadsWithoutAWarningAndPlays) {
    test::LogCapture log;
    const auto data = test::loadSkeleton("constraints4.json");
    ASSERT_NE(data, nullptr);
    // gtest evaluates the streamed message only when the check fails, so an empty list is never
    // indexed.
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    ASSERT_EQ(data->ikConstraints.size(), 2u);
    EXPECT_EQ(data->ikConstraints[0].bendDirection, -1);
    EXPECT_NEAR(data->ikConstraints[0].softness, 4.0f, kTolerance);
    EXPECT_TRUE(data->transformConstraints[1].local && data->transformConstraints[1].relative);
    EXPECT_EQ(data->transformConstraints[1].mixY, 0.0f);
    EXPECT_EQ(data->pathConstraints[0].spacingMode, eng::PathSpacingMode::Proportional);
    EXPECT_EQ(data->pathConstraints[0].rotateMode, eng::PathRotateMode::ChainScale);
    // These checks read the loaded data. The ones after the loop read the skeleton, whose values
    // the clip has changed by then.
    const eng::PhysicsConstraintData& sway = data->physicsConstraints[0];
    EXPECT_NEAR(sway.step, 1.0f / 30.0f, 1e-6f);
    EXPECT_NEAR(sway.massInverse, 0.5f, 1e-6f);
    EXPECT_TRUE(sway.windGlobal && !sway.inertiaGlobal);

    eng::Skeleton skeleton(data);
    const eng::AnimationClip& move = *data->findAnimation("move");
    // Frame 0 is included, so the clip is applied from 0 s to exactly 1 s.
    for (int frame = 0; frame <= 60; ++frame) {
        skeleton.update(1.0f / 60.0f);
        skeleton.setToSetupPose();
        move.apply(skeleton, static_cast<float>(frame) / 60.0f);
        skeleton.updateWorldTransform();
        for (const eng::Bone& bone : skeleton.getBones()) {
            // A value that is not finite would spread from a bone to its children and into later
            // frames. The fatal check stops at the first such bone and names it.
            ASSERT_TRUE(std::isfinite(bone.getWorldX()) && std::isfinite(bone.getA())) << bone.getData().name;
        }
    }
    // The values are those of the last frame, at 1 s.
    EXPECT_NEAR(skeleton.getIkConstraints()[0].mix, 0.5f, kTolerance);
    EXPECT_TRUE(skeleton.getIkConstraints()[0].compress);
    EXPECT_NEAR(skeleton.getPhysicsConstraints()[0].wind, 10.0f, kTolerance) << "keyed for every constraint";
    // Loaded as 0.5, so 0.25 shows that the clip's key reached the constraint.
    EXPECT_NEAR(skeleton.getPhysicsConstraints()[0].massInverse, 0.25f, kTolerance);
}

} // namespace
