#pragma once

#include "HostOptions.hpp"
#include "InputScript.hpp"

#include <string>
#include <vector>

// Plays the game without a window on the headless GL context, one frame per 1/60 s of game
// time, replaying an input script (once, or repeated as a soak) and a monkey's random events, and
// writing pictures of chosen frames.
class HeadlessRunner {
public:
    static constexpr int kDefaultFrames = 600;
    static constexpr int kDefaultScreenshotEvery = 60;
    static constexpr const char* kDefaultOutDir = "bramblo-frames";

    HeadlessRunner(const HostOptions& options, InputScript script);
    // The process exit status.
    int run();

private:
    // The pictures written after the frame: its numbered one when asked for, and the shots of the
    // script's frame (which starts again with each play).
    std::vector<std::string> pictureNames(int frame, int scriptFrame) const;

    HostOptions _options;
    InputScript _script;
};
