#include "HeadlessRunner.hpp"

#include "DesktopServices.hpp"
#include "FrameTimesLog.hpp"
#include "GameSession.hpp"
#include "Monkey.hpp"
#include "RunInput.hpp"
#include "SceneManager.hpp"
#include "ScriptDelivery.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/RefTracker.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/HeadlessGLView.hpp"
#include "engine/render/MissingPicture.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/PictureSaver.hpp"
#include "vex/Random.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <optional>
#include <set>
#include <unistd.h>

namespace {

// Game time per step, however long the step really takes: 90 frames are 1.5 seconds of play.
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kDefaultWidth = 640.0f;
constexpr float kDefaultHeight = 960.0f;
constexpr long kRandomSeed = 20261223;
// Frames a monkey run goes on after its last event, so what the events started plays out.
constexpr int kMonkeySettleFrames = 60;

// Buffers from this size up are mapped on their own and given back when freed. The C library
// otherwise raises the bound past the picture-sized buffers that come and go with each picture,
// keeps them in its heap, and a long run's resident memory creeps up by megabytes a play.
constexpr int kMappedBufferBytes = 64 * 1024;

// Resident memory from /proc; 0 where it cannot be read.
double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    // statm counts in pages, the second number being the resident ones: 25600 pages of 4096 bytes
    // come out as 100 MB.
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Padded to six digits so that names sort in frame order: frame 60 gives frame-000060.png. A
// longer number takes more digits and still fits the buffer.
std::string framePictureName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    return name;
}

} // namespace

HeadlessRunner::HeadlessRunner(const HostOptions& options, InputScript script)
    : _options(options), _script(std::move(script)) {
    if (_options.frames == 0) {
        // Storms lengthen the robot's play by the frames their events take.
        _options.frames = _options.autoplay ? kAutoplayFrames + kStormFramesPerEvent * _options.monkeyEvents
                                            : kDefaultFrames;
    }
    if (_options.outDir.empty()) {
        // Absolute like a given --out, so pictures read back are not looked up in the content.
        _options.outDir = std::filesystem::absolute(kDefaultOutDir).string();
    }
    // Monkeys and soaks run long, and the robot pictures each step itself: they write only the
    // pictures asked for.
    const bool longRun = _options.monkeyEvents > 0 || _options.repeat > 1;
    if (_options.screenshotFrames.empty() && _options.screenshotEvery == 0 && !longRun &&
        !_options.autoplay) {
        _options.screenshotEvery = kDefaultScreenshotEvery;
    }
}

std::vector<std::string> HeadlessRunner::pictureNames(int frame,
                                                      const std::vector<ScriptEvent>& events) const {
    std::vector<std::string> names;
    if (_options.screenshotFrames.count(frame) > 0 ||
        (_options.screenshotEvery > 0 && frame % _options.screenshotEvery == 0)) {
        names.push_back(framePictureName(frame));
    }
    for (const ScriptEvent& event : events) {
        if (event.kind == ScriptEvent::Kind::Shot) {
            names.push_back(event.name + ".png");
        }
    }
    return names;
}

