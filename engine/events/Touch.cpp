/*
 * Tracks one finger's start, previous and current points; all three begin equal, so the delta is
 * zero until moveTo shifts them.
 */
#include "engine/events/Touch.hpp"

namespace eng {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, const Vec2& location)
    : _id(id), _startLocation(location), _previousLocation(location), _location(location) {}

void Touch::moveTo(const Vec2& location) {
    _previousLocation = _location;
    _location = location;
}

} // namespace eng
