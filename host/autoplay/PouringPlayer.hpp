#pragma once

#include "autoplay/DeviceShake.hpp"
#include "autoplay/StepPlayer.hpp"

// The pouring: once the jug has slid in over the cup, shakes the device to pour; pictures the
// milkshake rising and waits for the great animation to lead on.
class PouringPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "pouring"; }
    int windowType() const override;
    int boundFrames() const override { return 30 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    static constexpr int kRisingPictureFrames = 60;

    int _pouredFrames = 0;
    bool _pictured = false;
    DeviceShake _shake;
};
