#pragma once

#include "autoplay/MiniGameVisit.hpp"

// Hit the mouse: to win, a tap on a path as soon as a running mouse is in its hit band; to lose,
// now and then a tap on a path no mouse is in, while the escaped mice eat the time.
class HitMousePlayer : public MiniGameVisit {
public:
    explicit HitMousePlayer(Outcome outcome);

protected:
    void playRound(AutoplayTurn& turn, MiniBaseLayer& game) override;

private:
    static constexpr int kMissEvery = 90;
};
