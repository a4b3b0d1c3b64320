#pragma once

#include "InputScript.hpp"

#include "engine/base/Vec2.hpp"

#include <map>
#include <vector>

// The input the robot has decided on, by frame: taps and drags spread over frames the way a
// finger moves, the back key, accelerometer readings and shots.
class GesturePlan {
public:
    static constexpr int kTapFrames = 3;

    // A press and a lift on the same point, starting at the frame.
    void tap(int frame, eng::Vec2 point);
    // Down at `from`, one move per frame along the line, up at `to`.
    void drag(int frame, eng::Vec2 from, eng::Vec2 to, int frames);
    // A finger held across turns: down; moves once a frame from where it is (`from`, not
    // itself a move) to `to`, the first on the frame and the last on `to`; up.
    void press(int frame, eng::Vec2 point);
    void glide(int frame, eng::Vec2 from, eng::Vec2 to, int frames);
    void lift(int frame, eng::Vec2 point);
    void back(int frame);
    void accel(int frame, float x, float y, float z);
    void shot(int frame, const std::string& name);
    // Keeps the plan busy until the frame, without input.
    void holdUntil(int frame);

    // Takes the events of the frame out of the plan.
    std::vector<ScriptEvent> take(int frame);
    // Whether events are still waiting at or after the frame.
    bool busy(int frame) const;

private:
    void add(int frame, ScriptEvent event);

    std::map<int, std::vector<ScriptEvent>> _events;
    int _heldUntil = 0;
};
