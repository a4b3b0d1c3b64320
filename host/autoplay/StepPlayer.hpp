#pragma once

#include "autoplay/AutoplayTurn.hpp"

// Plays one step of the game the way a child does, from what the step shows.
class StepPlayer {
public:
    virtual ~StepPlayer() = default;
    virtual const char* stepName() const = 0;
    // The window type the step shows, named in the stall message.
    virtual int windowType() const = 0;
    // The longest the step may take, in frames of game time.
    virtual int boundFrames() const = 0;
    // Called on every frame on which no planned gesture is pending, until the scene changes or
    // the step is finished.
    virtual void play(AutoplayTurn& turn) = 0;
    // A step played inside its scene (a mini-game visit) ends here; a scene's own step ends when
    // the scene changes.
    virtual bool finished() const { return false; }
};
