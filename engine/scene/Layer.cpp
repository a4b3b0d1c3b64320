/*
 * Creates a node the size of the director's window that sits by its corner but scales and rotates
 * about its middle.
 */
#include "engine/scene/Layer.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Director.hpp"

namespace eng {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace eng
