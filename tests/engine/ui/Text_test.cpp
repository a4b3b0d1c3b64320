/*
 * Checks how a Text sizes itself, places its glyphs and copes with a font it can't load. Sizes are
 * compared with each other and not with fixed numbers, and placement is judged by which columns of
 * the rendered picture hold ink, so the tests don't depend on exact glyph shapes.
 */
#include "engine/ui/Text.hpp"

#include "support/LogCapture.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::ui::Text;

class TextTest : public test::UiDrawingTest {
protected:
    // Leftmost and rightmost columns with any ink, or (-1, -1).
    static std::pair<int, int> inkColumns(const eng::Image* shot) {
        // Columns are scanned left to right, so first is set once, at the first ink, while last
        // moves on with each later inked column.
        int first = -1, last = -1;
        for (int x = 0; x < shot->getWidth(); ++x) {
            for (int y = 0; y < shot->getHeight(); ++y) {
                if (at(shot, x, y).a > 0) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        return {first, last};
    }
};

TEST_F(TextTest, SizeFollowsTheTextUnlessAnAreaIsSet) {
    Text* text = Text::create("Hi", Text::kDefaultFontFile, 24);
    ASSERT_TRUE(text->hasFont());
    // Kept as a copy, since the next setString changes the size it is compared with.
    const eng::Size shortSize = text->getContentSize();
    EXPECT_GT(shortSize.width, 0.0f);
    text->setString("Hi there");
    EXPECT_GT(text->getContentSize().width, shortSize.width);
    text->setString("");
    EXPECT_EQ(text->getContentSize().width, 0.0f);

    // From here the area decides the size, however long the string is.
    text->setTextAreaSize(eng::Size(200, 50));
    text->setString("A much longer line than before");
    EXPECT_EQ(text->getContentSize(), eng::Size(200, 50));
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideItsArea) {
    const struct {
        eng::TextHAlignment alignment;
        bool inkLeftOfMiddle, inkRightOfMiddle;
    } cases[] = {{eng::TextHAlignment::LEFT, true, false}, {eng::TextHAlignment::RIGHT, false, true}};
    for (const auto& c : cases) {
        Text* text = Text::create("ab", Text::kDefaultFontFile, 20);
        text->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
        text->setTextAreaSize(eng::Size(120, 30));
        text->setTextHorizontalAlignment(c.alignment);
        text->setTextVerticalAlignment(eng::TextVAlignment::CENTER);
        const auto [first, last] = inkColumns(render(text, 120, 30));
        // Without ink first would be -1, which would pass as ink left of the middle.
        ASSERT_GE(first, 0);
        // The area is 120 wide with its middle at 60: left-aligned text must start before column
        // 60 and end by 59, right-aligned text the reverse.
        EXPECT_EQ(first < 60, c.inkLeftOfMiddle);
        EXPECT_EQ(last >= 60, c.inkRightOfMiddle);
    }
}

TEST_F(TextTest, UnreadableFontIsLoggedAndDrawsNothing) {
    test::LogCapture logs;
    Text* text = Text::create("Hi", "Fonts/missing.ttf", 24);
    // A missing font still yields a usable Text, which can be rendered below without a check for
    // null.
    EXPECT_FALSE(text->hasFont());
    EXPECT_TRUE(logs.contains({"Fonts/missing.ttf"}));
    EXPECT_EQ(inkColumns(render(text, 64, 32)).first, -1);
}

} // namespace
