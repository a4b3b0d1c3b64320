/*
 * Builds a root node the size of the director's window, positioned by its lower-left corner though
 * its anchor is central.
 */
#include "engine/scene/Scene.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Director.hpp"

namespace eng {

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
