#pragma once

#include "HostOptions.hpp"
#include "InputScript.hpp"
#include "autoplay/Autoplay.hpp"
#include "autoplay/InputRecorder.hpp"

#include <memory>
#include <string>
#include <vector>

// The input of a run, frame by frame, for the window and the headless runner alike: the input
// script, the robot player's gestures and the recording of both; and how the run ends (the
// robot's verdict, its storyboard and, in strict runs, the content that was missing).
class RunInput {
public:
    // With the robot, `stormEvents` monkey events are stormed at the starts of its steps.
    RunInput(const HostOptions& options, InputScript script, long stormEvents = 0);

    // False (with the reason) when the recording cannot be written.
    bool open(std::string& error);
    // Every event before the frame's update, shots included, already recorded.
    std::vector<ScriptEvent> eventsAt(int frame);
    // Records input that reached the game some other way (the window's mouse, keys and tilt).
    void record(int frame, const ScriptEvent& event) { _recorder.record(frame, event); }
    // The robot has finished or stalled; the run stops after this frame.
    bool finished() const;
    // The game was launched again in the same process.
    void relaunched();
    // A new robot for the next play of a soak, on a game launched again; false (the soak ends)
    // when the last play stalled.
    bool playAgain();
    // Reports the end of the run and gives its exit status.
    int finish(const std::string& outDir);

private:
    bool strictReport() const;
    std::unique_ptr<Autoplay> newRobot() const;

    HostOptions _options;
    InputScript _script;
    std::unique_ptr<Autoplay> _autoplay;
    InputRecorder _recorder;
    long _stormEvents;
    int _deafScene;
};
