#pragma once

#include "autoplay/GesturePlan.hpp"

#include <random>
#include <string>

// What a step player is given on a frame: the time spent in its step, the seeded choices, and
// the gestures it may plan. Gestures start on this frame; the next one waits until they end.
class AutoplayTurn {
public:
    static constexpr int kShakeFrames = 2;
    // How far a child's finger goes in a frame while carrying something.
    static constexpr float kHandPointsPerFrame = 18.0f;
    static constexpr int kShortestDragFrames = 8;

    AutoplayTurn(int frame, int framesInStep, GesturePlan& plan, std::mt19937& random);

    int framesInStep() const { return _framesInStep; }
    // One of `count` choices (0 .. count - 1), the same for the same seed.
    int choose(int count);

    void tap(eng::Vec2 point);
    void drag(eng::Vec2 from, eng::Vec2 to, int frames);
    // A drag at a child's hand speed.
    void carry(eng::Vec2 from, eng::Vec2 to);
    // The frames a child's hand takes from one point to the other.
    static int handFrames(eng::Vec2 from, eng::Vec2 to);
    // A finger held over several turns: pressed, glided from where it is, lifted.
    void press(eng::Vec2 point);
    void glide(eng::Vec2 from, eng::Vec2 to, int frames);
    void lift(eng::Vec2 point);
    void back();
    void accel(float x, float y, float z);
    // The device lying flat, then tipped sideways a few frames later: what a shake detector
    // counts as one shake.
    void shake();
    // Does nothing for the frames.
    void pause(int frames);
    // The step's picture, taken after this frame is drawn.
    void picture();
    // Says what the player waits for, for the stall message.
    void waitFor(std::string what);

    bool pictureTaken() const { return _pictureTaken; }
    const std::string& waitingFor() const { return _waitingFor; }

private:
    int _frame;
    int _framesInStep;
    GesturePlan& _plan;
    std::mt19937& _random;
    bool _pictureTaken = false;
    std::string _waitingFor;
};
