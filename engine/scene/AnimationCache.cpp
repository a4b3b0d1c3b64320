/*
 * Keeps animations in a map by name, shared through one instance that is created on first use.
 */
#include "engine/scene/AnimationCache.hpp"

namespace eng {

AnimationCache* AnimationCache::getInstance() {
    static auto* cache = new AnimationCache();
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation leaves an existing entry of that name alone and never creates an empty one.
    if (animation) {
        _animations[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    _animations.erase(name);
}

void AnimationCache::removeAllAnimations() {
    _animations.clear();
}

} // namespace eng
