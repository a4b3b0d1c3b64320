/*
 * Checks how AtlasPlist turns a parsed property list into a texture name and a list of frames. The
 * plist text first goes through PlistReader into a Value tree, which AtlasPlist::read then
 * interprets according to its format, using geometry strings like those given to parseNumbers
 * here. Errors have two levels: a bad frame is skipped with a log line while the atlas is still
 * returned, but an unknown format or missing frames reject the whole file.
 */
#include "engine/render/AtlasPlist.hpp"

#include "engine/platform/PlistReader.hpp"
#include "engine/platform/Value.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AtlasPlistTest, GeometryStringsParseAsTexturePackersWriteThem) {
    // The count must match exactly: {{1,2},{3}} holds three numbers where four are wanted, and
    // {1,2,3} holds three where two are wanted. Both give nullopt instead of a padded or shortened
    // list. A gap between commas, letters and nan are refused too, while blanks around numbers are
    // accepted.
    const struct {
        const char* text;
        std::size_t count;
        std::optional<std::vector<float>> expected;
    } cases[] = {
        {"{1,2}", 2, std::vector<float>{1, 2}},
        {"{{130,2},{30,20}}", 4, std::vector<float>{130, 2, 30, 20}},
        {"{ -1.5 , 0.25 }", 2, std::vector<float>{-1.5f, 0.25f}},
        {"{{1,2},{3}}", 4, std::nullopt},
        {"{1,2,3}", 2, std::nullopt},
        {"{1,,2}", 3, std::nullopt},
        {"{a,b}", 2, std::nullopt},
        {"{nan,1}", 2, std::nullopt},
        {"", 2, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::AtlasPlist::parseNumbers(c.text, c.count), c.expected) << c.text;
    }
}

TEST(AtlasPlistTest, EveryFormatDescribesTheSameTrimmedFrame) {
    // The fixtures describe one frame in different layouts, so the same rectangle, offset and
    // original size must come out of each, whatever fields the format uses to express them.
    for (const char* file : {"atlas_format0.plist", "atlas_format1.plist", "atlas_format2.plist",
                             "atlas_format3.plist", "atlas_inferred.plist"}) {
        eng::Value root;
        ASSERT_TRUE(eng::PlistReader::readFile(std::string(BRAMBLO_RENDER_FIXTURES) + "/" + file, root));
        const auto atlas = eng::AtlasPlist::read(root, file);
        ASSERT_TRUE(atlas) << file;
        EXPECT_EQ(atlas->textureFile, "atlas.png");
        const auto trimmed = std::find_if(atlas->frames.begin(), atlas->frames.end(),
                                          [](const auto& frame) { return frame.name == "trimmed.png"; });
        // The iterator is dereferenced below, so a missing frame has to end the test here.
        ASSERT_NE(trimmed, atlas->frames.end()) << file;
        EXPECT_EQ(trimmed->rect, eng::Rect(48, 2, 30, 20)) << file;
        EXPECT_EQ(trimmed->offset, eng::Vec2(1, 6)) << file;
        EXPECT_EQ(trimmed->originalSize, eng::Size(40, 40)) << file;
        EXPECT_FALSE(trimmed->rotated) << file;
    }
}

TEST(AtlasPlistTest, AFrameWithABadFieldIsSkippedWithTheFieldNamed) {
    eng::Value root;
    ASSERT_TRUE(
        eng::PlistReader::readFile(std::string(BRAMBLO_RENDER_FIXTURES) + "/atlas_bad_fields.plist", root));
    // The capture starts after the plist is parsed, so it sees what AtlasPlist::read logs and not
    // messages from the parser.
    test::LogCapture log;
    const auto atlas = eng::AtlasPlist::read(root, "atlas_bad_fields.plist");
    ASSERT_TRUE(atlas);
    std::vector<std::string> names;
    for (const auto& frame : atlas->frames) {
        names.push_back(frame.name);
    }
    // The comparison covers order as well as content: the frames with bad fields are absent, and
    // the ones around them are kept.
    EXPECT_EQ(names, (std::vector<std::string>{"good.png", "outside.png"}));
    EXPECT_TRUE(log.contains({"atlas_bad_fields.plist", "badrect.png", "field frame"}));
    EXPECT_TRUE(log.contains({"nooffset.png", "field offset", "missing"}));
    EXPECT_TRUE(log.contains({"notdict.png", "not a dictionary"}));
}

// Sizes that are negative, or become so by wrapping or overflow, are refused in every format.
TEST(AtlasPlistTest, ImpossibleSizesSkipTheFrameWithTheFieldNamed) {
    // Builds an atlas with the single frame f.png, so an empty frame list later means that this
    // frame was skipped.
    const auto frames = [](const std::string& format, const std::string& fields) {
        return "<plist><dict><key>frames</key><dict><key>f.png</key><dict>" + fields +
               "</dict></dict><key>metadata</key><dict><key>format</key><integer>" + format +
               "</integer></dict></dict></plist>";
    };
    const std::string format0 = "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>";
    const std::string format3 = "<key>textureRect</key><string>{{0,0},{4,4}}</string>"
                                "<key>spriteOffset</key><string>{0,0}</string>"
                                "<key>spriteSourceSize</key><string>{4,4}</string>";
    // The table covers a plainly negative height, integers of twenty digits that do not fit in 64
    // bits, a width of 1e39, which is above the largest float of about 3.4e38, and a negative
    // width inside a format 3 size string. In the second row the log must name height, the field
    // with the negative number.
    const struct {
        std::string text;
        const char* field;
    } cases[] = {
        {frames("0", format0 + "<key>width</key><integer>4</integer><key>height</key><integer>-4</integer>"),
         "height"},
        {frames("0", format0 + "<key>width</key><integer>99999999999999999999</integer>"
                               "<key>height</key><integer>-99999999999999999999</integer>"),
         "height"},
        {frames("0", format0 + "<key>width</key><real>1e39</real><key>height</key><integer>4</integer>"),
         "width"},
        {frames("3", format3 + "<key>spriteSize</key><string>{-4,4}</string>"), "spriteSize"},
    };
    for (const auto& c : cases) {
        eng::Value root;
        ASSERT_TRUE(eng::PlistReader::readString(c.text, "sizes.plist", root)) << c.text;
        test::LogCapture log;
        const auto atlas = eng::AtlasPlist::read(root, "sizes.plist");
        // One impossible size costs the frame, not the atlas: read still returns a value.
        ASSERT_TRUE(atlas) << c.text;
        EXPECT_TRUE(atlas->frames.empty()) << c.text;
        EXPECT_TRUE(log.contains({"f.png", std::string("field ") + c.field})) << c.text;
    }
}

TEST(AtlasPlistTest, AnUnknownFormatOrMissingFramesRejectTheFile) {
    for (const char* file : {"atlas_unknown_format.plist", "atlas_no_frames.plist"}) {
        eng::Value root;
        ASSERT_TRUE(eng::PlistReader::readFile(std::string(BRAMBLO_RENDER_FIXTURES) + "/" + file, root));
        test::LogCapture log;
        // Here read returns no atlas at all, and the log names the file so that the bad asset can
        // be found.
        EXPECT_FALSE(eng::AtlasPlist::read(root, file)) << file;
        EXPECT_TRUE(log.contains({file})) << file;
    }
}

} // namespace
