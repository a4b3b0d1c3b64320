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
    // The robot stops by itself; this only ends a run that never does.
    static constexpr int kAutoplayFrames = 60 * 60 * 30;
    // A monkey's bursts and their pauses take about four frames an event.
    static constexpr int kStormFramesPerEvent = 4;
    static constexpr int kDefaultScreenshotEvery = 60;
    static constexpr const char* kDefaultOutDir = "bramblo-frames";

    HeadlessRunner(const HostOptions& options, InputScript script);
    // The process exit status.
    int run();

private:
    // The pictures written after the frame: its numbered one when asked for, and the shots among
    // the frame's events.
    std::vector<std::string> pictureNames(int frame, const std::vector<ScriptEvent>& events) const;

    HostOptions _options;
    InputScript _script;
};
