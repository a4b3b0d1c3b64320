/*
 * Tells whether a listener may hear events now; a nonzero fixed priority makes its node
 * irrelevant.
 */
#include "engine/events/EventListener.hpp"

#include "engine/scene/Node.hpp"

namespace eng {

bool EventListener::isActive() const {
    if (!_registered || !_enabled) {
        return false;
    }
    if (_fixedPriority != 0) {
        return true;
    }
    return _node && _node->isRunning() && !_node->isPaused();
}

} // namespace eng
