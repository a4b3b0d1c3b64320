#pragma once

#include "HostOptions.hpp"

#include <functional>
#include <string>

// The host activity's services in the browser, under the names and signatures the game looks up:
// share uses the Web Share API (else a friendly line), the parents' page and rating open in a new
// tab, leaving goes back to the page the game came from (else `requestQuit`), saved pictures are
// downloaded, and e-mail shares the picture where the browser can, else downloads it.
class WebServices {
public:
    // The signature of a game session's registration; the options change nothing here.
    static void registerAll(const HostOptions& options, const std::string& contentDirectory,
                            const std::string& picturesDirectory, std::function<void()> requestQuit);
};
