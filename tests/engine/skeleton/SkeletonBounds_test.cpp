/*
 * Checks the hit outlines SkeletonBounds derives from a posed skeleton: polygon vertices, the box
 * around them all, and point and segment queries on both. Setup poses the skeleton, computes world
 * transforms and then updates the bounds, and that order matters because the outlines are taken
 * from the bones' world positions. Queries come in two forms: one tests a given polygon, the other
 * searches the outlines and returns the attachment that was hit, or null.
 */
#include "engine/skeleton/SkeletonBounds.hpp"

#include "engine/skeleton/BoundingBoxAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "skeleton/SkeletonFixtures.hpp"

#include <gtest/gtest.h>

namespace {

// The bounds fixture: "lidHit", a 20 x 20 square on a bone at (100, 100) turned 45 degrees (a
// diamond reaching 14.142 from its centre), and "bridge", a weighted triangle (100, 100),
// (-25, 10), (-50, 0) over three bones.
class SkeletonBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = test::loadSkeleton("bounds.json");
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<eng::Skeleton>(data);
        skeleton->updateWorldTransform();
        // The tests that read the overall box rely on true here. The last test passes false and
        // queries just a polygon.
        bounds.update(*skeleton, true);
        lid = bounds.getPolygon(skeleton->getAttachment("lidHit", "lidHit"));
        bridge = bounds.getPolygon(skeleton->getAttachment("bridge", "bridge"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use lid and
        // bridge without checking them again.
        ASSERT_NE(lid, nullptr);
        ASSERT_NE(bridge, nullptr);
    }

    std::shared_ptr<eng::SkeletonData> data;
    std::unique_ptr<eng::Skeleton> skeleton;
    eng::SkeletonBounds bounds;
    const eng::Polygon* lid = nullptr;
    const eng::Polygon* bridge = nullptr;
};

TEST_F(SkeletonBoundsTest, PolygonsFollowTheirBonesAndWeights) {
    // Values are x, y pairs. The square's corners lie 10 * sqrt(2) = 14.142 from its centre at
    // (100, 100), so turned by 45 degrees they sit straight below, right, above and left of it.
    const float expectedLid[] = {100, 85.858f, 114.142f, 100, 100, 114.142f, 85.858f, 100};
    ASSERT_EQ(lid->getVertexCount(), 4);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(lid->vertices[i], expectedLid[i], 1e-3f) << "value " << i;
    }
    const float expectedBridge[] = {100, 100, -25, 10, -50, 0};
    ASSERT_EQ(bridge->getVertexCount(), 3);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(bridge->vertices[i], expectedBridge[i], 1e-3f) << "value " << i;
    }
    EXPECT_EQ(bounds.getBoundingBoxes().size(), 2u) << "a slot showing nothing has no outline";
    EXPECT_EQ(bounds.getPolygon(data->defaultSkin->getAttachment(2, "hiddenBox")), nullptr);
    // The overall box joins both outlines: bridge supplies the left edge -50 and the bottom 0,
    // lidHit the right and top edges at 114.142.
    EXPECT_NEAR(bounds.getMinX(), -50.0f, 1e-3f);
    EXPECT_NEAR(bounds.getMaxX(), 114.142f, 1e-3f);
    EXPECT_NEAR(bounds.getMinY(), 0.0f, 1e-3f);
    EXPECT_NEAR(bounds.getMaxY(), 114.142f, 1e-3f);
}

struct PointCase {
    float x, y;
    bool inLid, inBridge;
};

