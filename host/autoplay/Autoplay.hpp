#pragma once

#include "InputScript.hpp"
#include "autoplay/GesturePlan.hpp"
#include "autoplay/StepPlayer.hpp"
#include "autoplay/StepStorm.hpp"

#include <memory>
#include <random>
#include <string>
#include <vector>

// The robot player: follows the game from launch, hands each scene to its step player and turns
// their gestures into input events for the frame, as an input script would. It ends when the
// last step says the play is over (or where no player exists), and stalls when a step outlasts
// its bound.
class Autoplay {
public:
    enum class State { Playing, Done, Stalled };
    // A step's picture and the label it carries on the storyboard.
    struct Picture {
        std::string name;
        std::string label;
    };
    static constexpr int kLaunchScene = -1;

    struct Settings {
        unsigned seed = 1;
        // Plays the mini-game tour at its step before the step's own player.
        bool miniGames = false;
        // Monkey events stormed at the starts of the steps (0 = none).
        long stormEvents = 0;
    };

    explicit Autoplay(const Settings& settings);
    ~Autoplay();

    // The events to deliver before the frame's update (shots are written after it is drawn).
    std::vector<ScriptEvent> eventsAt(int frame);

    // The game was launched again in the same process (a back key left it): the robot follows
    // it from its launch.
    void relaunched();

    State state() const { return _state; }
    // Why it ended: the play over, the stall or the scene without a player.
    const std::string& message() const { return _message; }
    const std::vector<Picture>& pictures() const { return _pictures; }
    const StepStorm& storm() const { return _storm; }

private:
    void enterScene(int scene, int frame);
    void beginStep(int frame);
    std::vector<ScriptEvent> stormAt(int frame);
    // The next step to play in the scene: the tour's while it lasts, then the scene's own.
    std::unique_ptr<StepPlayer> stepFor(int scene) const;
    void stop(State state, std::string message);

    bool _miniGames;
    int _tourStepsDone = 0;
    std::mt19937 _random;
    StepStorm _storm;
    GesturePlan _plan;
    std::unique_ptr<StepPlayer> _player;
    int _scene = kLaunchScene - 1;
    int _stepStart = 0;
    std::string _waitingFor;
    bool _pictured = false;
    State _state = State::Playing;
    std::string _message;
    std::vector<Picture> _pictures;
};
