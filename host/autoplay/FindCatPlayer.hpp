#pragma once

#include "autoplay/MiniGameVisit.hpp"

// Find the cat: once the boxes stand still, a tap on the box with the cat until the coins reach
// the target, then on an empty one, which ends the game; to lose, an empty one at once.
class FindCatPlayer : public MiniGameVisit {
public:
    explicit FindCatPlayer(Outcome outcome);

protected:
    void playRound(AutoplayTurn& turn, MiniBaseLayer& game) override;

private:
    // A pick opens the boxes; the next level begins two seconds later.
    static constexpr int kAfterPickFrames = 30;
};
