/*
 * Checks the posing arithmetic of a skeleton against world positions worked out by hand. The tests
 * on the pose fixture share a setup that loads it afresh, and its pose helper resets, animates and
 * updates in that order, because animations change local values and world values are derived from
 * them afterwards. The inheritance tests instead build a small skeleton for each transform mode
 * and compare a child bone with its parent. Angles are compared as turns, so that equal directions
 * written differently still match.
 */
#include "engine/skeleton/Skeleton.hpp"

#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/SkeletonJson.hpp"
#include "skeleton/SkeletonFixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTolerance = 1e-3f;
// Sine and cosine of 45 degrees, about 0.7071, used for the bones that the animation leaves on a
// diagonal.
const float kHalfRoot2 = std::sqrt(0.5f);

// Smallest turn from one angle to another, degrees.
float turnBetween(float from, float to) {
    // remainder rounds to the nearest whole turn, so the result lies within -180 to 180: from -170
    // to 170 gives -20 and not 340.
    return std::remainder(to - from, 360.0f);
}

struct BoneExpectation {
    const char* bone;
    float worldX, worldY, worldRotation, worldScaleX;
};

// Checks only the bones listed. A missing bone ends this helper, but not the test that called it.
void expectBones(const eng::Skeleton& skeleton, std::initializer_list<BoneExpectation> expected,
                 const char* when) {
    for (const BoneExpectation& e : expected) {
        const eng::Bone* bone = skeleton.findBone(e.bone);
        ASSERT_NE(bone, nullptr) << e.bone;
        EXPECT_NEAR(bone->getWorldX(), e.worldX, kTolerance) << when << ": " << e.bone;
        EXPECT_NEAR(bone->getWorldY(), e.worldY, kTolerance) << when << ": " << e.bone;
        // The turn is compared with 0, so 180 and -180 count as the same direction.
        EXPECT_NEAR(turnBetween(bone->getWorldRotationX(), e.worldRotation), 0.0f, kTolerance)
            << when << ": " << e.bone;
        EXPECT_NEAR(bone->getWorldScaleX(), e.worldScaleX, kTolerance) << when << ": " << e.bone;
    }
}

class SkeletonPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = test::loadSkeleton("pose.json");
        // A fatal failure during set-up keeps the test body from running, so the tests can use the
        // data without checking it.
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<eng::Skeleton>(data);
    }
    // Starting from the setup pose keeps calls independent: a second call with another time does
    // not build on the first.
    void pose(const char* animation, float time) {
        skeleton->setToSetupPose();
        data->findAnimation(animation)->apply(*skeleton, time);
        skeleton->updateWorldTransform();
    }

    std::shared_ptr<eng::SkeletonData> data;
    std::unique_ptr<eng::Skeleton> skeleton;
};

// body turns the arm's space a quarter turn; the arm turns back and doubles its x axis; the badge
// takes only its parent's translation.
TEST_F(SkeletonPoseTest, SetupPoseInheritsParentsTransforms) {
    // Nothing has been updated here, so the constructor itself must leave the world transforms
    // ready. The arm lies 40 along the body's x axis, which points up: 50 + 40 = 90.
    expectBones(*skeleton,
                {{"root", 0, 0, 0, 1},
                 {"body", 100, 50, 90, 1},
                 {"arm", 100, 90, 0, 2},
                 {"hand", 120, 95, 0, 2},
                 {"badge", 120, 90, 30, 1}},
                "setup");
}

TEST_F(SkeletonPoseTest, AnimatedFrameCombinesRotationTranslationAndScale) {
    // The hand sits at (10, 5) in the arm's space. Scaled by 3, the 10 becomes 30 along the 45
    // degree axis, and the 5 runs at right angles to it, so x gains 30 - 5 = 25 and y gains 30 + 5
    // = 35, each times kHalfRoot2.
    pose("move", 0.5f);
    // Root moved by (10, 5); body turned to 135 degrees; arm scaled to 3 along its x axis.
    expectBones(
        *skeleton,
        {{"root", 10, 5, 0, 1},
         {"body", 110, 55, 135, 1},
         {"arm", 110 - 40 * kHalfRoot2, 55 + 40 * kHalfRoot2, 45, 3},
         {"hand", 110 - 40 * kHalfRoot2 + 25 * kHalfRoot2, 55 + 40 * kHalfRoot2 + 35 * kHalfRoot2, 45, 3},
         {"badge", 110 - 10 * kHalfRoot2, 55 + 70 * kHalfRoot2, 30, 1}},
        "move at 0.5");
    pose("move", 1.0f);
    expectBones(*skeleton, {{"root", 20, 10, 0, 1}, {"body", 120, 60, 180, 1}, {"arm", 80, 60, 90, 4}},
                "move at 1");
}

TEST_F(SkeletonPoseTest, RotationKeysTurnTheShortWay) {
    // 170 to -170 is a turn of 20 degrees through 180, not 340 back through 0.
    pose("turn", 0.5f);
    // The body's setup angle of 90 is added: 180 + 90 = 270, the same as -90. The long way round
    // would pass 0 and give 90.
    EXPECT_NEAR(turnBetween(skeleton->findBone("body")->getWorldRotationX(), -90.0f), 0.0f, kTolerance);
    pose("turn", 0.25f);
    EXPECT_NEAR(turnBetween(skeleton->findBone("body")->getWorldRotationX(), -95.0f), 0.0f, kTolerance);
}

