/*
 * Plays the milkshake machine by reading the window's current state on each turn and making the
 * one gesture that state calls for. The machine's own states drive the order, so a missed stop
 * needs no special path: when the state before the motor comes round again, startMotor re-arms the
 * stop and the next attempt follows. The kind of miss is drawn once and held in BlendingStop,
 * while the attempt count decides whether it still applies.
 */
#include "autoplay/BlendingPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/OutlinePoint.hpp"
#include "engine/ui/Layout.hpp"
#include "props/BlenderTool.hpp"
#include "props/FaceLoadingBar.hpp"
#include "windows/milkshake/MakeMilkshakeStates.hpp"
#include "windows/milkshake/MakeMilkshakeWindow.hpp"

#include <vector>

namespace {

// The motor button counts as ready when the window has it active and no visible layer swallows
// touches.
bool takesTouches(const MakeMilkshakeWindow& step) {
    const eng::ui::Layout* swallow = step.getSwallowTouchLayout();
    return step.isBtnActive() && (!swallow || !swallow->isVisible());
}

} // namespace

BlendingPlayer::BlendingPlayer()
    : _window(EWINDOW_TYPE_MAKE_MILKSHAKE, "the milkshake machine"),
      _ok(EWINDOW_TYPE_MAKE_MILKSHAKE, "Button_OK") {}

int BlendingPlayer::windowType() const {
    return EWINDOW_TYPE_MAKE_MILKSHAKE;
}

void BlendingPlayer::play(AutoplayTurn& turn) {
    MakeMilkshakeWindow* step = _window.find(turn);
    const BlenderTool* machine = step ? step->getBlenderTool() : nullptr;
    if (!machine) {
        return;
    }
    if (!_chosen) {
        _chosen = true;
        // The draw is 0, 1 or 2 and is cast straight to None, Early or Late, so kMissChoices must
        // match the enum's values.
        _stop = BlendingStop(static_cast<BlendingStop::Miss>(turn.choose(BlendingStop::kMissChoices)));
    }
    // Tested before the states, so once the blend has succeeded only OK is pressed, whatever state
    // the machine is in.
    if (step->hasBlendedInTime()) {
        _ok.play(turn);
        return;
    }
    const State<MakeMilkshakeWindow>* state = step->getStateMachine().getCurrentState();
    if (state == FromIdleToOpenClover::getInstance()) {
        openLid(turn, *machine);
    } else if (state == FromOpenCloverToPourIce::getInstance()) {
        _shake.play(turn, "the ice to pour at a shake");
    } else if (state == FromPourIceToPourMilkshake::getInstance()) {
        _shake.play(turn, "the mix to pour at a shake");
    } else if (state == FromPourMilkshakeToWaitClickBtnOn::getInstance()) {
        startMotor(turn, *step, *machine);
    } else if (state == FromWaitClickBtnOnToBlender::getInstance()) {
        stopMotor(turn, *step, *machine);
    }
}

void BlendingPlayer::openLid(AutoplayTurn& turn, const BlenderTool& machine) {
    turn.waitFor("the lid to open at a tap");
    // Taps on the first turn with the lid closed and then on every 60th, so a tap that did nothing
    // is repeated without hammering the lid.
    if (_closedFrames++ % ButtonPress::kRetapFrames != 0) {
        return;
    }
    const std::vector<eng::Vec2> lid = OutlinePoint::onScreen(machine, machine.getSkBodyPoly().getPolygon(),
                                                              OutlinePoint::Space::FromAnchor);
    if (!lid.empty()) {
        turn.tap(lid.front());
    }
}

void BlendingPlayer::startMotor(AutoplayTurn& turn, MakeMilkshakeWindow& step, const BlenderTool& machine) {
    turn.waitFor("the motor to start at a press on the button");
    // Re-arms the stop: without this, a retry after a miss would never press the button again.
    _stopPressed = false;
    // Only turns in a row count; one blocked turn starts the wait again. At 30 the count returns
    // to 0, so if the motor does not start, another press comes after 30 more ready turns.
    _readyFrames = takesTouches(step) ? _readyFrames + 1 : 0;
    if (_readyFrames >= kReactionFrames) {
        _readyFrames = 0;
        pressButton(turn, machine);
    }
}

void BlendingPlayer::stopMotor(AutoplayTurn& turn, MakeMilkshakeWindow& step, const BlenderTool& machine) {
    turn.waitFor("the face bar to smile, to stop the motor");
    const FaceLoadingBar* bar = step.getFaceLoadingBar();
    if (_stopPressed || !bar) {
        return;
    }
    const bool happy = bar->getFaceStat() == EFACE_STAT_MID;
    if (!_stop.pressNow(_attempts, happy, bar->getPercent())) {
        return;
    }
    // Judged before _attempts goes up, so a stop that is meant to miss is not pictured.
    if (_stop.meantInTime(_attempts)) {
        turn.picture();
    }
    // One press per run of the motor: the bar may stay past the threshold on later turns, and
    // pressing again would use up another attempt.
    _stopPressed = true;
    ++_attempts;
    pressButton(turn, machine);
}

void BlendingPlayer::pressButton(AutoplayTurn& turn, const BlenderTool& machine) {
    const std::vector<eng::Vec2> button =
        OutlinePoint::onScreen(machine, machine.getSkBtnPoly().getPolygon(), OutlinePoint::Space::FromAnchor);
    if (!button.empty()) {
        turn.tap(button.front());
    }
}
