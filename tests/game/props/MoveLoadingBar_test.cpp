/*
 * Checks a bar that is given a target percentage and moves its fill there one point a frame, then
 * calls its end listener and drops a burst. The fixture puts a four-picture bar in the scene and
 * records how often and on which frame the listener ran. Each test sets targets, steps the driver
 * and reads the fill, the calls and the bursts.
 */
#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "props/MoveLoadingBar.hpp"
#include "support/Children.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

// The fridge gate's atlas holds the gate bar's frames.
constexpr const char* kAtlas = "UI/Gate/gate.plist";

class MoveLoadingBarTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas));
        bar = MoveLoadingBar::create("ui_gate_jindutiao_3.png", "ui_gate_jindutiao_1.png",
                                     "ui_gate_jindutiao_4.png", "ui_gate_jindutiao_2.png");
        ASSERT_NE(bar, nullptr);
        bar->setPosition(320, 480);
        scene->addChild(bar);
        bar->setEndListener([this] {
            ++ends;
            // The listener runs inside a step, before the driver's counter has moved on, so one is
            // added to name the frame in progress.
            endFrames.push_back(driver.frame() + 1);
        });
    }
    void TearDown() override {
        test::GameFixture::TearDown();
        eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kAtlas);
    }

    // Bursts are added to the bar's parent, here the scene, and not to the bar.
    int bursts() const { return test::childrenWithTag(scene, MoveLoadingBar::kBurstTag); }
    float fill() const { return bar->getLoadingBarMove()->getPercent(); }

    MoveLoadingBar* bar = nullptr;
    int ends = 0;
    std::vector<int> endFrames;
};

TEST_F(MoveLoadingBarTest, FillsAPointAFrameAndDropsOneBurstOnArrival) {
    const int start = driver.frame();
    bar->moveLoadingToPercent(25);
    driver.step(24);
    EXPECT_FLOAT_EQ(fill(), 24);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(bursts(), 0);
    driver.step();
    EXPECT_FLOAT_EQ(fill(), 25);
    EXPECT_EQ(endFrames, std::vector<int>{start + 25});
    ASSERT_EQ(bursts(), 1);
    // The reference keeps the first burst alive after the scene lets go of it, so its parent can
    // still be read below.
    eng::RefPtr<eng::Node> first(scene->getChildByTag(MoveLoadingBar::kBurstTag));
    // At the fill's new edge: a quarter of the fill, less 200, from the bar's anchor.
    const float width = bar->getLoadingBarMove()->getContentSize().width;
    EXPECT_FLOAT_EQ(first->getPosition().x, 320 + width * 0.25f - 200);
    driver.step(30);
    EXPECT_EQ(ends, 1);

    bar->moveLoadingToPercent(50);
    driver.step(25);
    EXPECT_EQ(ends, 2);
    // The second arrival leaves only its own burst; the first is out of the scene by then.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(bursts(), 1);

    // A target below the present fill is not approached point by point: the fill drops from 50 to
    // 10 in one frame and the arrival still counts.
    bar->moveLoadingToPercent(10);
    driver.step();
    EXPECT_FLOAT_EQ(fill(), 10);
    EXPECT_EQ(ends, 3);
}

TEST_F(MoveLoadingBarTest, ANewTargetWhileMovingReplacesTheOldOne) {
    bar->moveLoadingToPercent(80);
    driver.step(10);
    bar->moveLoadingToPercent(20);
    // The fill goes on from 10, so ten frames reach 20. The 80 frames after that would be ample to
    // reach the old target and report a second end.
    driver.step(10);
    EXPECT_FLOAT_EQ(fill(), 20);
    EXPECT_EQ(ends, 1);
    driver.step(80);
    EXPECT_EQ(ends, 1);
}

TEST_F(MoveLoadingBarTest, EmptyNamesLeaveTheirPicturesOut) {
    // Only the fill's picture is named, so it is the sole child and the other three getters return
    // null.
    MoveLoadingBar* plain = MoveLoadingBar::create("ui_gate_jindutiao_3.png", "", "", "");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getLoadingBarBg(), nullptr);
    EXPECT_EQ(plain->getLoadingBarTop(), nullptr);
    EXPECT_EQ(plain->getLoadingBarBack(), nullptr);
    EXPECT_EQ(plain->getChildren().size(), 1u);
    EXPECT_EQ(plain->getLoadingBarMove()->getPositionX(), 10);
    ASSERT_NE(bar->getLoadingBarBg(), nullptr);
    EXPECT_EQ(bar->getLoadingBarBg()->getPosition(), eng::Vec2(2, 4));
}

} // namespace
