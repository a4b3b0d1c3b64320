#include "HostOptions.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The list is taken by value so the program name can be put in front. Without it the parser would
// be handed an option in the place of argv[0].
std::optional<HostOptions> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "bramblo");
    return parseHostOptions(static_cast<int>(args.size()), args.data(), error);
}

std::string inWorkingFolder(const std::string& name) {
    return (std::filesystem::current_path() / name).string();
}

// Folders come back absolute, taken against the working folder at start-up.
TEST(HostOptions, ReadsTheHeadlessOptions) {
    std::string error;
    auto options = parse(
        {"--headless",      "--stats",   "--frames",           "300",          "--out",          "shots",
         "--screenshot-at", "1,125,126", "--screenshot-every", "60",           "--input",        "play.txt",
         "--size",          "1080x1920", "--data-dir",         "data",         "--pictures-dir", "pics",
         "--log",           "log.txt",   "--content",          "/opt/content", "--frame-times",  "times.tsv"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->stats);
    EXPECT_EQ(options->frames, 300);
    EXPECT_EQ(options->outDir, inWorkingFolder("shots"));
    EXPECT_EQ(options->screenshotFrames, (std::set<int>{1, 125, 126}));
    EXPECT_EQ(options->screenshotEvery, 60);
    // The input file keeps the name it was given, while the output paths around it are made
    // absolute. The content folder was absolute already and stays unchanged.
    EXPECT_EQ(options->inputFile, "play.txt");
    EXPECT_EQ(options->width, 1080);
    EXPECT_EQ(options->height, 1920);
    EXPECT_EQ(options->dataDir, inWorkingFolder("data"));
    EXPECT_EQ(options->picturesDir, inWorkingFolder("pics"));
    EXPECT_EQ(options->logFile, inWorkingFolder("log.txt"));
    EXPECT_EQ(options->contentDir, "/opt/content");
    EXPECT_EQ(options->frameTimesFile, inWorkingFolder("times.tsv"));
}

TEST(HostOptions, ReadsTheLongRunOptions) {
    std::string error;
    auto options = parse(
        {"--monkey", "20000", "--monkey-from", "4000", "--seed", "9", "--repeat", "5", "--draw-every-frame"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->monkeyEvents, 20000);
    EXPECT_EQ(options->monkeyFrom, 4000);
    EXPECT_EQ(options->seed, 9);
    EXPECT_EQ(options->repeat, 5);
    EXPECT_TRUE(options->drawEveryFrame);
}

TEST(HostOptions, ReadsTheRobotsOptions) {
    std::string error;
    auto options = parse({"--autoplay", "--seed", "3", "--record", "play.txt", "--strict"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->autoplay);
    EXPECT_FALSE(options->autoplayMiniGames);
    EXPECT_EQ(options->seed, 3);
    EXPECT_EQ(options->recordFile, inWorkingFolder("play.txt"));
    EXPECT_TRUE(options->strict);
    EXPECT_EQ(parse({}, error)->seed, 1);
    options = parse({"--autoplay=minigames"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->autoplay);
    EXPECT_TRUE(options->autoplayMiniGames);
}

TEST(HostOptions, RejectsBadValuesWithAReason) {
    const std::vector<std::vector<const char*>> bad = {
        {"--size", "1080"}, {"--size", "0x10"},          {"--frames", "-3"},
        {"--frames"},       {"--screenshot-at", "1,,2"}, {"--screenshot-every", "often"},
        {"--monkey", "0"},  {"--monkey-from", "0"},      {"--monkey-from"},
        {"--seed", "x"},    {"--seed", "0"},             {"--seed"},
        {"--repeat"},       {"--record"},                {"--fly"},
        {"--autoplay=fishing"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

} // namespace
