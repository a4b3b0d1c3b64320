#pragma once

#include "data/Player.hpp"

namespace test {

// The play state as the cup step leaves it: the cup of the tag chosen, its pictures named.
inline void chooseCup(int tag) {
    Player* player = Player::getInstance();
    player->setSelectGlassTag(tag);
    player->refreshGlassImgPathByTag(tag);
}

} // namespace test
