/*
 * Checks printf-style logging through a replaced sink, and Base64 decoding of good and bad text.
 */
#include "engine/base/Base64.hpp"
#include "engine/base/Log.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Log, FormatsPrintfStyleIntoTheSink) {
    std::vector<std::string> lines;
    eng::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    eng::log("SceneManager::showScene nType == %d", 16);
    // Long enough to show a message cut off by a fixed-size buffer.
    eng::log("%s", std::string(5000, 'x').c_str());
    // The sink refers to the local lines, so it must go before they do.
    eng::Log::setSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SceneManager::showScene nType == 16");
    EXPECT_EQ(lines[1].size(), 5000u);
}

TEST(Base64, DecodesWithWhitespaceAndRejectsForeignCharacters) {
    EXPECT_EQ(eng::decodeBase64("aGVs\n bG8="), std::optional<std::string>("hello"));
    EXPECT_EQ(eng::decodeBase64(""), std::optional<std::string>(""));
    EXPECT_FALSE(eng::decodeBase64("aGV*bG8="));
}

} // namespace
