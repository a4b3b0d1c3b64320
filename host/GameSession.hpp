#pragma once

#include "AppDelegate.hpp"
#include "HostOptions.hpp"

#include <functional>
#include <string>

namespace eng {
class GLView;
}

// What the window, the headless runner and the browser share: the files and log set up from the
// options, the game's application object, and the host services.
class GameSession {
public:
    // Registers the host services for the options: the content and pictures folders, and what
    // leaving does.
    using RegisterServices = std::function<void(const HostOptions&, const std::string&, const std::string&,
                                                std::function<void()>)>;

    GameSession(const HostOptions& options, const RegisterServices& registerServices);
    // Waits for the pictures still being written.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Why the game cannot run (no data folder, no content), or "" when it can.
    const std::string& startProblem() const { return _startProblem; }

    // Runs the game's launch callback on the view (which the director takes).
    bool launch(eng::GLView* view);
    // Ends every window and scene and launches the game again on the same view, the way a game
    // left with the back key starts again in a process that stayed alive.
    bool relaunch(eng::GLView* view);
    AppDelegate& application() { return _application; }

    bool quitRequested() const { return _quitRequested; }
    void requestQuit() { _quitRequested = true; }

private:
    std::string _contentDirectory;
    std::string _dataDirectory;
    std::string _picturesDirectory;
    bool _showStats;
    std::string _startProblem;
    AppDelegate _application;
    bool _quitRequested = false;
};
