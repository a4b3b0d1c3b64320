#pragma once

#include "engine/actions/Action.hpp"

#include <cstdint>

namespace eng {

// Changes the target's opacity (0..255) from its current value to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::uint8_t _to = 255;
    std::uint8_t _from = 255;
};

// Fades to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// Fades to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

} // namespace eng
