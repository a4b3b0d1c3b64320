/*
 * Runs the game in a window in real time, one loop pass per frame. Each pass queues the live mouse
 * and key input, then the events from RunInput, then an accelerometer reading, and only then lets
 * the director update and draw, so all of them are in place before that frame's update. Live input
 * is also recorded under the same frame number, in the form a script uses. open() must succeed
 * before run(), which uses the view, moves the script out and releases the view at its end, so the
 * pair serves one run.
 */
#include "WindowRunner.hpp"

#include "DesktopServices.hpp"
#include "FrameTimesLog.hpp"
#include "GameSession.hpp"
#include "RunInput.hpp"
#include "ScriptDelivery.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/DesktopAudioBackend.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/render/WindowGLView.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/PictureSaver.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr const char* kTitle = "Bramblo";
constexpr float kDefaultWidth = 640.0f;
constexpr float kDefaultHeight = 960.0f;
// A long pause (a dragged window, a debugger) must not make the game jump.
constexpr double kLongestFrame = 0.1;
// Used when no output folder is given; run() makes it absolute against the working folder.
constexpr const char* kDefaultOutDir = "bramblo-frames";

// A frame lasts the director's interval at least, as a display's refresh would make it, even
// where presenting does not wait (a virtual display): frames and game time then agree, which
// the robot's gestures and its bounds in game time rely on.
void waitOutFrame(std::uint64_t frameStart, double frequency) {
    // Counter ticks divided by ticks per second give seconds.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double left = eng::Director::getInstance()->getAnimationInterval() - spent;
    if (left > 0.0) {
        // SDL_Delay takes whole milliseconds and the cast drops the fraction: an interval of
        // 0.0167 s with 0.010 s spent leaves 0.0067 s, a delay of 6 ms. A frame that overran its
        // interval is not delayed at all.
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

eng::EventDispatcher* dispatcher() {
    return eng::Director::getInstance()->getEventDispatcher();
}

// The window fits the screen: a tall emulated phone is scaled down to the display's height.
float zoomToFit(float width, float height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
        return 1.0f;
    }
    // The 0.92 keeps some height free around the window. With 1920 x 1080 usable, a 1080 x 1920
    // phone gets min(1, 993.6 / 1920, 1920 / 1080), about 0.52; a 640 x 960 one would get 1.035
    // and stays at 1, as the window is never enlarged. Unknown bounds also give 1.
    return std::min(
        {1.0f, static_cast<float>(usable.h) * 0.92f / height, static_cast<float>(usable.w) / width});
}

} // namespace

WindowRunner::WindowRunner(const HostOptions& options, InputScript script)
    : _options(options), _script(std::move(script)) {}

bool WindowRunner::open() {
    // Each side falls back on its own: a width of 800 with no height opens 800 x 960.
    const float width = _options.width > 0 ? static_cast<float>(_options.width) : kDefaultWidth;
    const float height = _options.height > 0 ? static_cast<float>(_options.height) : kDefaultHeight;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    _view =
        eng::WindowGLView::createWithRect(kTitle, eng::Rect(0, 0, width, height), zoomToFit(width, height));
    if (_view) {
        // This reference keeps the view alive for the runner until run() releases it.
        _view->retain();
    }
    return _view != nullptr;
}

int WindowRunner::run() {
    GameSession session(_options, DesktopServices::registerForSession);
    if (!session.startProblem().empty()) {
        std::fprintf(stderr, "bramblo: %s\n", session.startProblem().c_str());
        return 1;
    }
    // No storm count is passed, so it stays 0 and the robot plays in the window without monkey
    // events. The script is moved out here and cannot be played a second time.
    RunInput input(_options, std::move(_script));
    std::string error;
    if (!input.open(error)) {
        std::fprintf(stderr, "bramblo: %s\n", error.c_str());
        return 2;
    }
    // Set before the launch, so that the backend is in place for sounds the game plays as it
    // starts.
    eng::AudioEngine::getInstance()->setBackend(eng::openDesktopAudioBackend());
    if (!session.launch(_view)) {
        std::fprintf(stderr, "bramblo: the game did not start\n");
        return 1;
    }
    // Absolute like a given --out, so pictures read back are not looked up in the content.
    const std::string outDir =
        _options.outDir.empty() ? std::filesystem::absolute(kDefaultOutDir).string() : _options.outDir;
    FrameTimesLog frameTimes(_options.frameTimesFile);
    if (!frameTimes.ready()) {
        std::fprintf(stderr, "bramblo: cannot write %s\n", _options.frameTimesFile.c_str());
        return 1;
    }
    std::uint64_t previous = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double interval = eng::Director::getInstance()->getAnimationInterval();
    bool quit = false;
    // Shots are read between drawing and presenting, while the frame is still in the back buffer.
    std::vector<std::string> pendingShots;
    eng::Director::getInstance()->setFrameDrawnListener([&] {
        // Paths are added before mainLoop() and written when that frame has been drawn. If a pass
        // draws nothing, they wait for the next drawn frame.
        for (const std::string& path : pendingShots) {
            eng::ScreenCapture::captureToFile(_view, path, eng::Image::PngCompression::Fast);
        }
        pendingShots.clear();
    });
    // Frames count from 1, as in scripts. The robot's end is tested at the top, so the frame on
    // which it finishes is still updated and drawn, and a shot asked for on it is still written.
    for (int frame = 1; !quit && !session.quitRequested() && !input.finished(); ++frame) {
        handleEvents(session, input, frame, quit);
        const double timestamp = SDL_GetTicks() / 1000.0;
        for (const ScriptEvent& event : input.eventsAt(frame)) {
            ScriptDelivery::deliver(event, timestamp);
            // The folder is made when the first shot needs it; if that fails the shot is skipped
            // and the run goes on.
            if (event.kind == ScriptEvent::Kind::Shot && eng::FileUtils::createDirectory(outDir)) {
                pendingShots.push_back(outDir + "/" + event.name + ".png");
            }
        }
        feedAccelerometer(input, frame, timestamp);
        // Taken just before the update: it closes the time measured for dt and starts the time
        // that waitOutFrame() fills up.
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // The robot plans its gestures in frames of the fixed step, as headless, so its play
        // takes that step whatever the screen's rate; a person's play takes the time that passed.
        const double dt = _options.autoplay
                              ? interval
                              : std::min(kLongestFrame, static_cast<double>(now - previous) / frequency);
        previous = now;
        eng::Director::getInstance()->mainLoop(static_cast<float>(dt));
        frameTimes.record(frame);
        if (!eng::Director::getInstance()->isAnimating()) {
            // While the director is not animating, a whole interval is slept, so that the loop
            // does not spin.
            SDL_Delay(static_cast<Uint32>(eng::Director::getInstance()->getAnimationInterval() * 1000.0));
        } else {
            waitOutFrame(now, frequency);
        }
    }
    // The listener refers to locals of this function, so it must be gone before they are.
    eng::Director::getInstance()->setFrameDrawnListener(nullptr);
    const int status = input.finish(outDir);
    // A picture still to be read back needs the view's GL context.
    eng::PictureSaver::getInstance()->forgetAll();
    eng::Director::getInstance()->reset();
    eng::AudioEngine::getInstance()->setBackend(nullptr);
    // Released last, because the steps above may still need the view and its GL context.
    _view->release();
    return status;
}