int HeadlessRunner::run() {
    mallopt(M_MMAP_THRESHOLD, kMappedBufferBytes);
    GameSession session(_options, DesktopServices::registerForSession);
    if (!session.startProblem().empty()) {
        std::fprintf(stderr, "bramblo: %s\n", session.startProblem().c_str());
        return 1;
    }
    // The robot takes the monkey's events as storms at the starts of its steps.
    RunInput input(_options, std::move(_script), _options.autoplay ? _options.monkeyEvents : 0);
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
    // Headless frames run faster than real time and must give the same pictures every run: a
    // picture is written over a fixed number of frames, whatever the machine's speed.
    eng::PictureSaver::getInstance()->setMode(eng::PictureSaver::Mode::InSlices);
    if (!session.launch(view)) {
        std::fprintf(stderr, "bramblo: the game did not start\n");
        return 1;
    }
    if (!eng::FileUtils::createDirectory(_options.outDir)) {
        std::fprintf(stderr, "bramblo: cannot make the picture folder %s (is a file in the way?)\n",
                     _options.outDir.c_str());
        return 1;
    }
    FrameTimesLog frameTimes(_options.frameTimesFile);
    if (!frameTimes.ready()) {
        std::fprintf(stderr, "bramblo: cannot write %s\n", _options.frameTimesFile.c_str());
        return 1;
    }

    eng::Director* director = eng::Director::getInstance();
    std::optional<Monkey> monkey;
    if (_options.monkeyEvents > 0 && !_options.autoplay) {
        const eng::Size area = director->getWinSize();
        monkey.emplace(_options.monkeyEvents, static_cast<std::uint32_t>(_options.seed), area.width,
                       area.height);
    }
    int pictures = 0;
    int frame = 0;
    int restarts = 0;
    bool left = false;
    std::set<int> scenes;
    for (int play = 1; play <= _options.repeat && !left; ++play) {
        // The robot plays each time from a launch; a stalled play ends the soak.
        if (play > 1 && _options.autoplay) {
            if (!input.playAgain()) {
                break;
            }
            session.relaunch(view);
        }
        int settling = kMonkeySettleFrames;
        for (int playFrame = 1;
             !input.finished() && (monkey ? !monkey->done() || settling-- > 0 : playFrame <= _options.frames);
             ++playFrame) {
            ++frame;
            // The script starts again with each play.
            std::vector<ScriptEvent> events = input.eventsAt(playFrame);
            if (monkey && frame >= _options.monkeyFrom) {
                for (ScriptEvent& event : monkey->nextFrame()) {
                    input.record(playFrame, event);
                    events.push_back(std::move(event));
                }
            }
            for (const ScriptEvent& event : events) {
                ScriptDelivery::deliver(event, frame * static_cast<double>(kFrameTime));
            }
            const std::vector<std::string> names = pictureNames(frame, events);
            // Frame figures are only honest for frames really drawn.
            director->setDrawsScreen(_options.drawEveryFrame || frameTimes.enabled() || !names.empty());
            director->mainLoop(kFrameTime);
            frameTimes.record(frame);
            for (const std::string& name : names) {
                const std::string path = _options.outDir + "/" + name;
                if (eng::ScreenCapture::captureToFile(view, path, eng::Image::PngCompression::Fast)) {
                    ++pictures;
                } else {
                    eng::log("bramblo: could not write %s", path.c_str());
                }
            }
            scenes.insert(SceneManager::getInstance()->getCurScene());
            if (!session.quitRequested()) {
                continue;
            }
            // Monkeys and soaks go on: the game starts again in the same process, as after a relaunch.
            if (_options.monkeyEvents == 0 && _options.repeat == 1) {
                left = true;
                break;
            }
            session.relaunch(view);
            input.relaunched();
            ++restarts;
        }
        if (_options.repeat > 1) {
            std::printf("bramblo: play %d of %d: %zu live objects, %zu textures, %.0f MB resident\n", play,
                        _options.repeat, eng::RefTracker::liveCount(),
                        eng::TextureCache::getInstance()->getTextureCount(), residentMegabytes());
            std::fflush(stdout);
        }
    }
    std::error_code ignored;
    const std::string where = std::filesystem::absolute(_options.outDir, ignored).string();
    std::printf("bramblo: ran %d frames headless (%gx%g pixels); wrote %d picture%s to %s/\n", frame,
                frameSize.width, frameSize.height, pictures, pictures == 1 ? "" : "s", where.c_str());
    if (monkey) {
        std::string visited;
        for (int scene : scenes) {
            visited += " " + std::to_string(scene);
        }
        std::printf("bramblo: the monkey sent %ld events (seed %d); the game restarted %d times; scenes "
                    "visited:%s\n",
                    monkey->sent(), _options.seed, restarts, visited.c_str());
    } else if (restarts > 0) {
        std::printf("bramblo: the game restarted %d times\n", restarts);
    }
    if (left) {
        std::printf("bramblo: the game asked to leave after frame %d\n", frame);
    }
    const int status = input.finish(_options.outDir);
    director->reset();
    return status;
}
