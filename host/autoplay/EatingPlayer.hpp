#pragma once

#include "WindowType.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/StepPlayer.hpp"

#include "engine/base/Vec2.hpp"

#include <vector>

class EatWindow;
namespace eng::ui {
class Widget;
}

// The eating, the last step: a tap starts the count-in, then bites go over every decoration
// until the step points at the straw, which is tapped; the drink is drunk, the well-done shown
// and pictured, and the play is over. By the seed the first turn takes a few bites only, fails,
// and Refresh starts the turn again.
class EatingPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "eating"; }
    int windowType() const override;
    // A failed turn of ten seconds, its retry and the drinking.
    int boundFrames() const override { return 60 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    static constexpr float kBiteSpacing = 30.0f;
    static constexpr float kStartTapY = 150.0f;
    static constexpr int kBitesOfAFailedTurn = 4;
    static constexpr int kWellDoneFrames = 150;

    void startTurn(AutoplayTurn& turn, const eng::ui::Widget* board);
    void bite(AutoplayTurn& turn, const EatWindow& window);
    void retry(AutoplayTurn& turn);
    void finish(AutoplayTurn& turn);
    // Points a bite apart over every decoration on the drink.
    static std::vector<eng::Vec2> bitesOverDecorations(const EatWindow& window);

    bool _failFirst = false;
    bool _chosen = false;
    bool _started = false;
    std::vector<eng::Vec2> _bites;
    std::size_t _bitten = 0;
    bool _drinking = false;
    int _wellDoneAt = -1;
    ButtonPress _refresh{EWINDOW_TYPE_EAT, "Button_Refresh"};
};
