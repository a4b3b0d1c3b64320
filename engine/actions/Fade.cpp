/*
 * Blends a node's opacity linearly from the value read at start to a fixed end, which is 255 for
 * FadeIn and 0 for FadeOut.
 */
#include "engine/actions/Fade.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Node.hpp"

#include <cmath>

namespace eng {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    _to = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) {
        const float value =
            static_cast<float>(_from) + (static_cast<float>(_to) - static_cast<float>(_from)) * t;
        // Rounds first because the cast alone would cut the fraction off: from 0 to 255 at t = 0.5
        // gives 127.5, stored as 128.
        _target->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
    }
}

FadeIn* FadeIn::create(float duration) {
    return makeAutoreleased<FadeIn>(duration, std::uint8_t{255});
}

FadeOut* FadeOut::create(float duration) {
    return makeAutoreleased<FadeOut>(duration, std::uint8_t{0});
}

} // namespace eng
