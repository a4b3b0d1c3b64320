#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/scene/Action.hpp"

namespace eng {

// Runs an inner action with its progress reshaped by an easing curve f, f(0) = 0 and f(1) = 1.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> _inner;
};

// t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
    float _rate = 2.0f;
};

// t^(1/rate).
class EaseOut : public EaseIn {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

// In for the first half, out for the second.
class EaseInOut : public EaseIn {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

// 2^(10(t-1)) (and exactly 0 at t = 0).
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

// 1 - 2^(-10t) (and exactly 1 at t = 1).
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

// Overshoots and settles like a spring; the period defaults to 0.3.
class EaseElasticOut : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);

protected:
    float ease(float t) const override;
    float _period = kDefaultPeriod;
};

// Pulls back before it goes: t^2 (2.70158 t - 1.70158).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

} // namespace eng
