/*
 * Plays the game as a robot, giving out one frame's input events at a time. eventsAt() compares
 * the current scene with the last one seen, and a change picks a StepPlayer for the new step and
 * may start a monkey storm. While no gesture is under way, the player gets a turn to add to the
 * shared gesture plan, from which each frame's events are then taken. The play ends as Done when a
 * player says so or a scene has no player, and as Stalled when a step outlasts its bound. After
 * that no more events come.
 */
#include "autoplay/Autoplay.hpp"

#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "autoplay/BlendingPlayer.hpp"
#include "autoplay/CupPlayer.hpp"
#include "autoplay/CuttingPlayer.hpp"
#include "autoplay/DecoratingPlayer.hpp"
#include "autoplay/EatingPlayer.hpp"
#include "autoplay/FridgePlayer.hpp"
#include "autoplay/GameLook.hpp"
#include "autoplay/IngredientsPlayer.hpp"
#include "autoplay/JamFlavourPlayer.hpp"
#include "autoplay/JamIngredientsPlayer.hpp"
#include "autoplay/JamStirringPlayer.hpp"
#include "autoplay/LoadingPlayer.hpp"
#include "autoplay/MiniGameTour.hpp"
#include "autoplay/PhotoPlayer.hpp"
#include "autoplay/PouringPlayer.hpp"
#include "autoplay/StirringPlayer.hpp"
#include "autoplay/StrawPlayer.hpp"
#include "autoplay/TitlePlayer.hpp"
#include "engine/scene/Director.hpp"

#include <cstdio>

namespace {

std::unique_ptr<StepPlayer> playerFor(int scene) {
    switch (scene) {
    case Autoplay::kLaunchScene:
        return std::make_unique<LoadingPlayer>("loading", EWINDOW_TYPE_LOADING);
    case 0:
        return std::make_unique<TitlePlayer>();
    case 1:
        return std::make_unique<LoadingPlayer>("second loading", EWINDOW_TYPE_SECOND_LOADING);
    case 2:
        return std::make_unique<FridgePlayer>();
    case 3:
        return std::make_unique<IngredientsPlayer>();
    case 4:
        return std::make_unique<StirringPlayer>();
    case 5:
        return std::make_unique<BlendingPlayer>();
    case 6:
        return std::make_unique<CupPlayer>();
    case 7:
        return std::make_unique<PouringPlayer>();
    case 8:
        return std::make_unique<JamFlavourPlayer>();
    case 9:
        return std::make_unique<JamIngredientsPlayer>();
    case 10:
        return std::make_unique<CuttingPlayer>();
    case 11:
        return std::make_unique<JamStirringPlayer>();
    case 12:
        return std::make_unique<DecoratingPlayer>();
    case 13:
        return std::make_unique<StrawPlayer>();
    case 14:
        return std::make_unique<PhotoPlayer>();
    case 15:
        return std::make_unique<EatingPlayer>();
    default:
        // beginStep() takes a null player as the end of the play, not as a stall.
        return nullptr;
    }
}

// The launch and every step; the mini-game tour adds its rounds.
int stepsInAPlay(bool miniGames) {
    return 1 + SceneManager::kSceneCount + (miniGames ? MiniGameTour::kStepCount : 0);
}

std::string sceneName(int scene) {
    return scene == Autoplay::kLaunchScene ? "launch" : "scene " + std::to_string(scene);
}

std::string pictureName(std::size_t index, int scene, const std::string& step) {
    char prefix[16];
    // The number keeps the pictures in play order and their names distinct: index 3, scene 16 and
    // "reached" give "04-scene-16-reached", with the spaces turned into dashes.
    std::snprintf(prefix, sizeof prefix, "%02zu-", index + 1);
    std::string name = prefix + sceneName(scene) + "-" + step;
    for (char& c : name) {
        c = c == ' ' ? '-' : c;
    }
    return name;
}

} // namespace

// The robot's choices and the storm start from the same seed but are seeded separately, so a seed
// repeats both.
Autoplay::Autoplay(const Settings& settings)
    : _miniGames(settings.miniGames), _random(settings.seed),
      _storm(settings.stormEvents, stepsInAPlay(settings.miniGames), settings.seed) {}

Autoplay::~Autoplay() = default;

void Autoplay::stop(State state, std::string message) {
    _state = state;
    _message = std::move(message);
}

void Autoplay::enterScene(int scene, int frame) {
    _scene = scene;
    beginStep(frame);
}

