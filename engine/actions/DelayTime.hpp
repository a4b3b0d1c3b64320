#pragma once

#include "engine/actions/Action.hpp"

namespace eng {

// Waits; mostly a spacer inside sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
};

} // namespace eng
