#pragma once

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/skeleton/Polygon.hpp"

#include <string>

namespace eng {
class SkeletonAnimation;
}

// The outline of one bounding box of a skeleton actor, taken from a pose and kept as its own
// points, so it stays valid however the skeleton moves later. Points are in the skeleton node's
// space. An empty outline contains and meets nothing.
class SkBoxOutline {
public:
    SkBoxOutline() = default;

    // Applies the current animations with a zero-time step, then copies the box of the slot and
    // attachment as the pose shows it; empty (logged) when the skeleton is null or the box is
    // missing or not shown.
    static SkBoxOutline take(eng::SkeletonAnimation* skeleton, const std::string& slotName,
                             const std::string& attachmentName);

    bool isEmpty() const { return _polygon.vertices.empty(); }
    const eng::Polygon& getPolygon() const { return _polygon; }
    bool containsPoint(const eng::Vec2& point) const;
    // Whether the outline crosses or touches the segment from the point to the point plus the
    // size: the touch test of the hand-held tools.
    bool intersectsFromPoint(const eng::Vec2& point, const eng::Size& size) const;
    // Whether the outline crosses or touches the diagonal of the rectangle of that size centred
    // on the point, from its lower-left to its upper-right corner: the test of the ingredients.
    bool intersectsCentredOn(const eng::Vec2& point, const eng::Size& size) const;

private:
    eng::Polygon _polygon;
};
