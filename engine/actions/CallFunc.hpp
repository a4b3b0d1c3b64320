#pragma once

#include "engine/actions/Action.hpp"

#include <functional>

namespace eng {

// Calls a function when reached (in a sequence: in the step that reaches it).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float t) override;

private:
    std::function<void()> _function;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);
    void update(float t) override;

private:
    std::function<void(Node*)> _function;
};

} // namespace eng