TEST_F(SkeletonPoseTest, SetupPoseUndoesAnimationAndLocalPointsMapBothWays) {
    pose("move", 1.0f);
    // Changes the slot as well, since the reset must restore attachments and not just bones.
    skeleton->findSlot("body")->setAttachment(nullptr);
    skeleton->setToSetupPose();
    skeleton->updateWorldTransform();
    expectBones(*skeleton, {{"hand", 120, 95, 0, 2}}, "after reset");
    EXPECT_NE(skeleton->findSlot("body")->getAttachment(), nullptr);

    const eng::Bone& hand = *skeleton->findBone("hand");
    // The hand's x axis is scaled by 2 and its y axis is not: 120 + 2 * 3 = 126 and 95 + 4 = 99.
    const eng::Vec2 world = hand.localToWorld(3, 4);
    EXPECT_NEAR(world.x, 126, kTolerance);
    EXPECT_NEAR(world.y, 99, kTolerance);
    const eng::Vec2 back = hand.worldToLocal(world.x, world.y);
    EXPECT_NEAR(back.x, 3, kTolerance);
    EXPECT_NEAR(back.y, 4, kTolerance);
}

TEST_F(SkeletonPoseTest, RegionCornersFollowTheBone) {
    const auto& body =
        static_cast<const eng::RegionAttachment&>(*skeleton->findSlot("body")->getAttachment());
    // Four x, y pairs in the order bottom left, bottom right, top left, top right, as seen in the
    // region's own space.
    float corners[8];
    body.computeWorldVertices(*skeleton->findBone("body"), corners);
    // 20 x 40 centred on the body bone, whose x axis points up: width runs along y.
    const float expected[8] = {120, 40, 120, 60, 80, 40, 80, 60};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(corners[i], expected[i], kTolerance) << "value " << i;
    }
}

// Parent: rotated 90 and scaled 2 (mirrored when its x scale is negative). What each mode keeps.
struct InheritCase {
    const char* mode;
    float parentScaleX;
    float worldRotation;
    float worldScale;
};

class InheritanceTest : public ::testing::TestWithParam<InheritCase> {};

TEST_P(InheritanceTest, ChildKeepsWhatItsModeSays) {
    // The child sits 10 along its parent's x axis with a rotation of 10 of its own. As that axis
    // points up, its world y is 10 times the parent's x scale, negative when mirrored.
    const std::string json =
        std::string(R"({"bones": [{"name": "root"},
        {"name": "parent", "parent": "root", "rotation": 90, "scaleY": 2, "scaleX": )") +
        std::to_string(GetParam().parentScaleX) +
        R"(}, {"name": "child", "parent": "parent", "x": 10, "rotation": 10, "transform": ")" +
        GetParam().mode + R"("}]})";
    const auto data = eng::SkeletonJson::read(json, "inherit.json", 1.0f, {});
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    skeleton.updateWorldTransform();
    const eng::Bone& child = *skeleton.findBone("child");
    EXPECT_NEAR(child.getWorldX(), 0.0f, kTolerance) << "position always follows the parent";
    EXPECT_NEAR(child.getWorldY(), 10.0f * GetParam().parentScaleX, kTolerance);
    EXPECT_NEAR(turnBetween(child.getWorldRotationX(), GetParam().worldRotation), 0.0f, kTolerance);
    EXPECT_NEAR(child.getWorldScaleX(), GetParam().worldScale, kTolerance);
    // The same value serves for both axes, because the parent's two scales have equal size.
    EXPECT_NEAR(child.getWorldScaleY(), GetParam().worldScale, kTolerance);
}

// For "normal" under a mirrored parent, the child's 10 degrees become 170 once x is flipped, and
// the parent's 90 makes 260, which is -100. Without scale or reflection only the direction of the
// parent's x axis counts, -90, and -90 + 10 = -80.
INSTANTIATE_TEST_SUITE_P(
    Modes, InheritanceTest,
    ::testing::Values(InheritCase{"normal", 2, 100, 2}, InheritCase{"onlyTranslation", 2, 10, 1},
                      InheritCase{"noRotationOrReflection", 2, 10, 2}, InheritCase{"noScale", 2, 100, 1},
                      InheritCase{"noScaleOrReflection", 2, 100, 1}, InheritCase{"normal", -2, -100, 2},
                      InheritCase{"noRotationOrReflection", -2, 10, 2}, InheritCase{"noScale", -2, -100, 1},
                      InheritCase{"noScaleOrReflection", -2, -80, 1}),
    [](const ::testing::TestParamInfo<InheritCase>& info) {
        // Modes occur with both parents, and test names must be unique, so mirrored cases get a
        // suffix.
        return std::string(info.param.mode) + (info.param.parentScaleX < 0 ? "_mirroredParent" : "");
    });

} // namespace
