#pragma once

#include "engine/actions/Action.hpp"

namespace eng {

// Turns the target to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end = 0.0f;
    float _start = 0.0f;
    float _turn = 0.0f;
};

// Turns the target by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _turn = 0.0f;
    float _start = 0.0f;
};

} // namespace eng
