#pragma once

#include "WindowType.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/StepPlayer.hpp"

class SelectJamMaterialWindow;
class SkMaterialBase;

// The jam ingredients: each one the step asks for is dragged from the table onto the bowl and
// tapped there to pour; after the last, the well-done is pictured and OK goes on to the cutting.
class JamIngredientsPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "jam ingredients"; }
    int windowType() const override;
    int boundFrames() const override { return 40 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    void carryToBowl(AutoplayTurn& turn, const SelectJamMaterialWindow& window, SkMaterialBase& material);

    ButtonPress _ok{EWINDOW_TYPE_SELECT_JAM_MATERIAL, "Button_OK"};
};
