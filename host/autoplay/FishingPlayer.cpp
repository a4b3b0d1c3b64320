/*
 * Forecasts the cast the hook would make at its present angle and taps only if the first fish met
 * is of the wanted kind. Hook and fish are moved forward together in small time steps, so a fish
 * that swims into the way counts as well. The forecast is made afresh on each call in the ready
 * phase.
 */
#include "autoplay/FishingPlayer.hpp"

#include "engine/base/MathConstants.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scale9Sprite.hpp"
#include "engine/scene/Sprite.hpp"
#include "minigames/Fish.hpp"
#include "minigames/MiniFishingScene.hpp"

#include <cmath>

namespace {

constexpr int kFishing = 2;
constexpr int kBoundSeconds = 320;
constexpr float kLookAheadStep = 1.0f / 60.0f;

// A fish covers the window's width plus its own in the crossing time: 900 and 100 units in 5
// seconds give 200 a second, negated when it heads left. Its ID indexes the level table directly.
eng::Vec2 velocityOf(const Fish& fish, float windowWidth) {
    const _FishData& row = MiniFishingScene::fishLevelDatas[static_cast<std::size_t>(fish.getFishID())];
    const float speed = (windowWidth + fish.getContentSize().width) / row.crossingTime;
    return {fish.getDirection() == FISH_DIRECTION_LEFT ? -speed : speed, 0.0f};
}

// The game's catch test: the squares round the hook's tip and the fish meet.
bool meets(const eng::Vec2& tip, float hookSide, const eng::Vec2& fish, float fishSide) {
    // Sides of 20 and 40 give a reach of 30 on each axis, and squares that just touch count as
    // meeting.
    const float reach = (hookSide + fishSide) / 2;
    return std::fabs(tip.x - fish.x) <= reach && std::fabs(tip.y - fish.y) <= reach;
}

} // namespace

FishingPlayer::FishingPlayer(Outcome outcome) : MiniGameVisit(kFishing, "fishing", outcome, kBoundSeconds) {}

const Fish* FishingPlayer::firstFishOnACast(const MiniFishingScene& sea) {
    const eng::Sprite* hook = sea.getHook();
    if (!sea.getRope() || !hook) {
        return nullptr;
    }
    const float width = eng::Director::getInstance()->getWinSize().width;
    const float angle = sea.getRope()->getRotation() * eng::kDegreesToRadians;
    // The sine is negated so that a positive rotation points the cast downwards: 90 degrees gives
    // (0, -1).
    const eng::Vec2 along(std::cos(angle), -std::sin(angle));
    const float hookSide = hook->getContentSize().height;
    const float start = hook->getPositionX();
    const float speed = (MiniFishingScene::kCastLength - start) / MiniFishingScene::kCastTime;
    for (float t = 0.0f; t <= MiniFishingScene::kCastTime; t += kLookAheadStep) {
        // The tip lies half a hook's side beyond the hook's own position, which runs evenly from
        // where it is now to the full cast length.
        const eng::Vec2 tip = sea.getOrigin() + along * (start + speed * t + hookSide / 2);
        if (tip.x <= 0.0f || tip.x >= width) {
            // The hook turns back at the window's edge.
            return nullptr;
        }
        for (const Fish* fish : sea.getLiveFish()) {
            if (!fish->getIsFinishMove() &&
                meets(tip, hookSide, fish->getPosition() + velocityOf(*fish, width) * t,
                      fish->getContentSize().height)) {
                // The first meeting ends the search, whatever the fish's kind, so an unwanted fish
                // in front of a wanted one holds the cast back.
                return fish;
            }
        }
    }
    return nullptr;
}

void FishingPlayer::playRound(AutoplayTurn& turn, MiniBaseLayer& game) {
    const auto* sea = dynamic_cast<const MiniFishingScene*>(&game);
    const int wanted = playingToWin() ? FISH_KIND_COIN : FISH_KIND_TIME_LOSS;
    turn.waitFor(playingToWin() ? "a coin fish in the hook's way" : "the time to run out");
    if (!sea || sea->getPhase() != MiniFishingScene::kPhaseReady) {
        return;
    }
    const Fish* fish = firstFishOnACast(*sea);
    if (fish &&
        MiniFishingScene::fishLevelDatas[static_cast<std::size_t>(fish->getFishID())].kind == wanted) {
        // A tap anywhere on the sea casts.
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        turn.tap({window.width / 2, window.height * 0.4f});
    }
}
