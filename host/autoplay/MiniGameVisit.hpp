#pragma once

#include "autoplay/StepPlayer.hpp"

#include <string>

class MiniBaseLayer;
class MiniGame;
class MiniGamePreview;

// One round of a mini-game opened from the menu overlay of a cooking step: the way in (the
// overlay's mini-game button, the loading screen, the list, the preview's Start), the round
// played to the wanted end by the game's own player, a picture of that verdict, and the way out:
// Retry after the loss, Quit after the win and back to the step. It goes by what each screen
// shows, so a round that ends the other way, or a screen it did not expect, leads it round again.
class MiniGameVisit : public StepPlayer {
public:
    enum class Outcome { Lost, Won };

    // The bound leaves room for two rounds: a round that a storm spoils is played again.
    MiniGameVisit(int gameIndex, const std::string& gameName, Outcome outcome, int boundSeconds);

    const char* stepName() const override { return _stepName.c_str(); }
    int windowType() const override;
    int boundFrames() const override { return _boundFrames; }
    void play(AutoplayTurn& turn) override;
    bool finished() const override { return _finished; }

protected:
    bool playingToWin() const { return _outcome == Outcome::Won; }
    // One turn of the round while the game is under way.
    virtual void playRound(AutoplayTurn& turn, MiniBaseLayer& game) = 0;

private:
    // Frames given to a tapped button's screen to react before the next look.
    static constexpr int kSettleFrames = 10;
    // The overlay's button pops in as the step appears.
    static constexpr int kButtonAppearFrames = 60;

    // What a storm may leave open over the step; false when nothing covers it.
    bool closeWhatCoversTheStep(AutoplayTurn& turn);
    void openFromTheStep(AutoplayTurn& turn);
    void pickFromTheList(AutoplayTurn& turn, const MiniGame& list);
    void startFromThePreview(AutoplayTurn& turn, MiniGamePreview& preview);
    void playTheGame(AutoplayTurn& turn, MiniBaseLayer& game);
    void answerTheVerdict(AutoplayTurn& turn, MiniBaseLayer& game);
    void leaveAnotherGame(AutoplayTurn& turn, MiniBaseLayer& game);
    void waitForTheWayOut(AutoplayTurn& turn);

    int _gameIndex;
    std::string _gameName;
    std::string _stepName;
    Outcome _outcome;
    int _boundFrames;
    bool _verdictPictured = false;
    // The wanted verdict's button is pressed: Retry or Quit.
    bool _answered = false;
    bool _finished = false;
};
