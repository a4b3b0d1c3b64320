/*
 * Turns interval progress into frame changes on a sprite. Init works out where in a loop each
 * frame starts, and update walks on from the next unshown frame, going back to the first when a
 * new loop begins. Stop drops the sprite pointer, so later updates do nothing.
 */
#include "engine/actions/Animate.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

Animate* Animate::create(Animation* animation) {
    return makeAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        return false;
    }
    _animation = animation;
    const float loops = static_cast<float>(std::max(1u, animation->getLoops()));
    if (!initWithDuration(animation->getDuration() * loops)) {
        return false;
    }
    // Delays of 1, 1 and 2 units total 4 and give the starts 0, 0.25 and 0.5.
    const float total = animation->getTotalDelayUnits();
    float accumulated = 0.0f;
    for (const Animation::Frame& frame : animation->getFrames()) {
        _frameStarts.push_back(total > 0.0f ? accumulated / total : 0.0f);
        accumulated += frame.delayUnits;
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    if (!_sprite) {
        log("Animate: the target is not a sprite; nothing is animated");
        return;
    }
    _originalFrame = _sprite->getSpriteFrame();
    _nextFrame = 0;
    _executedLoops = 0;
}

void Animate::update(float t) {
    const auto& frames = _animation->getFrames();
    if (!_sprite || frames.empty()) {
        return;
    }
    // With 2 loops, t = 0.75 becomes 1.5: loop 1, halfway through. The end is left out because
    // fmod would wrap it to 0; at 1 the remaining frames are shown instead.
    if (t < 1.0f) {
        t *= static_cast<float>(std::max(1u, _animation->getLoops()));
        const auto loop = static_cast<unsigned int>(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            _executedLoops = loop;
        }
        t = std::fmod(t, 1.0f);
    }
    // A long step may pass several frames; each is set in turn and the last one stays.
    for (std::size_t i = _nextFrame; i < frames.size() && _frameStarts[i] <= t; ++i) {
        _sprite->setSpriteFrame(frames[i].spriteFrame.get());
        _nextFrame = i + 1;
    }
}

void Animate::stop() {
    if (_sprite && _animation->getRestoreOriginalFrame() && _originalFrame) {
        _sprite->setSpriteFrame(_originalFrame.get());
    }
    _sprite = nullptr;
    _originalFrame.reset();
    ActionInterval::stop();
}

} // namespace eng
