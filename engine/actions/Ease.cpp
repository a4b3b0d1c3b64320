/*
 * Wraps an interval action and bends its progress through a curve function. The wrapper alone is
 * stepped and keeps the time; the inner action only receives update calls with the curved value,
 * so its own elapsed time does not advance. The create functions at the end merely choose a curve
 * and return a plain ActionEase.
 */
#include "engine/actions/Ease.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MathConstants.hpp"

#include <cmath>

namespace eng {

namespace {

// Sets how far the back curves swing past their ends; with this value backIn dips to about -0.1.
constexpr float kBackOvershoot = 1.70158f;

// A rate above 1 starts slowly: at rate 2, t = 0.5 gives 0.25, while easeOut gives about 0.71.
float easeIn(float t, float rate) {
    return std::pow(t, rate);
}

float easeOut(float t, float rate) {
    return std::pow(t, 1.0f / rate);
}

// Two mirrored halves: at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float easeInOut(float t, float rate) {
    t *= 2.0f;
    return t < 1.0f ? 0.5f * std::pow(t, rate) : 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float exponentialIn(float t, float) {
    // The formula alone gives 2^-10 at t = 0, so zero is returned explicitly.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

float exponentialOut(float t, float) {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float exponentialInOut(float t, float) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    t *= 2.0f;
    return t < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f))
                    : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

float elasticOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // A quarter period of shift makes the sine -1 at t = 0, so the curve sets out from 0.
    const float shift = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * kPi / period) + 1.0f;
}

float backIn(float t, float) {
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

// Mirror image of backIn that passes 1 before settling on it.
float backOut(float t, float) {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

float sineInOut(float t, float) {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

} // namespace

ActionEase* ActionEase::create(ActionInterval* action, Curve curve, float parameter) {
    return makeAutoreleased<ActionEase>(action, curve, parameter);
}

bool ActionEase::init(ActionInterval* action, Curve curve, float parameter) {
    if (!action || !curve) {
        return false;
    }
    _inner = action;
    _curve = curve;
    _parameter = parameter;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action needs its target before the first update reaches it.
    _inner->startWithTarget(target);
}

void ActionEase::update(float t) {
    // The end is passed as exactly 1, whatever the curve returns there. Before that, values may
    // leave the range 0 to 1: backIn gives about -0.09 at t = 0.5.
    _inner->update(t >= 1.0f ? 1.0f : _curve(t, _parameter));
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

ActionEase* EaseIn::create(ActionInterval* action, float rate) {
    return ActionEase::create(action, easeIn, rate);
}

ActionEase* EaseOut::create(ActionInterval* action, float rate) {
    return ActionEase::create(action, easeOut, rate);
}

ActionEase* EaseInOut::create(ActionInterval* action, float rate) {
    return ActionEase::create(action, easeInOut, rate);
}

// No parameter is passed because exponentialIn ignores it.
ActionEase* EaseExponentialIn::create(ActionInterval* action) {
    return ActionEase::create(action, exponentialIn);
}

ActionEase* EaseExponentialOut::create(ActionInterval* action) {
    return ActionEase::create(action, exponentialOut);
}

ActionEase* EaseExponentialInOut::create(ActionInterval* action) {
    return ActionEase::create(action, exponentialInOut);
}

ActionEase* EaseElasticOut::create(ActionInterval* action, float period) {
    return ActionEase::create(action, elasticOut, period);
}

ActionEase* EaseBackIn::create(ActionInterval* action) {
    return ActionEase::create(action, backIn);
}

ActionEase* EaseBackOut::create(ActionInterval* action) {
    return ActionEase::create(action, backOut);
}

ActionEase* EaseSineInOut::create(ActionInterval* action) {
    return ActionEase::create(action, sineInOut);
}

} // namespace eng
