#pragma once

#include "WindowType.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/StepPlayer.hpp"

class SelectJamFlavorWindow;
class SkGlassJamBase;

// The jam flavours: on the way there a jar is picked and the question answered Yes; back with a
// jam made, its jar grows full, is tapped and pours over the drink. Then, by the seed, a second
// jam is picked the same way (once), or Next goes on to decorating.
class JamFlavourPlayer : public StepPlayer {
public:
    JamFlavourPlayer();

    const char* stepName() const override { return _pouring ? "jam pouring" : "jam flavour"; }
    int windowType() const override;
    int boundFrames() const override { return 30 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    // The pour is pictured once the jam runs over the drink.
    static constexpr int kPourPictureFrames = 70;

    void pickJar(AutoplayTurn& turn, int exceptTag);
    void answerYes(AutoplayTurn& turn);
    void pour(AutoplayTurn& turn, const SkGlassJamBase& jar);
    void afterPour(AutoplayTurn& turn, const SelectJamFlavorWindow& window);

    bool _pouring;
    bool _picked = false;
    bool _answered = false;
    int _pouredAt = -1;
    bool _decided = false;
    bool _another = false;
    ButtonPress _next{EWINDOW_TYPE_SELECT_JAM_FLAVOR, "Button_Next"};
};
