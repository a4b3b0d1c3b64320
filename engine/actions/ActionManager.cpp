/*
 * Keeps one element per target, holding the target and its list of actions, and steps them all in
 * update. Removal empties an action's slot first, and compact later erases empty slots and
 * elements without actions. While update runs, compact does nothing, so the indices in its loops
 * stay valid whatever an action removes. Elements live behind unique_ptr, so references to them
 * survive growth of the outer vector.
 */
#include "engine/actions/ActionManager.hpp"

#include "engine/actions/Action.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <cassert>

namespace eng {

ActionManager::ActionManager() = default;

// Removes the actions explicitly so that each running one gets its stop call, not just a release.
ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const auto& element : _elements) {
        if (element->target.get() == target) {
            return element.get();
        }
    }
    return nullptr;
}

// The paused flag counts only when this call creates the target's element; a target that already
// has one keeps its current state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    Element* element = find(target);
    if (!element) {
        _elements.push_back(std::make_unique<Element>());
        element = _elements.back().get();
        element->target = target;
        element->paused = paused;
    }
    assert(std::none_of(element->actions.begin(), element->actions.end(),
                        [action](const auto& a) { return a.get() == action; }) &&
           "the action already runs on this target");
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

// The slot is emptied before stop runs, so a removal triggered from inside stop no longer finds
// this action and cannot stop it twice. The local reference keeps the action alive until stop
// returns.
void ActionManager::stopAndDetach(Element& element, std::size_t index) {
    RefPtr<Action> action = element.actions[index];
    if (!action) {
        return;
    }
    element.actions[index].reset();
    action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (auto& element : _elements) {
        for (std::size_t i = 0; i < element->actions.size(); ++i) {
            if (element->actions[i].get() == action) {
                stopAndDetach(*element, i);
                compact();
                // Leaves at once because compact may have changed the very lists these loops walk.
                return;
            }
        }
    }
}

// Removes just the first action with this tag; others with the same tag keep running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            stopAndDetach(*element, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        stopAndDetach(*element, i);
    }
    compact();
}

void ActionManager::removeAllActions() {
    for (std::size_t e = 0; e < _elements.size(); ++e) {
        Element& element = *_elements[e];
        for (std::size_t i = 0; i < element.actions.size(); ++i) {
            stopAndDetach(element, i);
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (!element) {
        return nullptr;
    }
    for (const auto& action : element->actions) {
        if (action && action->getTag() == tag) {
            return action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    if (!element) {
        return 0;
    }
    // Slots emptied during a running update are still in the list, so they are left out of the
    // count.
    return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                  [](const auto& a) { return bool(a); }));
}

// Does nothing for a target without an element, and the request is not remembered for actions
// added later.
void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

void ActionManager::update(float dt) {
    _updating = true;
    // Elements added during the loop wait for the next frame; removed ones stay as empty slots.
    const std::size_t elementCount = _elements.size();
    for (std::size_t e = 0; e < elementCount; ++e) {
        Element& element = *_elements[e];
        const RefPtr<Node> keepTarget = element.target;
        // Actions started during this loop take their first step next frame.
        const std::size_t actionCount = element.actions.size();
        for (std::size_t i = 0; i < actionCount; ++i) {
            // Checked before every action, so one that pauses its own target also holds back the
            // actions after it in this frame.
            if (element.paused) {
                break;
            }
            // The list may drop its reference during the step, or move its storage when an action
            // is added, so the loop works on its own reference.
            RefPtr<Action> action = element.actions[i];
            if (!action) {
                continue;
            }
            action->step(dt);
            // The step may have removed the action, which has then been stopped already; only one
            // still in its slot is stopped here.
            if (element.actions[i] == action && action->isDone()) {
                stopAndDetach(element, i);
            }
        }
    }
    _updating = false;
    compact();
}

// Called after every removal, but postponed while update runs; update calls it once more after
// clearing the flag.
void ActionManager::compact() {
    if (_updating) {
        return;
    }
    for (auto& element : _elements) {
        auto& actions = element->actions;
        actions.erase(std::remove_if(actions.begin(), actions.end(), [](const auto& a) { return !a; }),
                      actions.end());
    }
    // Dropping an element releases its target, which may in turn remove more actions: collect first.
    std::vector<std::unique_ptr<Element>> finished;
    for (auto& element : _elements) {
        if (element->actions.empty()) {
            finished.push_back(std::move(element));
        }
    }
    // Moving an element out left a null pointer behind, and those are what is erased here. This
    // happens before the clear below, so a nested removal set off by a released target meets a
    // list without holes.
    _elements.erase(std::remove(_elements.begin(), _elements.end(), nullptr), _elements.end());
    finished.clear();
}

} // namespace eng
