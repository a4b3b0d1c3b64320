#pragma once

#include <optional>
#include <set>
#include <string>

// The command line of the bramblo program.
struct HostOptions {
    bool help = false;
    bool headless = false;
    // Draw the renderer's per-frame counts over the game.
    bool stats = false;
    // Emulated screen in pixels; 0 = the default (a 640 x 960 window, or that size headless).
    int width = 0;
    int height = 0;
    // Headless: stop after this many frames (0 = the default run length).
    int frames = 0;
    std::string outDir;
    std::set<int> screenshotFrames;
    int screenshotEvery = 0;
    // Headless: draw the screen on every frame, not only on the frames written as pictures.
    bool drawEveryFrame = false;
    std::string inputFile;
    // Headless: random events sent by a monkey (0 events = no monkey).
    int monkeyEvents = 0;
    // Headless: the frame the monkey starts on, so that an input script can first take the game
    // to a step.
    int monkeyFrom = 1;
    // Seeds the monkey's events and the robot's choices alike.
    int seed = 1;
    // Headless: the script played this many times in one process, --frames frames each.
    int repeat = 1;
    std::string dataDir;
    std::string picturesDir;
    std::string logFile;
    std::string contentDir;
    // Write each frame's measured times and counts here.
    std::string frameTimesFile;
    // The robot plays from launch, with its choices drawn from the seed.
    bool autoplay = false;
    // --autoplay=minigames: at the first cooking step the robot also plays each mini-game from
    // the menu overlay, to a loss and to a win, before the step goes on.
    bool autoplayMiniGames = false;
    // Writes every input event as an input script.
    std::string recordFile;
    // Missing content fails the run (always so in autoplay).
    bool strict = false;
};

// Parses argv, with every folder option (and the log file) made absolute against the working
// folder; on a bad argument returns nothing and sets `error` to a one-line reason.
std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error);

// The text printed by --help.
std::string hostUsage();
