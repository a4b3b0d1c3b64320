#pragma once

#include "autoplay/ButtonPress.hpp"
#include "autoplay/SettledWindow.hpp"
#include "autoplay/StepPlayer.hpp"

#include <vector>

class GateWindow;

// The fridge: opens the door, then carries each ingredient onto the counter's shadow of its
// type, in an order the seed shuffles; pictures the full counter and presses OK after the well
// done.
class FridgePlayer : public StepPlayer {
public:
    FridgePlayer();

    const char* stepName() const override { return "fridge"; }
    int windowType() const override;
    int boundFrames() const override { return 60 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    // The door's swing before the first ingredient is taken.
    static constexpr int kDoorFrames = 20;
    // The last ingredient's put-down before the picture.
    static constexpr int kFullCounterFrames = 20;

    void openDoor(AutoplayTurn& turn);
    void carryNext(AutoplayTurn& turn, GateWindow& fridge);
    void shuffleOrder(AutoplayTurn& turn, const GateWindow& fridge);

    SettledWindow<GateWindow> _window;
    int _doorOpenFrames = 0;
    int _fullFrames = 0;
    int _closedFrames = 0;
    bool _pictured = false;
    std::vector<int> _order;
    ButtonPress _ok;
};
