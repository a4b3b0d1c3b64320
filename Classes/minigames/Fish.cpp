/*
 * Builds a fish sprite from a frame that must already be in the sprite-frame cache; if the frame
 * is missing or the sprite cannot be set up, init fails before the id is stored.
 */
#include "minigames/Fish.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/SpriteFrameCache.hpp"

Fish* Fish::create(const std::string& frameName, int id) {
    return eng::makeAutoreleased<Fish>(frameName, id);
}

bool Fish::init(const std::string& frameName, int id) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        eng::log("Fish: no frame %s", frameName.c_str());
        return false;
    }
    if (!initWithSpriteFrame(frame)) {
        return false;
    }
    _fishId = id;
    return true;
}
