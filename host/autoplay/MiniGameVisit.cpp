/*
 * Steers one mini-game round by looking, on each call, at which layer is running and doing the one
 * thing that leads on from there: overlay button, list item, preview start, round, verdict. Hardly
 * any progress is remembered, so an unexpected screen is just another starting point. The
 * exceptions are the flags for the pictured verdict and for its pressed button; once the latter is
 * set, play only watches for the way out. Most taps are followed by a short pause, so that the
 * next look does not act on a screen still changing. The round itself is left to the derived class
 * through playRound.
 */
#include "autoplay/MiniGameVisit.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "engine/base/Log.hpp"
#include "engine/ui/Helper.hpp"
#include "minigames/MiniBaseLayer.hpp"
#include "minigames/MiniGame.hpp"
#include "minigames/MiniGamePreview.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniLoadingLayer.hpp"
#include "windows/MessageBoxWindow.hpp"
#include "windows/WindowBase.hpp"

namespace {

// The list, preview and loading layers count as well as a game, so passing through one of them on
// the way back is not taken for having arrived.
bool inTheMiniGames() {
    return GameLook::runningLayer<MiniBaseLayer>() || GameLook::runningLayer<MiniGamePreview>() ||
           GameLook::runningLayer<MiniGame>() || GameLook::runningLayer<MiniLoadingLayer>();
}

// The button of that name on a panel, once it has popped in.
eng::ui::Widget* settledButton(eng::Node* panel, const char* name) {
    eng::ui::Widget* button = panel ? eng::ui::Helper::seekWidgetByName(panel, name) : nullptr;
    if (!button || !button->isVisible() || button->getNumberOfRunningActions() > 0) {
        return nullptr;
    }
    return button;
}

} // namespace

MiniGameVisit::MiniGameVisit(int gameIndex, const std::string& gameName, Outcome outcome, int boundSeconds)
    : _gameIndex(gameIndex), _gameName(gameName),
      _stepName(gameName + (outcome == Outcome::Won ? " won" : " lost")), _outcome(outcome),
      _boundFrames(boundSeconds * 60) {}

int MiniGameVisit::windowType() const {
    return EWINDOW_TYPE_MENU;
}

void MiniGameVisit::play(AutoplayTurn& turn) {
    // Tested before the layers: after Retry the same game is running again, and would otherwise be
    // played a second time by this visit.
    if (_answered) {
        waitForTheWayOut(turn);
    } else if (MiniBaseLayer* game = GameLook::runningLayer<MiniBaseLayer>()) {
        // A different game can be running if the visit was led astray; it has to be left before
        // the right one can be picked.
        if (game->getGameIndex() == _gameIndex) {
            playTheGame(turn, *game);
        } else {
            leaveAnotherGame(turn, *game);
        }
    } else if (MiniGamePreview* preview = GameLook::runningLayer<MiniGamePreview>()) {
        startFromThePreview(turn, *preview);
    } else if (const MiniGame* list = GameLook::runningLayer<MiniGame>()) {
        pickFromTheList(turn, *list);
    } else if (GameLook::runningLayer<MiniLoadingLayer>()) {
        turn.waitFor("the mini-games' loading screen to show the list");
    } else {
        openFromTheStep(turn);
    }
}

bool MiniGameVisit::closeWhatCoversTheStep(AutoplayTurn& turn) {
    std::optional<eng::Vec2> close;
    const char* cover = nullptr;
    if (MessageBoxWindow* box = GameLook::shownMessageBox()) {
        // A box left open over the step (go home? the photo saved) is answered no, or OK.
        cover = "the message box";
        close = GameLook::widgetCentre(box, "Button_No");
        // A box without a visible No falls back to its OK button.
        close = close ? close : GameLook::widgetCentre(box, "Button_Ok");
    } else if (GameLook::shownWindow(EWINDOW_TYPE_SHARE)) {
        cover = "the camera's share pop-up";
        close = GameLook::widgetCentre(EWINDOW_TYPE_SHARE, "Button_close");
    } else {
        return false;
    }
    turn.waitFor(std::string(cover) + " over the step to close");
    // With no button to tap yet the call still pauses and returns true, so the overlay beneath is
    // not touched while it is covered.
    if (close) {
        eng::log("autoplay: closing %s over the step", cover);
        turn.tap(*close);
    }
    turn.pause(kSettleFrames);
    return true;
}

void MiniGameVisit::openFromTheStep(AutoplayTurn& turn) {
    if (closeWhatCoversTheStep(turn)) {
        return;
    }
    const WindowBase* menu = GameLook::shownWindow(EWINDOW_TYPE_MENU);
    // The button has already been pressed, so a second tap is held back until the mini-games
    // appear.
    if (menu && menu->isMiniGamePending()) {
        turn.waitFor("the mini-games to open after the overlay's button");
        return;
    }
    turn.waitFor("the menu overlay's mini-game button");
    const std::optional<eng::Vec2> button = GameLook::widgetCentre(EWINDOW_TYPE_MENU, "Button_mini");
    // A button found before frame 60 is left alone, even if it already has a centre to tap.
    if (button && turn.framesInStep() >= kButtonAppearFrames) {
        turn.tap(*button);
        turn.pause(kSettleFrames);
    }
}

