// The bramblo web program: the game on the page's canvas, driven by the browser's frames.
#include "GameSession.hpp"
#include "WebInput.hpp"
#include "WebServices.hpp"
#include "WebStorage.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/OpenAlAudioBackend.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/render/WebGLView.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/PictureSaver.hpp"

#include <emscripten.h>

#include <algorithm>
#include <memory>

namespace {

// CSS selector by which the view finds the page's canvas element.
constexpr const char* kCanvas = "#canvas";
constexpr const char* kContentDirectory = "/content";
constexpr const char* kDataDirectory = "/data";
constexpr const char* kPicturesDirectory = "/pictures";
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 960.0f;
// A tab in the background gets no frames; coming back must not make the game jump.
constexpr double kLongestFrame = 0.1;

// Created in start() before the loop is set, so frame() uses the session without a null check.
std::unique_ptr<GameSession> session;
eng::WebGLView* view = nullptr;
double previousFrameTime = 0.0;

// Gives back a backend in either case, so the engine can be set up the same way on a page without
// sound.
std::unique_ptr<eng::AudioBackend> openAudio() {
    std::string error;
    if (std::unique_ptr<eng::AudioBackend> openAl = eng::OpenAlAudioBackend::open(error)) {
        return openAl;
    }
    eng::log("AudioEngine: no audio device opens (%s); playing silently", error.c_str());
    return std::make_unique<eng::SilentAudioBackend>();
}

void frame() {
    const double now = emscripten_get_now();
    // Milliseconds become seconds and are capped: a 16 ms gap gives 0.016, while 5000 ms spent in
    // the background gives 0.1 instead of 5.
    const double dt = std::min(kLongestFrame, (now - previousFrameTime) / 1000.0);
    previousFrameTime = now;
    // Relaunching happens between frames, before the director runs. If it fails the loop is
    // cancelled and this frame ends here, so the director is not driven for a game that did not
    // start.
    if (session->quitRequested() && !session->relaunch(view)) {
        eng::log("bramblo: the game did not start again");
        emscripten_cancel_main_loop();
        return;
    }
    view->handleCanvasResized();
    eng::Director::getInstance()->mainLoop(static_cast<float>(dt));
}

// Runs as the callback of WebStorage::mount, so the data folder has been read in before the
// session looks at it. An early return leaves the main loop unset: the reason is logged or the
// view is missing, and no frame runs.
void start() {
    HostOptions options;
    options.contentDir = kContentDirectory;
    options.dataDir = kDataDirectory;
    options.picturesDir = kPicturesDirectory;
    session = std::make_unique<GameSession>(options, WebServices::registerAll);
    if (!session->startProblem().empty()) {
        eng::log("bramblo: %s", session->startProblem().c_str());
        return;
    }
    view = eng::WebGLView::create(kCanvas, eng::Size(kDesignWidth, kDesignHeight));
    if (!view) {
        return;
    }
    // The raw pointer is used by each later frame, so it holds a reference of its own.
    view->retain();
    eng::log("bramblo: WebGL %d, %gx%g pixels", view->getWebGLVersion(), view->getFrameSize().width,
             view->getFrameSize().height);
    eng::AudioEngine::getInstance()->setBackend(openAudio());
    // The page has one thread: pictures are written a slice per frame.
    eng::PictureSaver::getInstance()->setMode(eng::PictureSaver::Mode::InSlices);
    eng::UserDefault::getInstance()->setFlushedListener(WebStorage::persist);
    WebInput::install(view, &session->application());
    if (!session->launch(view)) {
        eng::log("bramblo: the game did not start");
        return;
    }
    // Taken last, so that the time spent launching is not counted in the first frame's step.
    previousFrameTime = emscripten_get_now();
    // A rate of 0 follows the browser's animation frames; false lets this call return, so start()
    // finishes normally.
    emscripten_set_main_loop(frame, 0, false);
}

} // namespace

int main() {
    WebStorage::mount(kDataDirectory, start);
    return 0;
}
