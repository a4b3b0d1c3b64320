/*
 * Runs one star through a fixed chain of actions on the layer it is added to: hop, pause, flight
 * with shrinking, callback, removal. No state is kept between calls.
 */
#include "minigames/MiniFlyingCoin.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/Jump.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/scene/Sprite.hpp"
#include "vex/Random.hpp"

namespace {

constexpr const char* kPicture = "Minigames/Common/ui_minigame_floor_stars.png";
constexpr int kZOrder = 10;
constexpr float kLandedScale = 0.2f;

} // namespace

void MiniFlyingCoin::fly(eng::Node* layer, const eng::Vec2& from, const eng::Vec2& target,
                         std::function<void()> onLanded) {
    eng::Sprite* star = eng::Sprite::create(kPicture);
    if (!star) {
        return;
    }
    star->setPosition(from);
    layer->addChild(star, kZOrder);
    // Each draw is shifted by a constant: a sideways draw of 20 gives x = -30, a vertical draw of
    // 20 gives y = -110.
    const eng::Vec2 hop(static_cast<float>(vex::Random::below(100) - 50),
                        static_cast<float>(vex::Random::below(60) - 130));
    const float height = static_cast<float>(vex::Random::below(60) + 70);
    // MoveTo and ScaleTo share kFlyTime, so the star reaches its smallest size exactly at the
    // target. RemoveSelf stays last because the chain runs on the star itself.
    star->runAction(eng::Sequence::create(
        eng::JumpBy::create(kJumpTime, hop, height, 1), eng::DelayTime::create(kAfterJump),
        eng::Spawn::create(eng::MoveTo::create(kFlyTime, target),
                           eng::ScaleTo::create(kFlyTime, kLandedScale)),
        eng::CallFunc::create(std::move(onLanded)), eng::RemoveSelf::create()));
}
