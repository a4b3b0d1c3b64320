#pragma once

#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps every running action once per frame (scheduled by the director before all game updates).
// It retains each running action and its target until the action is done or removed. Removing
// actions, or their targets, from inside an action's step is safe.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target; it takes its first step in the next update.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };

    Element* find(const Node* target) const;
    void stopAndDetach(Element& element, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Element>> _elements;
    bool _updating = false;
};

} // namespace eng
