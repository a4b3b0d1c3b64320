#include "engine/actions/DelayTime.hpp"

#include "engine/actions/ActionFactory.hpp"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    return detail::makeAutoreleased<DelayTime>(duration);
}

} // namespace eng
