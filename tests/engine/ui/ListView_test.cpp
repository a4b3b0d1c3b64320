#include "engine/ui/ListView.hpp"

#include "ui/UiTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using eng::Vec2;
using eng::ui::ListView;

// The decorating window's scroll percentage of a list (0 at the left end, 100 at the right end).
float windowPercent(const ListView* list, float shift) {
    const float w = list->getContentSize().width - list->getInnerContainerSize().width;
    if (w == 0.0f) {
        return 100.0f;
    }
    return 100.0f - ((list->getInnerContainerPosition().x + shift - w) / -w) * 100.0f;
}

// tree_layout.json: "ListView_Fruit" is 300 x 100 and holds five 80 x 60 entries 10 points apart
// (440 points in all); "ListView_Rows" is a 200 x 300 vertical list of one 150-point row.
class ListViewTest : public test::LayoutSceneTest {
protected:
    void SetUp() override {
        LayoutSceneTest::SetUp();
        load("tree_layout.json");
        fruit = widget<ListView>("ListView_Fruit");
        rows = widget<ListView>("ListView_Rows");
    }

    ListView* fruit = nullptr;
    ListView* rows = nullptr;
};

TEST_F(ListViewTest, LinesItemsUpWithTheMarginAndCentresThemAcross) {
    EXPECT_EQ(fruit->getInnerContainerSize(), eng::Size(440, 100));
    for (std::size_t i = 0; i < 5; ++i) {
        const eng::Rect box = fruit->getItem(i)->getBoundingBox();
        EXPECT_EQ(box.origin, Vec2(90.0f * static_cast<float>(i), 20.0f)) << i;
    }
    // Too short to scroll: the inner container is the view's size, the row at the top left.
    EXPECT_EQ(rows->getInnerContainerSize(), eng::Size(200, 300));
    EXPECT_EQ(rows->getItem(0)->getBoundingBox().origin, Vec2(0, 150));
}

TEST_F(ListViewTest, JumpToPercentHorizontalMatchesTheWindowsScrollPercentage) {
    const struct {
        float asked;
        float shown;
    } cases[] = {{0, 0}, {25, 25}, {37.5f, 37.5f}, {100, 100}, {-20, 0}, {130, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        fruit->jumpToPercentHorizontal(c.asked);
        EXPECT_FLOAT_EQ(fruit->getInnerContainerPosition().x, -140.0f * c.shown / 100.0f);
        EXPECT_NEAR(windowPercent(fruit, 0.0f), c.shown, 1e-4f);
    }
    fruit->jumpToLeft();
    EXPECT_EQ(fruit->getInnerContainerPosition().x, 0.0f);
    fruit->jumpToRight();
    EXPECT_EQ(fruit->getInnerContainerPosition().x, -140.0f);
}

TEST_F(ListViewTest, ScrollingByTheWindowsArrowStepsReachesTheEnd) {
    // Holding the right arrow: each frame jumps to the percentage shifted by -400 points/s.
    fruit->jumpToLeft();
    int frames = 0;
    for (float p = windowPercent(fruit, -400.0f / 60.0f); p <= 100.0f;
         p = windowPercent(fruit, -400.0f / 60.0f)) {
        fruit->jumpToPercentHorizontal(p);
        ASSERT_LT(++frames, 100);
    }
    EXPECT_NEAR(fruit->getInnerContainerPosition().x, -140.0f, 400.0f / 60.0f);
    EXPECT_EQ(frames, 21); // 140 points at 400/60 points a frame
}

TEST_F(ListViewTest, ListThatFitsReadsOneHundredPercentAndStaysPut) {
    fruit->setContentSize(eng::Size(500, 100));
    EXPECT_EQ(fruit->getInnerContainerSize().width, 500.0f);
    for (float asked : {0.0f, 50.0f, 100.0f}) {
        fruit->jumpToPercentHorizontal(asked);
        EXPECT_EQ(fruit->getInnerContainerPosition().x, 0.0f);
        EXPECT_EQ(windowPercent(fruit, 0.0f), 100.0f);
    }
}

TEST_F(ListViewTest, VerticalPercentZeroShowsTheTop) {
    for (int i = 0; i < 2; ++i) {
        rows->pushBackCustomItem(rows->getItem(0)->clone());
    }
    ASSERT_EQ(rows->getInnerContainerSize().height, 450.0f);
    // Adding rows keeps the top in view.
    EXPECT_EQ(rows->getInnerContainerPosition().y, -150.0f);
    const struct {
        float percent;
        float y;
    } cases[] = {{0, -150}, {50, -75}, {100, 0}};
    for (const auto& c : cases) {
        rows->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(rows->getInnerContainerPosition().y, c.y) << c.percent;
    }
    rows->jumpToTop();
    EXPECT_EQ(rows->getInnerContainerPosition().y, -150.0f);
    rows->jumpToBottom();
    EXPECT_EQ(rows->getInnerContainerPosition().y, 0.0f);
}

TEST_F(ListViewTest, ItemsComeAndGoThroughTheListsOwnFunctions) {
    fruit->setItemModel(fruit->getItem(0));
    fruit->pushBackDefaultItem();
    ASSERT_EQ(fruit->getItems().size(), 6u);
    EXPECT_EQ(fruit->getItem(5)->getTag(), 801);
    EXPECT_EQ(fruit->getItem(5)->getBoundingBox().getMinX(), 450.0f);
    EXPECT_EQ(fruit->getIndex(fruit->getItem(5)), 5);
    fruit->removeItem(0);
    fruit->removeLastItem();
    fruit->removeItem(99);
    ASSERT_EQ(fruit->getItems().size(), 4u);
    EXPECT_EQ(fruit->getItem(0)->getName(), "Entry_2");
    EXPECT_EQ(fruit->getItem(0)->getBoundingBox().getMinX(), 0.0f);
    fruit->removeAllItems();
    EXPECT_TRUE(fruit->getItems().empty());
    EXPECT_EQ(fruit->getItem(0), nullptr);
    EXPECT_EQ(fruit->getInnerContainerSize().width, 300.0f);
    EXPECT_NE(fruit->getInnerContainer(), nullptr);
}

TEST_F(ListViewTest, DraggingAnItemScrollsATouchEnabledListAndCancelsThePress) {
    const struct {
        bool listTouchEnabled;
        float innerX;
        const char* entryEnd;
    } cases[] = {
        // The first 10 points decide that the finger scrolls; from then on the content follows it.
        {true, -25.0f, "Entry_2:CANCELED"},
        {false, 0.0f, "Entry_2:ENDED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listTouchEnabled);
        fruit->jumpToLeft();
        fruit->setTouchEnabled(c.listTouchEnabled);
        test::TouchLog touches;
        eng::ui::Widget* entry = fruit->getItem(1);
        touches.watch(entry);
        const Vec2 start = entry->convertToWorldSpaceAR(Vec2::ZERO);
        driver.touchDown(start);
        for (int step = 1; step <= 6; ++step) {
            driver.touchMove(start - Vec2(5.0f * static_cast<float>(step), 0));
        }
        // Still over the entry (half of it is 40 points wide) when the finger lifts.
        driver.touchUp(start - Vec2(30, 0));
        driver.step();
        EXPECT_FLOAT_EQ(fruit->getInnerContainerPosition().x, c.innerX);
        EXPECT_EQ(touches.lines.back(), c.entryEnd);
    }
}

} // namespace
