#pragma once

#include "engine/scene/Sprite.hpp"

#include <string>

// The rows of the fish table.
enum FISH_ID {
    FISH_ID_0 = 0,
    FISH_ID_1,
    FISH_ID_2,
    FISH_ID_3,
    FISH_ID_4,
    FISH_ID_5,
    FISH_ID_6,
    FISH_ID_7,
    FISH_ID_8,
    FISH_ID_COUNT
};
// 0 swims from the right edge to the left; 1 from the left to the right, drawn mirrored.
enum FISH_DIRECTION { FISH_DIRECTION_LEFT = 0, FISH_DIRECTION_RIGHT = 1 };

// A fish of the fishing game: a picture that crosses the sea and says when it is across.
class Fish : public eng::Sprite {
public:
    // Autoreleased; null when the frame is not in the frame cache.
    static Fish* create(const std::string& frameName, int id);
    bool init(const std::string& frameName, int id);

    virtual int getFishID() const { return _fishId; }
    virtual void setFishID(int id) { _fishId = id; }
    virtual int getDirection() const { return _direction; }
    virtual void setDirection(int direction) { _direction = direction; }
    virtual bool getIsFinishMove() const { return _finished; }
    virtual void setIsFinishMove(bool finished) { _finished = finished; }

private:
    int _fishId = FISH_ID_0;
    int _direction = FISH_DIRECTION_LEFT;
    bool _finished = false;
};
