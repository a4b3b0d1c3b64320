#pragma once

// One level of find the cat: how many boxes, how many swaps of what length, and the coins the
// cat pays when found.
struct _CatLevelData {
    int level;
    int boxCount;
    int swapCount;
    float swapTime;
    int coins;
};

constexpr int _levelDataCounts = 30;

// The levels 1 .. 30 in order.
extern const _CatLevelData catLevelDatas[_levelDataCounts];

// The record of a level; levels beyond the table play as its last one, levels below 1 as the first.
const _CatLevelData& catLevelData(int level);
