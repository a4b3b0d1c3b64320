#pragma once

#include "engine/base/Vec2.hpp"

#include <vector>

namespace eng {
class Node;
struct Polygon;
} // namespace eng

// Where the robot puts a finger on an actor that takes touches inside an outline: points that
// lie inside it, on the screen.
namespace OutlinePoint {

// Whether the outline's points are in the node's space or taken from its anchor point.
enum class Space { Node, FromAnchor };

// Points inside the outline, in the outline's own space: the middle of its corners first, then
// points halfway from there to each corner. Empty for an empty outline.
std::vector<eng::Vec2> inside(const eng::Polygon& outline);
// The same points on the screen.
std::vector<eng::Vec2> onScreen(const eng::Node& node, const eng::Polygon& outline,
                                Space space = Space::Node);
// Where the node's anchor point is on the screen: the place a dragged actor is carried by.
eng::Vec2 placeOf(const eng::Node& node);

} // namespace OutlinePoint
