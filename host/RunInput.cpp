/*
 * Merges the input sources of a run into one list per frame and turns the way the run ended into
 * an exit status. For each frame the script's events come first, then the robot's, and what is
 * left after the deaf-scene filter is recorded and returned. Callers open() the recording before
 * the first frame, ask for events with rising frame numbers, and call finish() once the loop is
 * over. Without the robot, just strict mode can make the status non-zero.
 */
#include "RunInput.hpp"

#include "autoplay/GameLook.hpp"
#include "autoplay/StoryboardSheet.hpp"
#include "engine/base/MissingContent.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The test build can make one scene's window deaf: its touches never arrive, so its step stalls.
int deafSceneForTests() {
#ifdef BRAMBLO_TEST_HOOKS
    if (const char* scene = std::getenv("BRAMBLO_TEST_DEAF_SCENE")) {
        return std::atoi(scene);
    }
#endif
    // One below the launch scene stands for "no scene", as it does in Autoplay::relaunched().
    return Autoplay::kLaunchScene - 1;
}

// Back keys, tilts and shots are not touches, so they still get through to a deaf scene.
bool isTouch(const ScriptEvent& event) {
    return event.kind == ScriptEvent::Kind::Down || event.kind == ScriptEvent::Kind::Move ||
           event.kind == ScriptEvent::Kind::Up;
}

} // namespace

RunInput::RunInput(const HostOptions& options, InputScript script, long stormEvents)
    : _options(options), _script(std::move(script)), _stormEvents(stormEvents),
      _deafScene(deafSceneForTests()) {
    // Made in the body because newRobot() reads _stormEvents, which is declared, and so
    // initialised, after _autoplay.
    _autoplay = newRobot();
}

std::unique_ptr<Autoplay> RunInput::newRobot() const {
    if (!_options.autoplay) {
        return nullptr;
    }
    // Each robot starts from the same seed, so every play of a soak begins with the same random
    // sequence.
    return std::make_unique<Autoplay>(
        Autoplay::Settings{static_cast<unsigned>(_options.seed), _options.autoplayMiniGames, _stormEvents});
}

bool RunInput::open(std::string& error) {
    if (!_options.recordFile.empty() && !_recorder.open(_options.recordFile)) {
        error = "cannot write the recording " + _options.recordFile;
        return false;
    }
    return true;
}

std::vector<ScriptEvent> RunInput::eventsAt(int frame) {
    std::vector<ScriptEvent> events = _script.eventsAt(frame);
    if (_autoplay) {
        for (ScriptEvent& event : _autoplay->eventsAt(frame)) {
            events.push_back(std::move(event));
        }
    }
    // Filtering comes before recording, so the recording holds the events the game was given and
    // not the ones withheld.
    if (GameLook::currentScene() == _deafScene) {
        events.erase(std::remove_if(events.begin(), events.end(), isTouch), events.end());
    }
    for (const ScriptEvent& event : events) {
        _recorder.record(frame, event);
    }
    return events;
}

bool RunInput::finished() const {
    return _autoplay && _autoplay->state() != Autoplay::State::Playing;
}

void RunInput::relaunched() {
    if (_autoplay) {
        _autoplay->relaunched();
    }
}

// The old robot is dropped with its pictures and message, so finish() reports on the last play
// alone. A robot still playing is replaced too; a stalled one is kept so that its verdict
// survives.
bool RunInput::playAgain() {
    if (!_autoplay || _autoplay->state() == Autoplay::State::Stalled) {
        return false;
    }
    _autoplay = newRobot();
    return true;
}

int RunInput::finish(const std::string& outDir) {
    int status = 0;
    if (_autoplay) {
        // A robot still in the Playing state counts as stalled here: a run cut short by its frame
        // limit or a closed window exits with 1.
        const bool stalled = _autoplay->state() != Autoplay::State::Done;
        std::vector<std::pair<std::string, std::string>> cells;
        for (const Autoplay::Picture& picture : _autoplay->pictures()) {
            cells.emplace_back(picture.name, picture.label);
        }
        const std::string sheet = outDir + "/storyboard.png";
        if (!cells.empty() && StoryboardSheet::write(outDir, cells, sheet)) {
            std::printf("autoplay: the storyboard is %s\n", sheet.c_str());
        }
        const std::string& message = _autoplay->message().empty()
                                         ? std::string("autoplay: the run ended before the play did")
                                         : _autoplay->message();
        std::fprintf(stalled ? stderr : stdout, "%s\n", message.c_str());
        const StepStorm& storm = _autoplay->storm();
        if (storm.bursts() > 0) {
            std::printf("autoplay: the monkey stormed %d steps with %ld events (seed %d)\n", storm.bursts(),
                        storm.sent(), _options.seed);
        }
        status = stalled ? 1 : 0;
    }
    // Missing content turns even a finished play's 0 into 1. The report is printed after the
    // robot's verdict and does not hide it.
    if ((_options.strict || _autoplay) && !strictReport()) {
        status = 1;
    }
    return status;
}

bool RunInput::strictReport() const {
    const auto& missing = eng::MissingContent::entries();
    if (missing.empty()) {
        return true;
    }
    std::fprintf(stderr, "bramblo: %zu piece%s of content asked for and not found:\n", missing.size(),
                 missing.size() == 1 ? "" : "s");
    for (const auto& [what, times] : missing) {
        std::fprintf(stderr, "  %s (%d time%s)\n", what.c_str(), times, times == 1 ? "" : "s");
    }
    return false;
}
