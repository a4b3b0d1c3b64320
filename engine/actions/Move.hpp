#pragma once

#include "engine/actions/Action.hpp"
#include "engine/base/Vec2.hpp"

namespace eng {

// Moves the target by a delta in points. Stacks with other movements running at the same time.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

// Moves the target to a position in points; it is exactly there at the end.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 _end;
    Vec2 _start;
};

} // namespace eng
