#include "engine/ui/ScrollView.hpp"

#include "engine/ui/ListView.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::ui::ListView;

class ScrollViewTest : public test::UiDrawingTest {};

// Columns of the bottom edge the scroll bar covers, as [first, last]; (-1, -1) without a bar.
std::pair<int, int> barColumns(const eng::Image* shot, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < shot->getWidth(); ++x) {
        if (test::pixelAt(shot, x, y).a > 0) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

TEST_F(ScrollViewTest, ScrollBarShowsWhereTheViewIsOnlyWhenSwitchedOn) {
    // Content twice the view's width: a bar half the view long.
    ListView* list = ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    list->setContentSize(eng::Size(100, 20));
    for (int i = 0; i < 4; ++i) {
        auto* item = eng::ui::Widget::create();
        item->setContentSize(eng::Size(50, 20));
        list->pushBackCustomItem(item);
    }
    EXPECT_EQ(barColumns(render(list, 100, 20), 3), std::make_pair(0, 49));
    list->jumpToRight();
    EXPECT_EQ(barColumns(render(list, 100, 20), 3), std::make_pair(50, 99));
    list->setScrollBarEnabled(false);
    EXPECT_EQ(barColumns(render(list, 100, 20), 3), std::make_pair(-1, -1));
}

} // namespace