// The gesture plan is left alone, so a gesture begun in the last step still runs to its end and
// its finger comes up.
void Autoplay::beginStep(int frame) {
    _stepStart = frame;
    _waitingFor.clear();
    _pictured = false;
    _player = stepFor(_scene);
    if (!_player) {
        char line[96];
        std::snprintf(line, sizeof line, "autoplay: no player for scene %d yet; stopping", _scene);
        stop(State::Done, line);
        return;
    }
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    _storm.start(screen.width, screen.height);
}

void Autoplay::relaunched() {
    // No scene has been seen yet, so the next eventsAt() finds a change and starts a step even if
    // the launch scene is showing again. Gestures planned for the old game are dropped; the
    // pictures and the tour's progress stay.
    _scene = kLaunchScene - 1;
    _plan = GesturePlan();
}

std::unique_ptr<StepPlayer> Autoplay::stepFor(int scene) const {
    // The tour's rounds come first on this scene; once all are done the same scene gets its
    // ordinary player.
    if (_miniGames && scene == MiniGameTour::kScene && _tourStepsDone < MiniGameTour::kStepCount) {
        return MiniGameTour::step(_tourStepsDone);
    }
    return playerFor(scene);
}

std::vector<ScriptEvent> Autoplay::stormAt(int frame) {
    // The robot's last gesture ends before the storm; the step's time starts after it, and a
    // scene the storm leads to is followed once it is over.
    std::vector<ScriptEvent> events = _plan.busy(frame) ? _plan.take(frame) : _storm.nextFrame();
    // Moved on with each frame of the storm: if frame 200 is its last, the step starts at 201, and
    // its player sees frame 0 there.
    _stepStart = frame + 1;
    return events;
}

std::vector<ScriptEvent> Autoplay::eventsAt(int frame) {
    if (_state != State::Playing) {
        return {};
    }
    if (_storm.raging()) {
        return stormAt(frame);
    }
    const int scene = GameLook::currentScene();
    if (scene != _scene) {
        enterScene(scene, frame);
    } else if (_player && _player->finished()) {
        // The scene is unchanged but its player is done, as after a round of the tour. The count
        // goes up before beginStep(), which uses it to pick the next round or the ordinary player.
        ++_tourStepsDone;
        beginStep(frame);
    }
    // Asked again because beginStep() may just have started a storm, which then takes this frame
    // already.
    if (_storm.raging()) {
        return stormAt(frame);
    }
    const int framesInStep = frame - _stepStart;
    if (!_player) {
        // The scene the robot reached is the last picture.
        _pictures.push_back(
            {pictureName(_pictures.size(), scene, "reached"), sceneName(scene) + ": reached"});
        // beginStep() has already set the state to Done, so this branch runs once. The shot is
        // returned directly, since a planned one would not be fetched on a later frame.
        return {{ScriptEvent::Kind::Shot, 0.0f, 0.0f, 0.0f, _pictures.back().name}};
    }
    // Checked before the plan, so a long gesture cannot hide a stall. With a bound of 600, frame
    // 600 of the step still plays and 601 stalls.
    if (framesInStep > _player->boundFrames()) {
        char line[512];
        std::snprintf(line, sizeof line,
                      "autoplay: scene %d (%s, window %d) stalled after %d frames waiting for %s", scene,
                      _player->stepName(), _player->windowType(), framesInStep,
                      _waitingFor.empty() ? "nothing it could name" : _waitingFor.c_str());
        stop(State::Stalled, line);
        return {};
    }
    if (!_plan.busy(frame)) {
        AutoplayTurn turn(frame, framesInStep, _plan, _random);
        _player->play(turn);
        if (!turn.waitingFor().empty()) {
            // The last thing named is kept through turns that name nothing, so that a stall
            // message can still tell it.
            _waitingFor = turn.waitingFor();
        }
        // One picture a step: later requests are ignored until beginStep() clears the flag.
        if (turn.pictureTaken() && !_pictured) {
            _pictured = true;
            _pictures.push_back({pictureName(_pictures.size(), scene, _player->stepName()),
                                 sceneName(scene) + ": " + _player->stepName()});
            _plan.shot(frame + turn.pictureDelay(), _pictures.back().name);
        }
        if (turn.playOver()) {
            // Events planned for this frame still go out below; those planned for later frames do
            // not.
            stop(State::Done, "autoplay: the play is over");
        }
    }
    return _plan.take(frame);
}
