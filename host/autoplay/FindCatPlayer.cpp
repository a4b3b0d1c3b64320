/*
 * Waits for the pick phase, gathers the boxes that suit the wanted outcome, lets the seed choose
 * one to tap, and then pauses.
 */
#include "autoplay/FindCatPlayer.hpp"

#include "minigames/Box.hpp"
#include "minigames/MiniFindCatScene.hpp"
#include "minigames/MiniGTools.hpp"

#include <vector>

namespace {

constexpr int kFindCat = 1;
constexpr int kBoundSeconds = 180;

} // namespace

FindCatPlayer::FindCatPlayer(Outcome outcome)
    : MiniGameVisit(kFindCat, "find the cat", outcome, kBoundSeconds) {}

void FindCatPlayer::playRound(AutoplayTurn& turn, MiniBaseLayer& game) {
    const auto* boxes = dynamic_cast<const MiniFindCatScene*>(&game);
    turn.waitFor("the boxes to stop shuffling");
    if (!boxes || boxes->getPhase() != MiniFindCatScene::kPhasePick) {
        return;
    }
    const bool findTheCat = playingToWin() && !boxes->isTargetReached();
    std::vector<Box*> choices;
    for (Box* box : boxes->getBoxes()) {
        // One comparison serves both aims: it keeps the boxes in the cat state when the cat is
        // wanted, and the others when it is not. One cat among three boxes leaves one or two
        // choices.
        if ((box->getState() == BOXSTATE_CAT) == findTheCat) {
            choices.push_back(box);
        }
    }
    if (choices.empty()) {
        return;
    }
    const Box* box = choices[static_cast<std::size_t>(turn.choose(static_cast<int>(choices.size())))];
    turn.tap(MiniGTools::toWorldPoint(box));
    turn.pause(kAfterPickFrames);
}
