/*
 * Finds on each call the paths whose hit band a running mouse overlaps, and taps the middle of one
 * band. To win, the first occupied path is tapped at once; to lose, the seed picks among the empty
 * ones and a pause follows.
 */
#include "autoplay/HitMousePlayer.hpp"

#include "engine/ui/Widget.hpp"
#include "minigames/MiniHitMouseScene.hpp"
#include "minigames/Mouse.hpp"

#include <vector>

namespace {

constexpr int kHitMouse = 0;
constexpr int kBoundSeconds = 270;

bool mouseInBand(const MiniHitMouseScene& field, int path) {
    for (const Mouse* mouse : field.getLiveMice()) {
        // A mouse in another state does not count, even while its rectangle lies over the band.
        if (mouse->getState() == MOUSESTATE_RUN &&
            mouse->collisionRect().intersectsRect(field.getHitBand(path))) {
            return true;
        }
    }
    return false;
}

// The paths whose hit band a running mouse is in (or is not in).
std::vector<int> pathsWithMice(const MiniHitMouseScene& field, bool withMice) {
    std::vector<int> paths;
    for (int path = 0; path < MiniHitMouseScene::kHoleCount; ++path) {
        // The flag picks which side of the test is kept: with mice in the bands of paths 0 and 2
        // alone, true gives those two and false gives the rest.
        if (mouseInBand(field, path) == withMice) {
            paths.push_back(path);
        }
    }
    return paths;
}

void tapPath(AutoplayTurn& turn, const MiniHitMouseScene& field, int path) {
    const eng::Rect& band = field.getHitBand(path);
    // The band is given in the game panel's coordinates, so its middle is converted before the
    // tap.
    turn.tap(field.getGamePanel()->convertToWorldSpace({band.getMidX(), band.getMidY()}));
}

} // namespace

HitMousePlayer::HitMousePlayer(Outcome outcome)
    : MiniGameVisit(kHitMouse, "hit the mouse", outcome, kBoundSeconds) {}

void HitMousePlayer::playRound(AutoplayTurn& turn, MiniBaseLayer& game) {
    const auto* field = dynamic_cast<const MiniHitMouseScene*>(&game);
    if (!field || !field->getGamePanel()) {
        turn.waitFor("the hit the mouse field");
        return;
    }
    const std::vector<int> paths = pathsWithMice(*field, playingToWin());
    if (playingToWin()) {
        turn.waitFor("a mouse in a hit band");
        if (!paths.empty()) {
            tapPath(turn, *field, paths.front());
        }
        return;
    }
    turn.waitFor("the escaped mice to eat the time");
    if (!paths.empty()) {
        tapPath(turn, *field, paths[static_cast<std::size_t>(turn.choose(static_cast<int>(paths.size())))]);
    }
    // The pause is taken even when no path was empty, so the next look at the field comes after
    // the same gap.
    turn.pause(kMissEvery);
}
