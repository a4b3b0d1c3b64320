#pragma once

#include "autoplay/BlendingStop.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/DeviceShake.hpp"
#include "autoplay/SettledWindow.hpp"
#include "autoplay/StepPlayer.hpp"

class BlenderTool;
class MakeMilkshakeWindow;

// The blending: taps the machine's lid, shakes the ice in and the mix in, presses the button to
// start the motor and again to stop it (see BlendingStop), retrying after a miss; pictures the
// happy face at the stop that works and presses OK after the well done.
class BlendingPlayer : public StepPlayer {
public:
    BlendingPlayer();

    const char* stepName() const override { return "blending"; }
    int windowType() const override;
    int boundFrames() const override { return 70 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    // A child's look at the machine, and at the result of a missed stop, before the next press.
    static constexpr int kReactionFrames = 30;

    void openLid(AutoplayTurn& turn, const BlenderTool& machine);
    void startMotor(AutoplayTurn& turn, MakeMilkshakeWindow& step, const BlenderTool& machine);
    void stopMotor(AutoplayTurn& turn, MakeMilkshakeWindow& step, const BlenderTool& machine);
    // Taps the middle of the machine's button.
    void pressButton(AutoplayTurn& turn, const BlenderTool& machine);

    SettledWindow<MakeMilkshakeWindow> _window;
    int _readyFrames = 0;
    int _attempts = 0;
    int _closedFrames = 0;
    bool _stopPressed = false;
    bool _chosen = false;
    BlendingStop _stop{BlendingStop::Miss::None};
    DeviceShake _shake;
    ButtonPress _ok;
};
