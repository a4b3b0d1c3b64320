#pragma once

#include "engine/scene/Sprite.hpp"

namespace eng {
class FiniteTimeAction;
class SkeletonAnimation;
} // namespace eng

// The cold air that rolls out of the open fridge: a sprite owning the puff skeleton, which
// shows nothing until the air is shown.
class CoolAir : public eng::Sprite {
public:
    static constexpr const char* kAnimation = "animation";
    static constexpr float kFadeTime = 1.0f;

    bool init() override;
    // The skeleton as a child at z-order 1, scaled by the screen factors; false (logged) when its
    // files cannot be read.
    bool initSkCoolAir();

    // Shows the actor and loops the puffs.
    void showCoolAir();
    // Freezes the puffs and hides the actor.
    void hideCoolAir();
    // Shows the puffs fading in over a second.
    void fadeInCoolAir();
    // Fades the puffs out over a second, hides, then runs the callback (may be null).
    void fadeOutCoolAir(eng::FiniteTimeAction* callback);

    // The skeleton child; borrowed.
    eng::SkeletonAnimation* getSkeleton() const { return _skeleton; }

private:
    eng::SkeletonAnimation* _skeleton = nullptr;
};
