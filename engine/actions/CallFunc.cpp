/*
 * Runs a stored function when the action is updated, in one variant with the target node as
 * argument. An empty function is skipped.
 */
#include "engine/actions/CallFunc.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    _function = std::move(function);
    return true;
}

void CallFunc::update(float) {
    if (_function) {
        // The function may stop this action and release it: keep both alive through the call.
        RefPtr<Action> self(this);
        // Calling a copy keeps the running function intact even if the callback replaces the
        // stored one through init.
        auto function = _function;
        function();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return makeAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    _function = std::move(function);
    return true;
}

void CallFuncN::update(float) {
    if (_function && _target) {
        RefPtr<Action> self(this);
        // The action holds its target as a plain pointer, so this reference keeps the node alive
        // if the callback removes it.
        RefPtr<Node> target(_target);
        auto function = _function;
        function(target.get());
    }
}

} // namespace eng
