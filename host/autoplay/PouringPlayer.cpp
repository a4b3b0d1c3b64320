/*
 * Two stages are told apart by the window's own hasPoured(): before it the device shake is played,
 * after it nothing more is pressed and a single picture is taken while play waits.
 */
#include "autoplay/PouringPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "windows/milkshake/PourMilkshakeWindow.hpp"

int PouringPlayer::windowType() const {
    return EWINDOW_TYPE_POUR_MILKSHAKE;
}

void PouringPlayer::play(AutoplayTurn& turn) {
    const auto* step =
        dynamic_cast<const PourMilkshakeWindow*>(GameLook::shownWindow(EWINDOW_TYPE_POUR_MILKSHAKE));
    if (!step) {
        turn.waitFor("the cup and the jug to show");
        return;
    }
    if (!step->hasPoured()) {
        _shake.play(turn, step->getSkHand() ? "the milkshake to pour at a shake"
                                            : "the jug to slide in over the cup");
        return;
    }
    turn.waitFor("the great animation to lead on to the jam flavours");
    // The flag is tested first, so counting stops once the picture is taken; with
    // kRisingPictureFrames at 60, that is on the 60th call after the pour.
    if (!_pictured && ++_pouredFrames >= kRisingPictureFrames) {
        _pictured = true;
        turn.picture();
    }
}
