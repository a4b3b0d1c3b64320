#pragma once

#include "engine/base/Vec2.hpp"

#include <optional>

class SkMaterialBase;
namespace eng {
class Node;
}

// What the robot reads of the ingredients the steps share: where to put a finger on one, and
// where one stands.
namespace IngredientLook {

// A point on the screen inside the ingredient's outline at which the ingredients find this one
// under the finger (not one lying over it); none while its outline is empty or covered.
std::optional<eng::Vec2> touchPoint(SkMaterialBase& material);
// Where the node's anchor point is on the screen.
eng::Vec2 placeOf(const eng::Node& node);

} // namespace IngredientLook
