#pragma once

#include "WindowType.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/StepPlayer.hpp"

class SelectSuckerWindow;

// The straw: once the shelf has slid in, the right arrow turns to the page the seed picks, a
// straw of that page is dragged onto the cup, and with the straw standing in it Next goes on.
class StrawPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "straw"; }
    int windowType() const override;
    int boundFrames() const override { return 30 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    static constexpr int kDragFrames = 20;

    void dropStraw(AutoplayTurn& turn, const SelectSuckerWindow& window);

    int _page = -1;
    ButtonPress _next{EWINDOW_TYPE_SELECT_SUCKER, "Button_Next"};
};
