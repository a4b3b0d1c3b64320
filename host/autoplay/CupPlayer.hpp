#pragma once

#include "autoplay/ButtonPress.hpp"
#include "autoplay/SettledWindow.hpp"
#include "autoplay/StepPlayer.hpp"

#include <vector>

class SelectGlassWindow;

// The cup: drags the cup the seed picks from the shelves to the stage; on some seeds a child
// changes its mind and drags a second one over it. Pictures the chosen cup with Next showing,
// then presses Next.
class CupPlayer : public StepPlayer {
public:
    static constexpr int kMindChoices = 2;

    CupPlayer();

    const char* stepName() const override { return "cup"; }
    int windowType() const override;
    int boundFrames() const override { return 30 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    void chooseCups(AutoplayTurn& turn, const SelectGlassWindow& step);
    // Drags the cup of the index to the stage, once it is free to take.
    void dragCup(AutoplayTurn& turn, const SelectGlassWindow& step, int index);

    SettledWindow<SelectGlassWindow> _window;
    std::vector<int> _cups;
    std::size_t _dragged = 0;
    bool _pictured = false;
    ButtonPress _next;
};
