#pragma once

#include "InputScript.hpp"

#include <cstdio>
#include <string>

// Writes every input event of a run as input-script lines, so that --input replays the run.
class InputRecorder {
public:
    ~InputRecorder();
    // False when the file cannot be written.
    bool open(const std::string& path);
    void record(int frame, const ScriptEvent& event);

    // The script line of an event.
    static std::string line(int frame, const ScriptEvent& event);

private:
    std::FILE* _file = nullptr;
};
