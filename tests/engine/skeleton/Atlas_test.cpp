/*
 * Feeds atlas text straight to eng::Atlas::parse and checks what comes back: pages, regions found
 * by name, and the mapping from a region's upright corners to page coordinates. The same kitchen
 * page is written in two key layouts, so the second can be checked against the first instead of
 * against repeated numbers. Text that cannot be used must give a null atlas and a log entry
 * carrying the source name and the reason. The texts are inline, so a changed number in a layout
 * has to be matched in the expectations below it.
 */
#include "engine/skeleton/Atlas.hpp"

#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

// The layout 3.8 editors write: a leading blank line, page header, then regions.
const char* const kVersion3Atlas = R"(
kitchen.png
size: 1024,512
format: RGBA8888
filter: Linear,Nearest
repeat: none
pot/lid
  rotate: true
  xy: 4, 310
  size: 120, 64
  orig: 128, 70
  offset: 3, 2
  index: -1
spoon
  rotate: false
  xy: 200, 0
  size: 32, 16
  orig: 32, 16
  offset: 0, 0
  index: 3

second.png
size: 64, 64
format: RGBA8888
filter: Nearest,Nearest
repeat: none
dot
  xy: 8, 8
  size: 16, 16
)";

// The newer keys: bounds, offsets and pma, defaults omitted.
const char* const kVersion4Atlas = R"(kitchen.png
	size:1024,512
	filter:Linear,Linear
	pma:true
pot/lid
	bounds:4,310,120,64
	offsets:3,2,128,70
	rotate:90
spoon
	bounds:200,0,32,16
)";

