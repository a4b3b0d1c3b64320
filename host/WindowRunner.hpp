#pragma once

#include "HostOptions.hpp"
#include "InputScript.hpp"

namespace eng {
class WindowGLView;
}
class GameSession;
class RunInput;

// Plays the game in an SDL window: the mouse is the finger, Escape and Backspace are the back
// key, the arrow keys tilt the device and the space bar shakes it, F11 switches full screen, and
// minimising sends the game to the background.
class WindowRunner {
public:
    static constexpr int kShakeFrames = 12;
    static constexpr double kShakeStrength = 1.6;

    WindowRunner(const HostOptions& options, InputScript script);
    // False (with a message) when no window can be opened: the caller runs headless instead.
    bool open();
    // The process exit status.
    int run();

private:
    void handleEvents(GameSession& session, RunInput& input, int frame, bool& quit);
    void feedAccelerometer(RunInput& input, int frame, double timestamp);
    void toggleFullScreen();

    HostOptions _options;
    InputScript _script;
    eng::WindowGLView* _view = nullptr;
    bool _mouseDown = false;
    int _tilt = 0;
    int _shakeFramesLeft = 0;
    bool _fullScreen = false;
};
