#pragma once

#include "engine/actions/Action.hpp"
#include "engine/base/Vec2.hpp"

namespace eng {

// Moves the target by a delta in `jumps` parabolic hops of `height` points.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 1;
    Vec2 _start;
    Vec2 _previous;
};

// Hops to a position; the delta is taken when the action starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 _end;
};

} // namespace eng
