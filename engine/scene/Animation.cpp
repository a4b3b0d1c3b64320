/*
 * Builds an ordered list of sprite frames with their delays. Both ways of adding a frame end in
 * addSpriteFrame, which keeps the list and the running total of delay units in step.
 */
#include "engine/scene/Animation.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/SpriteFrameCache.hpp"

namespace eng {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) {
        return;
    }
    _frames.push_back({frame, delayUnits});
    // getDuration multiplies this total by the delay per unit: frames of 1 and 2 units at 0.1
    // seconds last 0.3 seconds a loop.
    _totalDelayUnits += delayUnits;
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        addSpriteFrame(frame);
    } else {
        log("Animation: sprite frame %s not in the cache; skipped", name.c_str());
    }
}

} // namespace eng
