#pragma once

#include "autoplay/ButtonPress.hpp"
#include "autoplay/SettledWindow.hpp"
#include "autoplay/StepPlayer.hpp"
#include "autoplay/StirStroke.hpp"

class StirMilkshakeMaterialWindow;

class SkCookingTools;

// The stirring: sways the whisk, the mixer, or the whisk a while and then the mixer (the seed
// says which) through the bowl until the stirring has counted; pictures the tool half way and
// presses OK after the well done.
class StirringPlayer : public StepPlayer {
public:
    enum class Tools { Whisk, Mixer, WhiskThenMixer };
    static constexpr int kToolChoices = 3;

    StirringPlayer();

    const char* stepName() const override { return "stirring"; }
    int windowType() const override;
    int boundFrames() const override { return 40 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    // The whisk's share before a child changes to the mixer.
    static constexpr int kWhiskShareFrames = 150;
    static constexpr float kLongestSway = 150.0f;
    static constexpr float kSwayInset = 40.0f;

    void beginStroke(AutoplayTurn& turn, StirMilkshakeMaterialWindow& step);
    void continueStroke(AutoplayTurn& turn, StirMilkshakeMaterialWindow& step);

    SettledWindow<StirMilkshakeMaterialWindow> _window;
    Tools _tools = Tools::Whisk;
    bool _chosen = false;
    int _strokes = 0;
    bool _grasped = false;
    bool _pictured = false;
    SkCookingTools* _tool = nullptr;
    StirStroke _stroke;
    ButtonPress _ok;
};
