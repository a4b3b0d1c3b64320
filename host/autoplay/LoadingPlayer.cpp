/*
 * States its wait on each call and asks for one picture, at frame 60 of the step or later.
 */
#include "autoplay/LoadingPlayer.hpp"

void LoadingPlayer::play(AutoplayTurn& turn) {
    turn.waitFor("the loading screen to go on by itself");
    if (!_pictured && turn.framesInStep() >= kPictureFrame) {
        _pictured = true;
        turn.picture();
    }
}
