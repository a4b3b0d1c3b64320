#pragma once

#include <string>

// One row of the mini-game table: the game's name, its pictures in the list and the preview,
// and the score that wins it.
struct MiniGameInfo {
    std::string name;
    std::string listPicture;
    std::string text;
    std::string titlePicture;
    std::string previewPicture;
    int target;
};

// The three mini-games by game index: 0 hit the mouse, 1 find the cat, 2 fishing.
class MiniGameTable {
public:
    static constexpr int kGameCount = 3;
    static constexpr const char* kHasRunKey = "HAS_RUN_MINIGAME";

    // Null outside 0 .. 2.
    static const MiniGameInfo* getInfo(int gameIndex);
    // The row's target, 0 outside the table.
    static int getTarget(int gameIndex);
};
