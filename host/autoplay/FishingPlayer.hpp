#pragma once

#include "autoplay/MiniGameVisit.hpp"

class Fish;
class MiniFishingScene;

// Fishing: casts when the hook, sent out along the rope as it points now, would meet a wanted
// fish first: a coin fish to win; to lose, a fish that costs seconds, or none until the time is
// up.
class FishingPlayer : public MiniGameVisit {
public:
    explicit FishingPlayer(Outcome outcome);

protected:
    void playRound(AutoplayTurn& turn, MiniBaseLayer& game) override;

private:
    // The first fish the hook would meet on a cast now, or null.
    static const Fish* firstFishOnACast(const MiniFishingScene& sea);
};
