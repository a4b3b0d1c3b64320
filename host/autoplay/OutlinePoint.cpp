/*
 * Finds places to touch inside an actor's outline: the average of its corners and the points
 * halfway from there to each corner, kept only where the polygon contains them. The order survives
 * the move to the screen, so a caller taking the first usable point prefers the middle.
 */
#include "autoplay/OutlinePoint.hpp"

#include "engine/scene/Node.hpp"
#include "engine/skeleton/Polygon.hpp"

namespace OutlinePoint {

namespace {

eng::Vec2 corner(const eng::Polygon& outline, int index) {
    // Coordinates lie flat as x, y pairs: corner 2 is entries 4 and 5.
    return {outline.vertices[2 * index], outline.vertices[2 * index + 1]};
}

eng::Vec2 middleOf(const eng::Polygon& outline) {
    eng::Vec2 sum = eng::Vec2::ZERO;
    for (int i = 0; i < outline.getVertexCount(); ++i) {
        sum += corner(outline, i);
    }
    return sum * (1.0f / static_cast<float>(outline.getVertexCount()));
}

} // namespace

std::vector<eng::Vec2> inside(const eng::Polygon& outline) {
    std::vector<eng::Vec2> points;
    // Also keeps middleOf from dividing by a count of zero.
    if (outline.getVertexCount() == 0) {
        return points;
    }
    const eng::Vec2 middle = middleOf(outline);
    std::vector<eng::Vec2> candidates{middle};
    for (int i = 0; i < outline.getVertexCount(); ++i) {
        candidates.push_back((middle + corner(outline, i)) * 0.5f);
    }
    for (const eng::Vec2& point : candidates) {
        // In a concave outline the middle can fall outside, so even an outline with corners may
        // yield no points.
        if (outline.containsPoint(point.x, point.y)) {
            points.push_back(point);
        }
    }
    return points;
}

std::vector<eng::Vec2> onScreen(const eng::Node& node, const eng::Polygon& outline, Space space) {
    std::vector<eng::Vec2> points = inside(outline);
    for (eng::Vec2& point : points) {
        point =
            space == Space::FromAnchor ? node.convertToWorldSpaceAR(point) : node.convertToWorldSpace(point);
    }
    return points;
}

eng::Vec2 placeOf(const eng::Node& node) {
    return node.convertToWorldSpaceAR(eng::Vec2::ZERO);
}

} // namespace OutlinePoint
