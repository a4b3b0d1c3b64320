#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/scene/Animation.hpp"

#include <string>
#include <unordered_map>

namespace eng {

// Animations by name, kept (retained) until removed.
class AnimationCache {
public:
    static AnimationCache* getInstance();

    // Replaces any animation of that name.
    void addAnimation(Animation* animation, const std::string& name);
    // Borrowed; null when no animation has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;

    std::unordered_map<std::string, RefPtr<Animation>> _animations;
};

} // namespace eng
