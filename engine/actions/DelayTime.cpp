/*
 * An interval action that changes nothing while its time passes.
 */
#include "engine/actions/DelayTime.hpp"

#include "engine/base/MakeAutoreleased.hpp"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    return makeAutoreleased<DelayTime>(duration);
}

} // namespace eng
