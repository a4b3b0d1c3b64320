/*
 * Renders short strings from a digit sheet and identifies each drawn character by the colour at
 * the middle of its cell. Characters without a cell must be logged and keep their width as a
 * blank.
 */
#include "engine/ui/TextAtlas.hpp"

#include "support/LogCapture.hpp"
#include "ui/UiDrawingTest.hpp"

#include <gtest/gtest.h>

namespace {

using eng::Color4B;
using eng::ui::TextAtlas;

// digits.png: ten 4 x 6 cells, five to a row, cell i coloured (25 i, 200, 255 - 25 i).
Color4B cellColor(int i) {
    // Each cell gets its own colour, so one pixel tells which digit was drawn: cell 3 is (75, 200,
    // 180). Cell 9 reaches 225, still within a byte.
    return {std::uint8_t(25 * i), 200, std::uint8_t(255 - 25 * i), 255};
}

class TextAtlasTest : public test::UiDrawingTest {};

TEST_F(TextAtlasTest, DrawsEachCharacterFromItsCell) {
    TextAtlas* text = TextAtlas::create("0375", "digits.png", 4, 6, '0');
    text->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(text->getContentSize(), eng::Size(16, 6));
    eng::Image* shot = render(text, 20, 8);
    const int digits[] = {0, 3, 7, 5};
    for (int i = 0; i < 4; ++i) {
        // 4 * i + 2 lies inside the i-th 4-pixel cell: for i = 2 it is column 10, where the 7
        // stands.
        EXPECT_EQ(at(shot, 4 * i + 2, 3), cellColor(digits[i])) << i;
    }
    // Four characters fill columns 0 to 15, so 17 lies past the text.
    EXPECT_EQ(at(shot, 17, 3), kNothing);

    text->setString("42");
    EXPECT_EQ(text->getContentSize(), eng::Size(8, 6));
    EXPECT_EQ(at(render(text, 20, 8), 6, 3), cellColor(2));
}

TEST_F(TextAtlasTest, CharactersOffTheSheetAreLeftBlank) {
    test::LogCapture logs;
    // ':' follows '9' and would be the eleventh cell; '/' comes before '0'.
    TextAtlas* text = TextAtlas::create("1:/2", "digits.png", 4, 6, '0');
    text->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_TRUE(logs.contains({"':'", "digits.png"}));
    EXPECT_TRUE(logs.contains({"'/'", "digits.png"}));
    // Still four cells wide: the blanks hold their places, which keeps the 2 at columns 12 to 15.
    EXPECT_EQ(text->getContentSize(), eng::Size(16, 6));
    eng::Image* shot = render(text, 16, 6);
    EXPECT_EQ(at(shot, 2, 3), cellColor(1));
    EXPECT_EQ(at(shot, 6, 3), kNothing);
    EXPECT_EQ(at(shot, 10, 3), kNothing);
    EXPECT_EQ(at(shot, 14, 3), cellColor(2));
}

} // namespace
