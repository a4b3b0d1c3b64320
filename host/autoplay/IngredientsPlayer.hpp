#pragma once

#include "autoplay/ButtonPress.hpp"
#include "autoplay/SettledWindow.hpp"
#include "autoplay/StepPlayer.hpp"

class SelectMilkshakeMaterialWindow;

class SkMaterialBase;

// The ingredients into the bowl: carries the ingredient whose turn it is over the bowl and taps
// it to pour, five times; on some seeds it first reaches for one whose turn it is not, which
// stays put. Pictures the last pour and presses OK after the well done.
class IngredientsPlayer : public StepPlayer {
public:
    IngredientsPlayer();

    const char* stepName() const override { return "ingredients"; }
    int windowType() const override;
    int boundFrames() const override { return 90 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    // A child looks a moment at the ingredient waiting over the bowl before tapping it.
    static constexpr int kTapDelayFrames = 10;
    static constexpr int kPourPictureFrames = 40;
    // One ingredient in this many is first reached for out of turn.
    static constexpr int kWrongReachOdds = 3;

    void playTurnOf(AutoplayTurn& turn, SelectMilkshakeMaterialWindow& step, SkMaterialBase& material);
    void takeUp(AutoplayTurn& turn, const SelectMilkshakeMaterialWindow& step, SkMaterialBase& material);
    // Drags a little from an ingredient whose turn it is not; false when none can be touched.
    bool reachForWrongOne(AutoplayTurn& turn, const SelectMilkshakeMaterialWindow& step);

    SettledWindow<SelectMilkshakeMaterialWindow> _window;
    int _placedFrames = 0;
    int _pouringFrames = 0;
    int _reachedFor = 0;
    bool _pictured = false;
    ButtonPress _ok;
};
