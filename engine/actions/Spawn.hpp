#pragma once

#include "engine/actions/Action.hpp"
#include "engine/base/RefPtr.hpp"

#include <vector>

namespace eng {

// Runs actions side by side; it lasts as long as the longest. Each finishes exactly once.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions> static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
};

} // namespace eng