// The second argument is put in front of the page's file name, so "Ani/" and "kitchen.png" give
// "Ani/kitchen.png". The third is the name used when reporting problems.
TEST(Atlas, ReadsPagesAndRegionsOfThe38Layout) {
    const auto atlas = eng::Atlas::parse(kVersion3Atlas, "Ani/", "kitchen.atlas");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    const eng::AtlasPage& page = atlas->getPages()[0];
    EXPECT_EQ(page.imagePath, "Ani/kitchen.png");
    EXPECT_EQ(page.width, 1024);
    EXPECT_EQ(page.height, 512);
    // The page declares "Linear,Nearest", and this mixed pair has to count as nearest.
    EXPECT_TRUE(page.nearestFilter);
    // This layout has no pma key, so the flag must come out false by default.
    EXPECT_FALSE(page.premultipliedAlpha);

    const eng::AtlasRegion* lid = atlas->findRegion("pot/lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_TRUE(lid->rotated);
    EXPECT_EQ(lid->pageIndex, 0u);
    // The width stays the upright 120 even though the region is rotated and covers only 64 pixels
    // across the page.
    EXPECT_EQ(lid->width, 120);
    EXPECT_EQ(lid->originalHeight, 70);
    EXPECT_EQ(lid->offsetX, 3);
    EXPECT_EQ(lid->offsetY, 2);
    const eng::AtlasRegion* spoon = atlas->findRegion("spoon");
    ASSERT_NE(spoon, nullptr);
    EXPECT_EQ(spoon->index, 3);
    const eng::AtlasRegion* dot = atlas->findRegion("dot");
    ASSERT_NE(dot, nullptr);
    // The blank line after spoon ends the first page, so second.png starts page 1 and dot belongs
    // to it.
    EXPECT_EQ(dot->pageIndex, 1u);
    EXPECT_EQ(dot->originalWidth, 16) << "orig defaults to size";
    EXPECT_EQ(atlas->findRegion("Spoon"), nullptr) << "names are case-sensitive";
}

// For pot/lid, xy 4, 310 and size 120, 64 with rotation cover u from 4 to 68 and v from 310 to
// 430. Moving right along the upright picture (s from 0 to 1) climbs the page from 430 to 310,
// while moving down it (t from 0 to 1) goes from 4 to 68. Spoon is upright, so s and t follow u
// and v directly.
TEST(Atlas, MapsUprightCornersIntoThePageForRotatedAndUprightRegions) {
    const auto atlas = eng::Atlas::parse(kVersion3Atlas, "", "kitchen.atlas");
    ASSERT_NE(atlas, nullptr);
    struct Corner {
        const char* region;
        // Position inside the upright region, from 0 to 1 on both axes, with t growing downwards.
        float s, t;
        // Expected page coordinates, as pixels divided by the page's 1024 x 512 size.
        float u, v;
    };
    // A rotated region's footprint is 64 wide and 120 tall; its upright top-left is the
    // footprint's bottom-left.
    const Corner corners[] = {
        {"spoon", 0, 0, 200.0f / 1024, 0.0f},          {"spoon", 1, 1, 232.0f / 1024, 16.0f / 512},
        {"pot/lid", 0, 0, 4.0f / 1024, 430.0f / 512},  {"pot/lid", 1, 0, 4.0f / 1024, 310.0f / 512},
        {"pot/lid", 1, 1, 68.0f / 1024, 310.0f / 512}, {"pot/lid", 0, 1, 68.0f / 1024, 430.0f / 512},
    };
    for (const Corner& corner : corners) {
        float u = 0, v = 0;
        atlas->findRegion(corner.region)->region.uvAt(corner.s, corner.t, u, v);
        EXPECT_NEAR(u, corner.u, 1e-6f) << corner.region << " s=" << corner.s << " t=" << corner.t;
        EXPECT_NEAR(v, corner.v, 1e-6f) << corner.region << " s=" << corner.s << " t=" << corner.t;
    }
}

// The newer layout packs position and size into bounds, and offset and original size into offsets,
// so 3,2,128,70 there equals offset 3, 2 and orig 128, 70 in the older one. Spoon leaves out
// offsets and rotate, which must give its own size, zero offsets and no rotation.
TEST(Atlas, ReadsTheNewerKeysToTheSameRegions) {
    const auto newer = eng::Atlas::parse(kVersion4Atlas, "", "kitchen4.atlas");
    const auto older = eng::Atlas::parse(kVersion3Atlas, "", "kitchen.atlas");
    ASSERT_NE(newer, nullptr);
    EXPECT_TRUE(newer->getPages()[0].premultipliedAlpha);
    for (const char* name : {"pot/lid", "spoon"}) {
        EXPECT_EQ(newer->findRegion(name)->rotated, older->findRegion(name)->rotated) << name;
        const eng::TextureRegion& a = newer->findRegion(name)->region;
        const eng::TextureRegion& b = older->findRegion(name)->region;
        for (const float corner : {0.0f, 1.0f}) {
            float ua = 0, va = 0, ub = 0, vb = 0;
            // Compares the opposite corners (0, 1) and (1, 0). For pot/lid these are page pixels
            // (68, 430) and (4, 310), which an unrotated reading of the same bounds would not
            // give.
            a.uvAt(corner, 1.0f - corner, ua, va);
            b.uvAt(corner, 1.0f - corner, ub, vb);
            EXPECT_FLOAT_EQ(ua, ub) << name;
            EXPECT_FLOAT_EQ(va, vb) << name;
        }
        EXPECT_EQ(a.packedWidth, b.packedWidth) << name;
        EXPECT_EQ(a.originalWidth, b.originalWidth) << name;
        EXPECT_EQ(a.offsetY, b.offsetY) << name;
    }
}

// One unusable atlas text, with a fragment the log must hold rather than the full message, so the
// wording around it may change.
struct BrokenAtlas {
    const char* text;
    const char* logged;
};

class BrokenAtlasTest : public ::testing::TestWithParam<BrokenAtlas> {};

TEST_P(BrokenAtlasTest, IsRefusedWithALogLineNamingTheProblem) {
    test::LogCapture log;
    EXPECT_EQ(eng::Atlas::parse(GetParam().text, "", "broken.atlas"), nullptr);
    EXPECT_TRUE(log.contains({"broken.atlas", GetParam().logged})) << GetParam().text;
}

// The region cases each spoil one thing and keep the rest valid, so the expected message can only
// come from that flaw. The value 99999999999 is all digits but too large for a 32-bit int, and it
// is reported as not an integer rather than wrapped. Blank lines alone count as no pages, while a
// key with no page name above it gets its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAtlasTest,
    ::testing::Values(BrokenAtlas{"", "no pages"}, BrokenAtlas{"\n\n", "no pages"},
                      BrokenAtlas{"page.png\nsize: 10\n", "'size' needs 2 values"},
                      BrokenAtlas{"page.png\nsize: 10, ten\n", "not an integer"},
                      BrokenAtlas{"page.png\nregion\n  size: 4, 4\n", "lacks its xy"},
                      BrokenAtlas{"page.png\nregion\n  xy: 0, 0\n", "lacks its size"},
                      BrokenAtlas{"page.png\nregion\n  xy: 0, 0\n  size: -4, 4\n", "negative"},
                      BrokenAtlas{"page.png\nregion\n  xy: 99999999999, 0\n  size: 4, 4\n", "not an integer"},
                      BrokenAtlas{"page.png\nregion\n  rotate: sideways\n  xy: 0, 0\n  size: 4, 4\n",
                                  "rotate"},
                      BrokenAtlas{"\nsize: 4, 4\n", "before any page"}));

} // namespace
