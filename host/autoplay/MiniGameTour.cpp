/*
 * Turns a step number into a new player: half the index picks the game and its parity the outcome,
 * so 0 is the first game lost, 1 the same game won, and 6 gives null.
 */
#include "autoplay/MiniGameTour.hpp"

#include "autoplay/FindCatPlayer.hpp"
#include "autoplay/FishingPlayer.hpp"
#include "autoplay/HitMousePlayer.hpp"

namespace MiniGameTour {

namespace {

template <class Player> std::unique_ptr<StepPlayer> round(int index) {
    return std::make_unique<Player>(index % 2 == 0 ? MiniGameVisit::Outcome::Lost
                                                   : MiniGameVisit::Outcome::Won);
}

} // namespace

std::unique_ptr<StepPlayer> step(int index) {
    switch (index / 2) {
    case 0:
        return round<HitMousePlayer>(index);
    case 1:
        return round<FindCatPlayer>(index);
    case 2:
        return round<FishingPlayer>(index);
    default:
        return nullptr;
    }
}

} // namespace MiniGameTour
