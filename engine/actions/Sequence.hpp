#pragma once

#include "engine/actions/Action.hpp"
#include "engine/base/RefPtr.hpp"

#include <vector>

namespace eng {

// Runs actions one after another. Its progress is one clock for the whole chain, so the time a
// step overshoots goes to the next action and long chains do not drift; instant actions act in
// the step that reaches them. Null entries are skipped (callers pass optional callbacks).
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions> static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _ends;
    std::size_t _current = 0;
    bool _currentStarted = false;
};

} // namespace eng
