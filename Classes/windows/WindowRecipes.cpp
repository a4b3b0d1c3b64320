/*
 * Builds one action from a table of scale steps: each step becomes a timed scale, wrapped in its
 * ease if it has one, and the results are chained in table order.
 */
#include "windows/WindowRecipes.hpp"

#include "engine/actions/Ease.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"

#include <vector>

namespace WindowRecipes {

namespace {
eng::FiniteTimeAction* scaleAction(const ScaleStep& step) {
    eng::ActionInterval* scale = eng::ScaleTo::create(step.duration, step.x, step.y);
    switch (step.ease) {
    case Ease::In:
        return eng::EaseIn::create(scale, step.rate);
    case Ease::InOut:
        return eng::EaseInOut::create(scale, step.rate);
    // The elastic ease is created without the step's rate, which counts only for In and InOut.
    case Ease::ElasticOut:
        return eng::EaseElasticOut::create(scale);
    case Ease::Linear:
        break;
    }
    return scale;
}
} // namespace

eng::FiniteTimeAction* scaleSequence(const ScaleStep* steps, std::size_t count) {
    std::vector<eng::FiniteTimeAction*> actions;
    actions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        actions.push_back(scaleAction(steps[i]));
    }
    // Durations add up: kBounceShow runs 0 + 0.08 + 0.08 + 0.14 + 0.4 = 0.7 seconds.
    return eng::Sequence::create(actions);
}

} // namespace WindowRecipes
