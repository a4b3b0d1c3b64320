// The bramblo program: the desktop host of the game, in a window or headless.
#include "HeadlessRunner.hpp"
#include "HostOptions.hpp"
#include "InputScript.hpp"
#include "WindowRunner.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/RefTracker.hpp"
#include "engine/render/MissingPicture.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

// Debug builds name what is still alive when the program ends (singletons always are).
int reportLiveObjects(int status) {
#ifndef NDEBUG
    if (eng::RefTracker::liveCount() > 0) {
        eng::log("bramblo: engine objects alive at exit:\n%s", eng::RefTracker::report().c_str());
    }
#endif
    return status;
}

} // namespace

int main(int argc, char** argv) {
#ifndef NDEBUG
    // Debug builds show missing pictures in the window too; release windows draw nothing there.
    eng::MissingPicture::setShown(true);
#endif
    std::string error;
    const auto options = parseHostOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "bramblo: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(hostUsage().c_str(), stdout);
        return 0;
    }
    InputScript script;
    if (!options->inputFile.empty()) {
        auto loaded = InputScript::load(options->inputFile, error);
        if (!loaded) {
            std::fprintf(stderr, "bramblo: %s: %s\n", options->inputFile.c_str(), error.c_str());
            return 2;
        }
        script = std::move(*loaded);
    }
    if (!options->headless) {
        WindowRunner window(*options, script);
        if (displayNamed() && window.open()) {
            return reportLiveObjects(window.run());
        }
        std::printf("bramblo: no display could be opened, so the game runs headless and writes pictures\n");
        std::fflush(stdout);
    }
    HeadlessRunner headless(*options, std::move(script));
    return reportLiveObjects(headless.run());
}
