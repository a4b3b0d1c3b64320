/*
 * Drives a three-page PageView with page requests, scripted touches and stepped frames, then
 * checks where its inner container comes to rest and which turns it reports. The fixture's
 * listener appends the current page index to turnedTo at each event, so a test reads both how many
 * turns came and where they led. Scrolling is spread over frames: a test starts a motion, steps
 * the driver until it stops and then reads the final position. Page n rests at an inner x of -200
 * n.
 */
#include "engine/ui/PageView.hpp"

#include "ui/UiTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;
using eng::ui::PageView;

// tree_layout.json: "PageView" is 200 x 150 with three pages.
class PageViewTest : public test::LayoutSceneTest {
protected:
    void SetUp() override {
        LayoutSceneTest::SetUp();
        load("tree_layout.json");
        pages = widget<PageView>("PageView");
        // The index is read inside the callback, so the expected values also require the view to
        // have updated its index before it sends the event.
        pages->addEventListener([this](eng::Ref* sender, PageView::EventType type) {
            EXPECT_EQ(sender, pages);
            EXPECT_EQ(type, PageView::EventType::TURNING);
            turnedTo.push_back(pages->getCurrentPageIndex());
        });
    }

    // A failed assertion here leaves just this helper; the calling test runs on and reads the view
    // as it stands.
    void settle() {
        ASSERT_TRUE(driver.runUntil([this] { return !pages->isScrolling(); }, 120));
    }

    PageView* pages = nullptr;
    std::vector<int> turnedTo;
};

TEST_F(PageViewTest, PagesFillTheViewSideBySide) {
    ASSERT_EQ(pages->getPages().size(), 3u);
    EXPECT_EQ(pages->getInnerContainerSize(), eng::Size(600, 150));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->getPage(i)->getBoundingBox(), eng::Rect(200.0f * static_cast<float>(i), 0, 200, 150))
            << i;
    }
    EXPECT_EQ(pages->getPage(3), nullptr);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, ScrollToPageGlidesThereAndTurnsOnce) {
    const struct {
        const char* name;
        std::vector<int> requests; // one per frame
        int page;
    } cases[] = {
        {"one request", {2}, 2},
        {"changed on the way", {2, 1}, 1},
        {"past the last page", {7}, 2},
        {"before the first page", {-3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Page 1 is next to both ends, so the requests clamped to 0 and 2 still have a page to
        // travel. The record is cleared after this jump to keep whatever it reports out of the
        // count.
        pages->setCurrentPageIndex(1);
        turnedTo.clear();
        for (int page : c.requests) {
            pages->scrollToPage(page);
            driver.step();
        }
        // Checked before settling: the index names the target page while the container is still on
        // its way.
        EXPECT_EQ(pages->getCurrentPageIndex(), c.page);
        settle();
        EXPECT_EQ(pages->getInnerContainerPosition().x, -200.0f * static_cast<float>(c.page));
        // Extra frames after the stop give a second, late turn the chance to show up.
        driver.step(30);
        EXPECT_EQ(turnedTo, std::vector<int>{c.page});
    }
}

TEST_F(PageViewTest, ScrollTakesItsSetTime) {
    pages->scrollToPage(1);
    // Adding a half rounds to the nearest frame, so a product of 17.99 gives 18 and not 17.
    const int frames = static_cast<int>(PageView::kPageTurnSeconds * 60.0f + 0.5f);
    driver.step(frames - 1);
    EXPECT_TRUE(pages->isScrolling());
    EXPECT_LT(pages->getInnerContainerPosition().x, 0.0f);
    EXPECT_GT(pages->getInnerContainerPosition().x, -200.0f);
    driver.step();
    EXPECT_FALSE(pages->isScrolling());
    EXPECT_EQ(turnedTo, std::vector<int>{1});
}

TEST_F(PageViewTest, DragTurnsToTheNeighbourOnlyPastAQuarterPage) {
    const struct {
        float drag;
        int page;
    } cases[] = {{-30, 0}, {-60, 1}, {60, 0}};
    // The cases build on each other. A quarter page is 50: -30 falls back to page 0 and still
    // reports a turn, -60 goes on to page 1, and 60 returns from there to page 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        turnedTo.clear();
        const Vec2 start = pages->convertToWorldSpace(Vec2(100, 75));
        driver.touchDown(start);
        driver.touchMove(start + Vec2(c.drag / 2, 0));
        driver.touchMove(start + Vec2(c.drag, 0));
        driver.touchUp(start + Vec2(c.drag, 0));
        driver.step();
        settle();
        EXPECT_EQ(pages->getCurrentPageIndex(), c.page);
        EXPECT_EQ(turnedTo, std::vector<int>{c.page});
    }
}

TEST_F(PageViewTest, CloneShowsTheSamePage) {
    pages->setCurrentPageIndex(2);
    eng::RefPtr<eng::ui::Widget> copy = pages->clone();
    auto* copied = dynamic_cast<PageView*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->getPages().size(), 3u);
    EXPECT_EQ(copied->getCurrentPageIndex(), 2);
    EXPECT_EQ(copied->getInnerContainerPosition().x, -400.0f);
    EXPECT_NE(test::seek(copied->getPage(1), "Straw_2"), nullptr);
}

TEST_F(PageViewTest, TouchDisabledPagesIgnoreTheFinger) {
    pages->setTouchEnabled(false);
    const Vec2 start = pages->convertToWorldSpace(Vec2(100, 75));
    driver.touchDown(start);
    // 100 points is twice the quarter page that would turn an enabled view.
    driver.touchMove(start - Vec2(100, 0));
    driver.touchUp(start - Vec2(100, 0));
    driver.step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(pages->getInnerContainerPosition().x, 0.0f);
    EXPECT_TRUE(turnedTo.empty());
}

} // namespace
