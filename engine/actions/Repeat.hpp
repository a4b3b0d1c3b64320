#pragma once

#include "engine/actions/Action.hpp"
#include "engine/base/RefPtr.hpp"

namespace eng {

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    void finishRound();

    RefPtr<FiniteTimeAction> _inner;
    unsigned int _times = 1;
    unsigned int _roundsDone = 0;
    bool _innerRunning = false;
};

// Runs an action again and again until stopped; the overshoot of each round goes to the next.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }

private:
    RefPtr<ActionInterval> _inner;
};

} // namespace eng
