#pragma once

#include "autoplay/StepPlayer.hpp"

// The title: waits for the start button to finish appearing, pictures the title and presses
// start inside the button's outline.
class TitlePlayer : public StepPlayer {
public:
    const char* stepName() const override { return "title"; }
    int windowType() const override;
    int boundFrames() const override { return 20 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    // The entrance's clouds and sparkles settle a little after the button unlocks.
    static constexpr int kSettleFrames = 30;

    int _unlockedFrames = 0;
    bool _pressed = false;
};