// Empties SDL's queue for this frame. Setting `quit` does not cut the frame short: the loop sees
// it before starting the next one.
void WindowRunner::handleEvents(GameSession& session, RunInput& input, int frame, bool& quit) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Points are converted before they are queued and recorded, so the game and the
                // recording get the same design coordinates whatever the window's size or zoom.
                const eng::Vec2 point = _view->convertWindowPointToDesign(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
                dispatcher()->queueTouch(_mouseDown ? eng::TouchPhase::Began : eng::TouchPhase::Ended, point);
                input.record(frame, {_mouseDown ? ScriptEvent::Kind::Down : ScriptEvent::Kind::Up,
                                     point.x,
                                     point.y,
                                     0.0f,
                                     {}});
            }
            break;
        case SDL_MOUSEMOTION:
            // A finger sends moves only while it is down, so a hovering mouse is ignored.
            if (_mouseDown) {
                const eng::Vec2 point = _view->convertWindowPointToDesign(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                dispatcher()->queueTouch(eng::TouchPhase::Moved, point);
                input.record(frame, {ScriptEvent::Kind::Move, point.x, point.y, 0.0f, {}});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool pressed = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
                // Holding a key makes SDL send further key-downs marked as repeats; the game gets
                // one press and one release.
                if (!event.key.repeat) {
                    dispatcher()->queueKey(eng::KeyCode::Back, pressed);
                }
                // A script's back is a press and its release, so the press alone is recorded.
                if (pressed && !event.key.repeat) {
                    input.record(frame, {ScriptEvent::Kind::Back, 0.0f, 0.0f, 0.0f, {}});
                }
            } else if (key == SDLK_LEFT || key == SDLK_RIGHT) {
                // The tilt lasts until a key-up: releasing either arrow levels the device, even
                // with the other still held.
                _tilt = pressed ? (key == SDLK_LEFT ? -1 : 1) : 0;
            } else if (key == SDLK_SPACE && pressed && !event.key.repeat) {
                // A press during a shake starts the count again at its full length.
                _shakeFramesLeft = kShakeFrames;
            } else if (key == SDLK_F11 && pressed && !event.key.repeat) {
                toggleFullScreen();
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                _view->handleWindowResized();
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                session.application().applicationDidEnterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                session.application().applicationWillEnterForeground();
            }
            break;
        default:
            break;
        }
    }
}

void WindowRunner::feedAccelerometer(RunInput& input, int frame, double timestamp) {
    if (!eng::Device::isAccelerometerEnabled()) {
        // A shake asked for while the accelerometer is off is dropped, or it would play late once
        // a scene turns the accelerometer on.
        _shakeFramesLeft = 0;
        return;
    }
    double x = _tilt;
    if (_shakeFramesLeft > 0) {
        // The sign flips each frame: 12 frames left gives 1.6, 11 gives -1.6, and so on down to 1,
        // six swings each way. The shake replaces the tilt while it lasts.
        x = (_shakeFramesLeft % 2 == 0 ? 1.0 : -1.0) * kShakeStrength;
        --_shakeFramesLeft;
    }
    eng::Device::injectAcceleration({x, 0.0, -1.0, timestamp});
    input.record(frame, {ScriptEvent::Kind::Accel, static_cast<float>(x), 0.0f, -1.0f, {}});
}

void WindowRunner::toggleFullScreen() {
    _fullScreen = !_fullScreen;
    SDL_SetWindowFullscreen(_view->getWindow(), _fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The view is told at once, without waiting for SDL's size event.
    _view->handleWindowResized();
}
