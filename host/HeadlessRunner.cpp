#include "HeadlessRunner.hpp"

#include "GameSession.hpp"
#include "RunInput.hpp"
#include "ScriptDelivery.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/HeadlessGLView.hpp"
#include "engine/render/MissingPicture.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/scene/Director.hpp"
#include "vex/Random.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kDefaultWidth = 640.0f;
constexpr float kDefaultHeight = 960.0f;
constexpr long kRandomSeed = 20261223;

std::string framePictureName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    return name;
}

} // namespace

HeadlessRunner::HeadlessRunner(const HostOptions& options, InputScript script)
    : _options(options), _script(std::move(script)) {
    if (_options.frames == 0) {
        _options.frames = _options.autoplay ? kAutoplayFrames : kDefaultFrames;
    }
    if (_options.outDir.empty()) {
        _options.outDir = kDefaultOutDir;
    }
    if (_options.screenshotFrames.empty() && _options.screenshotEvery == 0 && !_options.autoplay) {
        _options.screenshotEvery = kDefaultScreenshotEvery;
    }
}

bool HeadlessRunner::wantsPicture(int frame) const {
    return _options.screenshotFrames.count(frame) > 0 ||
           (_options.screenshotEvery > 0 && frame % _options.screenshotEvery == 0);
}

int HeadlessRunner::run() {
    GameSession session(_options);
    RunInput input(_options, std::move(_script));
    std::string error;
    if (!input.open(error)) {
        std::fprintf(stderr, "bramblo: %s\n", error.c_str());
        return 2;
    }
    // Repeatable runs: the same script gives the same pictures.
    srand48(kRandomSeed);
    vex::Random::setClock([] { return static_cast<long>(eng::Director::getInstance()->getTotalFrames()); });
    eng::AudioEngine::getInstance()->setBackend(std::make_unique<eng::SilentAudioBackend>());
    // The pictures written show where content is missing.
    eng::MissingPicture::setShown(true);

    const eng::Size frameSize(_options.width > 0 ? static_cast<float>(_options.width) : kDefaultWidth,
                              _options.height > 0 ? static_cast<float>(_options.height) : kDefaultHeight);
    eng::HeadlessGLView* view = eng::HeadlessGLView::create(frameSize);
    if (!view) {
        std::fprintf(stderr, "bramblo: no headless GL context could be made (is Mesa's EGL installed?)\n");
        return 1;
    }
    if (!session.launch(view)) {
        std::fprintf(stderr, "bramblo: the game did not start\n");
        return 1;
    }
    if (!eng::FileUtils::createDirectory(_options.outDir)) {
        std::fprintf(stderr, "bramblo: cannot create %s\n", _options.outDir.c_str());
        return 1;
    }

    int pictures = 0;
    int frame = 1;
    for (; frame <= _options.frames && !session.quitRequested() && !input.finished(); ++frame) {
        const std::vector<ScriptEvent> events = input.eventsAt(frame);
        for (const ScriptEvent& event : events) {
            ScriptDelivery::deliver(event, frame * static_cast<double>(kFrameTime));
        }
        eng::Director::getInstance()->mainLoop(kFrameTime);
        std::vector<std::string> names;
        if (wantsPicture(frame)) {
            names.push_back(framePictureName(frame));
        }
        for (const ScriptEvent& event : events) {
            if (event.kind == ScriptEvent::Kind::Shot) {
                names.push_back(event.name + ".png");
            }
        }
        for (const std::string& name : names) {
            const std::string path = _options.outDir + "/" + name;
            if (eng::ScreenCapture::captureToFile(view, path)) {
                ++pictures;
            } else {
                eng::log("bramblo: could not write %s", path.c_str());
            }
        }
    }
    std::error_code ignored;
    const std::string where = std::filesystem::absolute(_options.outDir, ignored).string();
    std::printf("bramblo: ran %d frames headless (%gx%g pixels); wrote %d picture%s to %s/\n", frame - 1,
                frameSize.width, frameSize.height, pictures, pictures == 1 ? "" : "s", where.c_str());
    if (session.quitRequested()) {
        std::printf("bramblo: the game asked to leave after frame %d\n", frame - 1);
    }
    const int status = input.finish(_options.outDir);
    eng::Director::getInstance()->reset();
    return status;
}
