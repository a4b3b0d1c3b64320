/*
 * Holds the mini-games' fixed data in one constant array and looks rows up by index. Both lookups
 * go through the range check in getInfo, so an index outside the table gives null or 0 instead of
 * a read past the array.
 */
#include "minigames/MiniGameTable.hpp"

#include <array>

namespace {

const std::array<MiniGameInfo, MiniGameTable::kGameCount>& rows() {
    static const std::array<MiniGameInfo, MiniGameTable::kGameCount> table = {{
        {"HitMouse", "Minigames/HitMouse/mini_game_hitmouse.png", "",
         "Minigames/HitMouse/ui_name_hitmouse.png", "Minigames/HitMouse/mini_preview_hitmouse.png", 40},
        {"FindCat", "Minigames/FindCat/mini_game_findcat.png", "", "Minigames/FindCat/ui_name_findcat.png",
         "Minigames/FindCat/mini_preview_findcat.png", 20},
        {"Fishing", "Minigames/Fishing/mini_game_fishingt.png", "", "Minigames/Fishing/ui_name_fishing.png",
         "Minigames/Fishing/mini_preview_fishing.png", 35},
    }};
    return table;
}

} // namespace

const MiniGameInfo* MiniGameTable::getInfo(int gameIndex) {
    if (gameIndex < 0 || gameIndex >= kGameCount) {
        return nullptr;
    }
    // The row lives in a function-level static built on first use, so the pointer stays valid
    // until the program ends and callers don't free it.
    return &rows()[static_cast<std::size_t>(gameIndex)];
}

int MiniGameTable::getTarget(int gameIndex) {
    const MiniGameInfo* info = getInfo(gameIndex);
    return info ? info->target : 0;
}
