#pragma once

#include "engine/actions/Action.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Animation.hpp"

#include <vector>

namespace eng {

class Sprite;

// Plays an animation on a sprite: each frame is shown once its share of the duration
// (delay per unit times loops) has passed; at the end the last frame stays, or the frame from
// before comes back when the animation restores it. A target that is not a sprite is logged
// and left alone.
class Animate : public ActionInterval {
public:
    // Retains the animation. Autoreleased; null without an animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animation* getAnimation() const { return _animation.get(); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    RefPtr<Animation> _animation;
    // Fraction of one loop at which each frame starts.
    std::vector<float> _frameStarts;
    Sprite* _sprite = nullptr;
    RefPtr<SpriteFrame> _originalFrame;
    std::size_t _nextFrame = 0;
    unsigned int _executedLoops = 0;
};

} // namespace eng
