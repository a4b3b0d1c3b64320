/*
 * Plays the stirring as one or more strokes of a held tool. On each turn play first looks after a
 * stroke under way, then the finished step's OK, then a locked or run-out step, and only then
 * begins a new stroke. StirStroke plans the finger's gestures, while this player decides from the
 * window's state when to let go and which tool comes next.
 */
#include "autoplay/StirringPlayer.hpp"

#include "WindowType.hpp"
#include "props/Blender.hpp"
#include "props/Stirrer.hpp"
#include "windows/milkshake/StirMilkshakeMaterialWindow.hpp"

#include <algorithm>

StirringPlayer::StirringPlayer()
    : _window(EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL, "the bowl and its tools"),
      _ok(EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL, "Button_OK") {}

int StirringPlayer::windowType() const {
    return EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL;
}

void StirringPlayer::play(AutoplayTurn& turn) {
    StirMilkshakeMaterialWindow* step = _window.find(turn);
    if (!step) {
        return;
    }
    // The tools are drawn once, after the window has settled, and kept for the whole step.
    // kToolChoices has to match the number of values in Tools, since the draw is cast straight to
    // it.
    if (!_chosen) {
        _chosen = true;
        _tools = static_cast<Tools>(turn.choose(kToolChoices));
    }
    // A held finger is dealt with before the finished check, so it is lifted before OK is pressed.
    if (_stroke.holding()) {
        continueStroke(turn, *step);
        return;
    }
    if (step->isFinished()) {
        _ok.play(turn);
        return;
    }
    if (step->isInputLocked() || step->getStirTimeLeft() == 0.0f) {
        turn.waitFor("the tool to go home");
        return;
    }
    beginStroke(turn, *step);
}

void StirringPlayer::beginStroke(AutoplayTurn& turn, StirMilkshakeMaterialWindow& step) {
    // With WhiskThenMixer the first stroke (_strokes is 0) takes the whisk and later ones the
    // mixer.
    const bool mixer = _tools == Tools::Mixer || (_tools == Tools::WhiskThenMixer && _strokes > 0);
    _tool = mixer ? static_cast<SkCookingTools*>(step.getBlender()) : step.getStirrer();
    turn.waitFor(mixer ? "the mixer to be taken up" : "the whisk to be taken up");
    if (!_tool) {
        return;
    }
    const eng::Rect& bowl = step.getBowlArea();
    // The sway stays inside the bowl's walls: a bowl 300 wide leaves 150 - 40 = 110, less the wall
    // margin, while a wide one is held to 150.
    const float sway = std::min(kLongestSway, bowl.size.width / 2.0f -
                                                  StirMilkshakeMaterialWindow::kWallMargin - kSwayInset);
    if (_stroke.begin(turn, *_tool, {bowl.getMidX(), bowl.getMidY()}, sway)) {
        ++_strokes;
        _grasped = false;
    }
}

void StirringPlayer::continueStroke(AutoplayTurn& turn, StirMilkshakeMaterialWindow& step) {
    turn.waitFor("six seconds of stirring to count");
    if (step.getStirTimeLeft() == 0.0f || step.isInputLocked() || step.isFinished()) {
        _stroke.leave(turn, /* outOfBowl = */ false);
        return;
    }
    if (!_grasped) {
        // The press missed the tool: lift and try again.
        if (step.getHeldTool() != _tool) {
            _stroke.leave(turn, /* outOfBowl = */ false);
            return;
        }
        _grasped = true;
    }
    if (!_pictured && step.isInBowl() &&
        step.getStirTimeLeft() < StirMilkshakeMaterialWindow::kStirTime / 2.0f) {
        _pictured = true;
        turn.picture();
    }
    const bool changeTools = _tools == Tools::WhiskThenMixer && _strokes == 1;
    // Sways count 12 frames each, so the 150 are reached by the 13th sway, at 156.
    if (changeTools && _stroke.swayedFrames() >= kWhiskShareFrames) {
        _stroke.leave(turn, /* outOfBowl = */ true);
        return;
    }
    _stroke.next(turn);
}
