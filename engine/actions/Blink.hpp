#pragma once

#include "engine/actions/Action.hpp"

namespace eng {

// Hides and shows the target `blinks` times over the duration; restores its visibility at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool init(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int _blinks = 1;
    bool _originalVisibility = true;
};

} // namespace eng
