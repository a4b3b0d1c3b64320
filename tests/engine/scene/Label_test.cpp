/*
 * Renders labels offscreen and judges them by the bounds of their inked pixels, since exact glyph
 * shapes depend on the font. A label is given a zero anchor, rendered, and reduced to an Ink box
 * that is compared with its content size or alignment. The other checks cover line counts and what
 * happens with unusable fonts or broken text.
 */
#include "engine/scene/Label.hpp"

#include "engine/render/FontAtlas.hpp"
#include "scene/DrawingFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

const std::string kFont = BRAMBLO_TEST_FONT;

// Bounds of the pixels with any coverage, in picture points from the lower-left corner.
struct Ink {
    // The minimums start above any picture size used here and the maximums below zero, so the
    // first inked pixel replaces all four. The bounds are inclusive, and an untouched maxX of -1
    // marks an empty picture.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
};

class LabelTest : public test::DrawingFixture {
protected:
    void TearDown() override {
        // Font atlases are not among the caches the base fixture empties, so they are dropped
        // here.
        eng::FontAtlasCache::getInstance()->removeAll();
        DrawingFixture::TearDown();
    }
    static Ink inkOf(const eng::Image* picture) {
        Ink ink;
        for (int y = 0; y < picture->getHeight(); ++y) {
            for (int x = 0; x < picture->getWidth(); ++x) {
                if (at(picture, x, y).a > 0) {
                    ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                    ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                }
            }
        }
        return ink;
    }
    static eng::Label* placed(eng::Label* label) {
        // With a zero anchor the label's box starts at the picture's lower-left corner, so ink
        // coordinates compare directly with its content size.
        label->setAnchorPoint({0, 0});
        return label;
    }
};

TEST_F(LabelTest, TextDrawsInsideItsContentBoxInItsColour) {
    eng::Label* label = placed(eng::Label::createWithTTF("Bramblo", kFont, 32));
    ASSERT_TRUE(label->hasFont());
    label->setTextColor({255, 0, 0, 255});
    const eng::Size size = label->getContentSize();
    EXPECT_GT(size.width, 60);
    EXPECT_FLOAT_EQ(size.height, std::ceil(label->getLineHeight()));
    const eng::Image* picture = render(label, 256, 64);
    const Ink ink = inkOf(picture);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.minX, 0);
    EXPECT_LT(ink.maxX, size.width);
    EXPECT_LT(ink.maxY, size.height);
    for (int y = ink.minY; y <= ink.maxY; ++y) {
        for (int x = ink.minX; x <= ink.maxX; ++x) {
            const eng::Color4B c = at(picture, x, y);
            // In premultiplied pure red, r equals a even on the partly covered edges of glyphs, so
            // this holds for every pixel in the box.
            ASSERT_TRUE(c.g == 0 && c.b == 0 && c.r == c.a) << x << "," << y;
        }
    }
}

TEST_F(LabelTest, AlignmentPlacesTheTextInsideItsDimensions) {
    const struct {
        eng::TextHAlignment h;
        eng::TextVAlignment v;
        const char* name;
    } cases[] = {{eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP, "left top"},
                 {eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER, "centre"},
                 {eng::TextHAlignment::RIGHT, eng::TextVAlignment::BOTTOM, "right bottom"}};
    for (const auto& c : cases) {
        eng::Label* label = placed(eng::Label::createWithTTF("mom", kFont, 24, {200, 100}, c.h, c.v));
        EXPECT_EQ(label->getContentSize(), eng::Size(200, 100)) << c.name;
        const Ink ink = inkOf(render(label, 200, 100));
        ASSERT_FALSE(ink.empty()) << c.name;
        const float midX = (ink.minX + ink.maxX) / 2.0f, midY = (ink.minY + ink.maxY) / 2.0f;
        switch (c.h) {
        case eng::TextHAlignment::LEFT:
            // The slack leaves room for the blank space a glyph may carry at its side.
            EXPECT_LE(ink.minX, 4) << c.name;
            break;
        case eng::TextHAlignment::CENTER:
            EXPECT_NEAR(midX, 100, 3) << c.name;
            break;
        case eng::TextHAlignment::RIGHT:
            // The last column is 199, so at most five blank columns may remain on the right.
            EXPECT_GE(ink.maxX, 194) << c.name;
            break;
        }
        switch (c.v) {
        case eng::TextVAlignment::TOP:
            // Picture y counts up from the bottom, so text at the top has large values.
            EXPECT_GT(ink.maxY, 75) << c.name;
            break;
        case eng::TextVAlignment::CENTER:
            // The tolerance is wider than across, because "mom" has no ascenders or descenders and
            // its ink need not sit at the middle of its line.
            EXPECT_NEAR(midY, 50, 8) << c.name;
            break;
        case eng::TextVAlignment::BOTTOM:
            EXPECT_LT(ink.minY, 25) << c.name;
            break;
        }
    }
}

TEST_F(LabelTest, LinesBreakAtNewlinesAndBetweenWordsThatPassTheWidth) {
    eng::Label* label = eng::Label::createWithTTF("one two three four five six", kFont, 20, {110, 0});
    EXPECT_GT(label->getLineCount(), 2u);
    // The wrap width given at creation stays the content width, whatever the longest line
    // measures.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 110);
    const Ink ink = inkOf(render(placed(label), 128, 256));
    EXPECT_LT(ink.maxX, 110);
    // The empty line between the two newlines counts too: a, b, blank, c.
    EXPECT_EQ(eng::Label::createWithTTF("a\nb\n\nc", kFont, 20)->getLineCount(), 4u);
    // A new string is laid out afresh, so the old line breaks do not linger.
    label->setString("short");
    EXPECT_EQ(label->getLineCount(), 1u);
}

TEST_F(LabelTest, ABrokenOrMissingFontIsLoggedAndDrawsNothing) {
    for (const std::string font : {"garbage.ttf", "empty.ttf", "missing.ttf"}) {
        test::LogCapture log;
        eng::Label* label = eng::Label::createWithTTF("text", font, 20);
        // An unusable font still gives a label, just one without a font, so callers test hasFont()
        // and not the pointer.
        ASSERT_NE(label, nullptr) << font;
        EXPECT_FALSE(label->hasFont()) << font;
        EXPECT_TRUE(log.contains({font})) << font;
        EXPECT_TRUE(inkOf(render(placed(label), 32, 32)).empty()) << font;
    }
}

TEST_F(LabelTest, MalformedUtf8AndMissingGlyphsAreSkippedSafely) {
    // 0xff can never occur in UTF-8, 0xc3 lacks its continuation byte, and the closing 0xe2 0x98
    // is a three-byte sequence cut short. The explicit length 4 takes exactly the first four
    // bytes.
    eng::Label* label = eng::Label::createWithTTF(std::string("ok\xff\xc3", 4) + "\xe2\x98", kFont, 20);
    EXPECT_FALSE(inkOf(render(placed(label), 64, 32)).empty());
}

} // namespace
