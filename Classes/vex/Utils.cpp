/*
 * Looks up a picture by name in the frame cache and falls back to one fixed frame.
 */
#include "vex/Utils.hpp"

#include "engine/render/SpriteFrameCache.hpp"

eng::SpriteFrame* Utils::getSpriteFrame(const std::string& name) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (eng::SpriteFrame* frame = frames->getSpriteFrameByName(name)) {
        return frame;
    }
    return frames->getSpriteFrameByName(kFallbackFrameName);
}