void MiniGameVisit::pickFromTheList(AutoplayTurn& turn, const MiniGame& list) {
    turn.waitFor("the list's " + _gameName + " item");
    // Items are matched by tag, not by place in the list. With no match nothing is tapped, and the
    // wait set above stands until a later call finds the item.
    for (const eng::ui::Widget* item : list.getItems()) {
        if (item->getTag() == _gameIndex) {
            turn.tap(GameLook::centreOf(*item));
            turn.pause(kSettleFrames);
            return;
        }
    }
}

void MiniGameVisit::startFromThePreview(AutoplayTurn& turn, MiniGamePreview& preview) {
    if (preview.getGameIndex() != _gameIndex) {
        // The back key goes back to the list.
        turn.back();
        turn.pause(kSettleFrames);
        return;
    }
    turn.waitFor("the " + _gameName + " preview's start button");
    if (const std::optional<eng::Vec2> start = GameLook::widgetCentre(&preview, "Button_Start")) {
        turn.tap(*start);
        turn.pause(kSettleFrames);
    }
}

void MiniGameVisit::playTheGame(AutoplayTurn& turn, MiniBaseLayer& game) {
    switch (game.getPanelState()) {
    case MiniBaseLayer::kPanelPause:
        // The back key closes the pause panel.
        turn.waitFor("the paused " + _gameName + " to go on");
        turn.back();
        turn.pause(kSettleFrames);
        break;
    case MiniBaseLayer::kPanelGameOver:
        answerTheVerdict(turn, game);
        break;
    default:
        playRound(turn, game);
        break;
    }
}

void MiniGameVisit::answerTheVerdict(AutoplayTurn& turn, MiniBaseLayer& game) {
    // The verdict is read from the game, not from the outcome this visit wants, because it decides
    // which button the card has.
    const bool won = game.isTargetReached();
    // A lost game offers Retry; a won one only Quit.
    eng::ui::Widget* button = settledButton(game.getGameOverPanel(), won ? "Button_Quit" : "Button_Retry");
    if (!button) {
        turn.waitFor("the " + _gameName + " verdict card's buttons");
        return;
    }
    // Wanted means the verdict matches the outcome asked for. If the visit should lose but the
    // target was reached, won is true and playingToWin false, so Quit is tapped and the visit
    // finds its way in again. If it should win but lost, Retry starts another round.
    const bool wanted = won == playingToWin();
    // The picture and the tap fall in separate calls, so the card is still up when the picture is
    // asked for; the flag lets the next call go on to the tap.
    if (wanted && !_verdictPictured) {
        _verdictPictured = true;
        eng::log("autoplay: %s %s with %d coins of %d", _gameName.c_str(), won ? "won" : "lost",
                 game.getScore(), MiniGameTable::getTarget(_gameIndex));
        turn.picture();
        return;
    }
    turn.tap(GameLook::centreOf(*button));
    turn.pause(kSettleFrames);
    // Stays false after an unwanted verdict, which sends the next call back through the layer
    // checks instead of to the way out.
    _answered = wanted;
}

void MiniGameVisit::leaveAnotherGame(AutoplayTurn& turn, MiniBaseLayer& game) {
    turn.waitFor("another mini-game to close");
    const int panel = game.getPanelState();
    // Leaving a game under way takes at least two calls: the first pauses it, a later one presses
    // Quit once that button has settled. Any state other than playing or paused is handled through
    // the game-over panel.
    if (panel == MiniBaseLayer::kPanelPlaying) {
        // The back key pauses it; the pause panel's Quit leaves.
        turn.back();
    } else if (eng::ui::Widget* quit = settledButton(
                   panel == MiniBaseLayer::kPanelPause ? game.getPausePanel() : game.getGameOverPanel(),
                   "Button_Quit")) {
        turn.tap(GameLook::centreOf(*quit));
    }
    turn.pause(kSettleFrames);
}

void MiniGameVisit::waitForTheWayOut(AutoplayTurn& turn) {
    if (playingToWin()) {
        const WindowBase* menu = GameLook::shownWindow(EWINDOW_TYPE_MENU);
        // A pending request on the overlay means the mini-games may yet open, so the step does not
        // count as reached. A menu that is not shown counts as nothing pending.
        _finished = !inTheMiniGames() && !(menu && menu->isMiniGamePending());
        turn.waitFor("the way back from " + _gameName + " to the cooking step");
        return;
    }
    const MiniBaseLayer* game = GameLook::runningLayer<MiniBaseLayer>();
    // After a loss the visit ends inside the game, once the same game runs with its game-over
    // panel gone. The tour's next step wants that game won and can play on from there, without
    // going through the list.
    _finished =
        game && game->getGameIndex() == _gameIndex && game->getPanelState() != MiniBaseLayer::kPanelGameOver;
    turn.waitFor("a new " + _gameName + " after Retry");
}
