#pragma once

#include "AppDelegate.hpp"
#include "HostOptions.hpp"

#include <string>

namespace eng {
class GLView;
}

// What the window and the headless runner share: the files and log set up from the options, the
// game's application object, and the host services.
class GameSession {
public:
    explicit GameSession(const HostOptions& options);

    // Runs the game's launch callback on the view (which the director takes).
    bool launch(eng::GLView* view);
    AppDelegate& application() { return _application; }

    bool quitRequested() const { return _quitRequested; }
    void requestQuit() { _quitRequested = true; }

private:
    std::string _contentDirectory;
    std::string _dataDirectory;
    std::string _picturesDirectory;
    bool _showStats;
    AppDelegate _application;
    bool _quitRequested = false;
};
