#pragma once

#include "HostOptions.hpp"

#include <functional>
#include <string>

// The host activity's services on the desktop, registered with the engine's host bridge under
// the names and signatures the game looks up: share and rate say a friendly line, the parents'
// page opens in the system's opener, leaving asks the runner to stop, saved pictures go to the
// pictures folder, and e-mail uses the system's mail opener. Headless, no program is started:
// the parents' page and the e-mail hand-off are logged instead.
class DesktopServices {
public:
    enum class Openers { Start, LogOnly };

    // `requestQuit` is called when the game asks to leave.
    static void registerAll(const std::string& contentDirectory, const std::string& picturesDirectory,
                            Openers openers, std::function<void()> requestQuit);
    // The registration a game session makes: headless runs log what an opener would show.
    static void registerForSession(const HostOptions& options, const std::string& contentDirectory,
                                   const std::string& picturesDirectory, std::function<void()> requestQuit);
    // A name in the pictures folder that no file has yet.
    static std::string newPicturePath(const std::string& picturesDirectory);
};
