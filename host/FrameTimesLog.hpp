#pragma once

#include <fstream>
#include <string>

// The --frame-times file: one tab-separated line per frame (after a header line) with the scene
// shown, the frame's measured update and draw times and the renderer's counts, for bench scripts.
class FrameTimesLog {
public:
    // An empty path records nothing.
    explicit FrameTimesLog(const std::string& path);

    // False when a path was given and the file cannot be written.
    bool ready() const { return !_wanted || _file.is_open(); }
    // Call after the frame's mainLoop.
    void record(int frame);

private:
    bool _wanted;
    std::ofstream _file;
};
