#pragma once

#include "WindowType.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/StepPlayer.hpp"

class SkCookingTools;
class StirJamMaterialWindow;

// The jam stirring: once the fruit has sunk, by the seed either the mixer is held in the bowl
// until the stirring is done, or the whisk is first swept from wall to wall for two seconds and
// taken out, and the mixer does the rest. The well-done's OK goes back to the jam flavours.
class JamStirringPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "jam stirring"; }
    int windowType() const override;
    int boundFrames() const override { return 40 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    static constexpr int kIntoBowlFrames = 25;
    static constexpr int kSweepFrames = 20;
    static constexpr int kSweeps = 6;
    // Half the width the whisk sweeps, round the bowl's middle.
    static constexpr float kSweepReach = 130.0f;
    // The mixer stays on a little after the stirring time runs out: the step then takes it home.
    static constexpr int kHoldAfterFrames = 40;
    static constexpr int kPictureIntoHold = 120;

    void sweepWhisk(AutoplayTurn& turn, const StirJamMaterialWindow& window);
    void holdMixer(AutoplayTurn& turn, const StirJamMaterialWindow& window);

    bool _chosen = false;
    bool _whiskFirst = false;
    bool _whiskDone = false;
    bool _mixerHeld = false;
    ButtonPress _ok{EWINDOW_TYPE_STIR_JAM_MATERIAL, "Button_OK"};
};
