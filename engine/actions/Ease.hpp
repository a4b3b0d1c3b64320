#pragma once

#include "engine/actions/Action.hpp"
#include "engine/base/RefPtr.hpp"

namespace eng {

// Runs an inner action with its progress reshaped by an easing curve f, f(0) = 0 and f(1) = 1
// exactly; in between the curve may overshoot.
class ActionEase : public ActionInterval {
public:
    // The curve takes the progress and the ease's parameter (a rate, a period; unused by some).
    using Curve = float (*)(float t, float parameter);

    static ActionEase* create(ActionInterval* action, Curve curve, float parameter = 0.0f);
    bool init(ActionInterval* action, Curve curve, float parameter);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<ActionInterval> _inner;
    Curve _curve = nullptr;
    float _parameter = 0.0f;
};

// The eases the game uses; each makes an ActionEase with its curve.
// t^rate.
struct EaseIn {
    static ActionEase* create(ActionInterval* action, float rate);
};
// t^(1/rate).
struct EaseOut {
    static ActionEase* create(ActionInterval* action, float rate);
};
// In for the first half, out for the second.
struct EaseInOut {
    static ActionEase* create(ActionInterval* action, float rate);
};
// 2^(10(t-1)), exactly 0 at t = 0.
struct EaseExponentialIn {
    static ActionEase* create(ActionInterval* action);
};
// 1 - 2^(-10t), exactly 1 at t = 1.
struct EaseExponentialOut {
    static ActionEase* create(ActionInterval* action);
};
struct EaseExponentialInOut {
    static ActionEase* create(ActionInterval* action);
};
// Overshoots and settles like a spring.
struct EaseElasticOut {
    static constexpr float kDefaultPeriod = 0.3f;
    static ActionEase* create(ActionInterval* action, float period = kDefaultPeriod);
};
// Pulls back before it goes: t^2 (2.70158 t - 1.70158).
struct EaseBackIn {
    static ActionEase* create(ActionInterval* action);
};
struct EaseBackOut {
    static ActionEase* create(ActionInterval* action);
};
struct EaseSineInOut {
    static ActionEase* create(ActionInterval* action);
};

} // namespace eng
