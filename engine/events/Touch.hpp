#pragma once

#include "engine/base/Ref.hpp"
#include "engine/base/Vec2.hpp"

namespace eng {

// One finger on the screen, in design points with the origin at the lower left.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    // Current minus previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }

    // A new point of the same finger: the current one becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location);

    int _id;
    Vec2 _startLocation;
    Vec2 _previousLocation;
    Vec2 _location;
};

} // namespace eng
