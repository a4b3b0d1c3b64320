#pragma once

#include "data/Player.hpp"

namespace test {

// The play state as the cup step leaves it: the cup of the tag chosen, its pictures named.
inline void chooseCup(int tag) {
    Player* player = Player::getInstance();
    player->setSelectGlassTag(tag);
    player->refreshGlassImgPathByTag(tag);
}

// The play state as the jam steps leave it: the cup chosen and the jam of the tag poured.
inline void chooseDrink(int cupTag, int jamTag) {
    chooseCup(cupTag);
    Player* player = Player::getInstance();
    player->setSelectMakeJamFlaverTag(jamTag);
    player->setSelectStirJamFlaverTag(jamTag);
}

} // namespace test
