#pragma once

#include "WindowType.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/StepPlayer.hpp"

// The photo: the camera is pressed; once its flash has faded the photo is pictured (in the share
// pop-up, where the flash opens one, which is then closed) and Eat goes on to the eating.
class PhotoPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "photo"; }
    int windowType() const override;
    int boundFrames() const override { return 20 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    ButtonPress _camera{EWINDOW_TYPE_PHOTO, "Button_Camera"};
    ButtonPress _closeShare{EWINDOW_TYPE_SHARE, "Button_close"};
    ButtonPress _eat{EWINDOW_TYPE_PHOTO, "Button_Eat"};
};
