#include "engine/actions/Ease.hpp"

#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;

template <typename T> T* createEase(ActionInterval* action) {
    auto* ease = new T();
    if (!ease->initWithAction(action)) {
        delete ease;
        return nullptr;
    }
    ease->autorelease();
    return ease;
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        return false;
    }
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::update(float t) {
    _inner->update(t >= 1.0f ? 1.0f : ease(t));
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    EaseIn* ease = createEase<EaseIn>(action);
    if (ease) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseIn::ease(float t) const {
    return std::pow(t, _rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    EaseOut* ease = createEase<EaseOut>(action);
    if (ease) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseOut::ease(float t) const {
    return std::pow(t, 1.0f / _rate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    EaseInOut* ease = createEase<EaseInOut>(action);
    if (ease) {
        ease->_rate = rate;
    }
    return ease;
}

float EaseInOut::ease(float t) const {
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(t, _rate);
    }
    return 1.0f - 0.5f * std::pow(2.0f - t, _rate);
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createEase<EaseExponentialIn>(action);
}

float EaseExponentialIn::ease(float t) const {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createEase<EaseExponentialOut>(action);
}

float EaseExponentialOut::ease(float t) const {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return createEase<EaseExponentialInOut>(action);
}

float EaseExponentialInOut::ease(float t) const {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    t *= 2.0f;
    return t < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f))
                    : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    EaseElasticOut* ease = createEase<EaseElasticOut>(action);
    if (ease) {
        ease->_period = period;
    }
    return ease;
}

float EaseElasticOut::ease(float t) const {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float shift = _period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * kPi / _period) + 1.0f;
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createEase<EaseBackIn>(action);
}

float EaseBackIn::ease(float t) const {
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createEase<EaseBackOut>(action);
}

float EaseBackOut::ease(float t) const {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return createEase<EaseSineInOut>(action);
}

float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

} // namespace eng
