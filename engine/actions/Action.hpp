#pragma once

#include "engine/base/Ref.hpp"

namespace eng {

class Node;

// Something that changes a node over time. The action manager calls startWithTarget once, then
// step(dt) every frame until isDone(), then stop(). Actions are single-use: running one action on
// two nodes at once is a programmer error.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Puts the target in the state at progress t (0..1).
    virtual void update(float t);
    virtual bool isDone() const = 0;

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;

private:
    int _tag = kInvalidTag;
};

// An action with a known duration in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    float _duration = 0.0f;
};

// Takes its duration to finish: each step adds dt to the elapsed time and calls update with
// t = min(1, elapsed / duration); a zero duration finishes at once. An elapsed time within a
// microsecond of the duration counts as the end, so sums of frame times land on the frame the
// durations promise.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    // Progress after the current elapsed time.
    float progress() const;

    double _elapsed = 0.0;
};

// Acts completely in the first step it gets.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

private:
    bool _done = false;
};

} // namespace eng
