/*
 * Each call of play goes down a row of checks and acts on the first that applies, so a frame does
 * one thing: wait for the window, press the camera, let the flash run out, close the share window,
 * or press Eat.
 */
#include "autoplay/PhotoPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "engine/scene/LayerColor.hpp"
#include "windows/serving/PhotoWindow.hpp"

int PhotoPlayer::windowType() const {
    return EWINDOW_TYPE_PHOTO;
}

void PhotoPlayer::play(AutoplayTurn& turn) {
    const auto* window = dynamic_cast<const PhotoWindow*>(GameLook::shownWindow(windowType()));
    if (!window) {
        turn.waitFor("the photo window");
        return;
    }
    if (!_camera.pressed()) {
        _camera.play(turn);
        return;
    }
    const eng::LayerColor* flash = window->getFlashLayer();
    if (flash && flash->getNumberOfRunningActions() > 0) {
        turn.waitFor("the camera's flash to fade");
        return;
    }
    // This comes before Eat, so while the share window is shown no press is aimed at the button
    // behind it.
    if (GameLook::shownWindow(EWINDOW_TYPE_SHARE)) {
        if (_closeShare.ready()) {
            turn.picture();
        }
        _closeShare.play(turn);
        return;
    }
    if (_eat.ready()) {
        turn.picture();
    }
    _eat.play(turn);
}
