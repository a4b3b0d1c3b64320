/*
 * Feeds property lists to PlistReader::readString and checks the Value tree it fills in, or the
 * false it returns for input it refuses. Scalars are read back through the as... accessors, which
 * convert between types, so a test can ask for an integer where the plist held a string or a real.
 */
#include "engine/platform/PlistReader.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace {

using eng::PlistReader;
using eng::Value;

TEST(PlistReader, ReadsNestedDictionariesAndCoercesScalars) {
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>carrot.png</key><dict><key>frame</key><string>{{130,2},{30,20}}</string>
      <key>rotated</key><true/></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer><key>scale</key><real>0.5</real>
    <key>size</key><string>12</string><key>blob</key><data>aGVsbG8=</data>
    <key>list</key><array><integer>1</integer><string>two &amp; three</string></array></dict>
</dict></plist>)";
    Value root;
    ASSERT_TRUE(PlistReader::readString(text, "atlas.plist", root));
    const Value& frame = root["frames"]["carrot.png"];
    EXPECT_EQ(frame["frame"].asString(), "{{130,2},{30,20}}");
    EXPECT_TRUE(frame["rotated"].asBool());
    // A missing key reads as a false value through a const Value, without an error.
    EXPECT_FALSE(frame["missing"].asBool());
    EXPECT_EQ(root["metadata"]["format"].asInt(), 2);
    EXPECT_FLOAT_EQ(root["metadata"]["scale"].asFloat(), 0.5f);
    EXPECT_EQ(root["metadata"]["size"].asInt(), 12);
    // Data elements arrive already decoded from base64.
    EXPECT_EQ(root["metadata"]["blob"].asString(), "hello");
    ASSERT_EQ(root["metadata"]["list"].asValueVector().size(), 2u);
    EXPECT_EQ(root["metadata"]["list"].asValueVector()[1].asString(), "two & three");
}

TEST(PlistReader, RejectsBrokenInput) {
    // Among these are a binary plist header, a truncated document, a key without a value, a value
    // without a key, a wrong root element and an unknown value element.
    const char* broken[] = {
        "",
        "bplist00\x01\x02",
        "<plist><dict><key>a</key>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>x</string></dict></plist>",
        "<notaplist/>",
        "<plist><dict><key>a</key><blob/></dict></plist>",
    };
    for (const char* text : broken) {
        Value root;
        EXPECT_FALSE(PlistReader::readString(text, "broken.plist", root)) << text;
    }
}

TEST(PlistReader, HugeNumbersSaturateWhenReadAsIntegers) {
    Value root;
    ASSERT_TRUE(PlistReader::readString("<plist><array><real>1e300</real><real>-1e300</real></array></plist>",
                                        "huge.plist", root));
    // 1e300 is far outside the range of int, where a plain C++ conversion would be undefined, so
    // asInt clamps to the nearest limit.
    EXPECT_EQ(root.asValueVector()[0].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(root.asValueVector()[1].asInt(), std::numeric_limits<int>::lowest());
}

TEST(PlistReader, RejectsAbsurdNesting) {
    std::string text = "<plist>";
    // The 200 arrays are opened and closed evenly, so the depth alone is the reason for refusal.
    for (int i = 0; i < 200; ++i) text += "<array>";
    for (int i = 0; i < 200; ++i) text += "</array>";
    text += "</plist>";
    Value root;
    EXPECT_FALSE(PlistReader::readString(text, "deep.plist", root));
}

} // namespace