// A point is in the diamond when its x and y distances from the centre add up to less than 14.142.
// So (100, 113) is in, while (112, 112) is out although the diamond's own box holds it. The bridge
// is a thin sliver: at x = -40 it spans y from 4 to about 6.67, which takes 5 but neither 1 nor 9.
// Its corner (100, 100) is expected not to count as inside.
TEST_F(SkeletonBoundsTest, ContainsPointUsesTheOutlineNotItsBox) {
    const PointCase cases[] = {
        {100, 100, true, false},   {100, 113, true, false},    {112, 112, false, false},
        {86.5f, 100, true, false}, {85, 100, false, false},    {0, 30, false, true},
        {0, 5, false, false},      {-40, 5, false, true},      {-40, 1, false, false},
        {-40, 9, false, false},    {1000, 1000, false, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(bounds.containsPoint(lid, c.x, c.y), c.inLid) << c.x << ", " << c.y;
        EXPECT_EQ(bounds.containsPoint(bridge, c.x, c.y), c.inBridge) << c.x << ", " << c.y;
    }
    EXPECT_EQ(bounds.containsPoint(100, 100), skeleton->getAttachment("lidHit", "lidHit"));
    EXPECT_EQ(bounds.containsPoint(500, 500), nullptr);
    EXPECT_FALSE(eng::SkeletonBounds::containsPoint(nullptr, 100, 100)) << "a missing outline is never hit";
}

struct SegmentCase {
    const char* what;
    float x1, y1, x2, y2;
    bool meets;
};

// The test is against edges, not area, so a segment wholly inside the diamond does not meet it.
// Segments parallel to an edge need care: the one from (120, 105.858) lies on the lower-right
// edge's line, y = x - 14.142, but past its end at x = 114.142, while the one from (95, 80.858)
// overlaps that edge from x = 100 to 105.
TEST_F(SkeletonBoundsTest, IntersectsSegmentWhenItCrossesOrTouchesAnEdge) {
    const SegmentCase cases[] = {
        {"crosses the diamond", 80, 100, 120, 100, true},
        {"ends inside, crossing one edge", 80, 100, 100, 100, true},
        {"wholly inside", 98, 100, 102, 100, false},
        {"passes beside", 80, 80, 90, 85, false},
        {"touches a corner", 114.142f, 90, 114.142f, 110, true},
        {"on an edge's line beyond its end", 120, 105.858f, 130, 115.858f, false},
        {"along an edge, overlapping it", 95, 80.858f, 105, 90.858f, true},
        {"starts on an edge and leaves", 107.071f, 92.929f, 120, 80, true},
    };
    for (const SegmentCase& c : cases) {
        EXPECT_EQ(bounds.intersectsSegment(lid, c.x1, c.y1, c.x2, c.y2), c.meets) << c.what;
    }
    EXPECT_FALSE(eng::SkeletonBounds::intersectsSegment(nullptr, 0, 0, 1000, 1000));
    // At y = 5 the segment enters the bridge near x = -42.5 and leaves at -37.5, far from the
    // diamond.
    EXPECT_EQ(bounds.intersectsSegment(-60, 5, 0, 5), skeleton->getAttachment("bridge", "bridge"));
    EXPECT_TRUE(bounds.aabbIntersectsSegment(-100, 50, 200, 50));
    EXPECT_FALSE(bounds.aabbIntersectsSegment(-100, 150, 200, 150));
    // The box is a coarse test: (0, 50) is inside it but outside both outlines.
    EXPECT_TRUE(bounds.aabbContainsPoint(0, 50));
}

// In the setup pose (120, 100) misses the diamond and (90, 100) hits it. After open is applied at
// time 0 both answers flip, which requires the world transforms and then the bounds to be updated
// again.
TEST_F(SkeletonBoundsTest, UpdateTakesTheCurrentPose) {
    skeleton->setToSetupPose();
    data->findAnimation("open")->apply(*skeleton, 0.0f);
    skeleton->updateWorldTransform();
    bounds.update(*skeleton, false);
    // The polygon is looked up afresh after the update instead of reusing lid from SetUp.
    const eng::Polygon* moved = bounds.getPolygon(skeleton->getAttachment("lidHit", "lidHit"));
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(bounds.containsPoint(moved, 120, 100));
    EXPECT_FALSE(bounds.containsPoint(moved, 90, 100));
}

} // namespace
