#pragma once

#include "engine/base/Vec2.hpp"

#include <optional>

class SkMaterialBase;

// What the robot reads of the ingredients the steps share: where to put a finger on one.
namespace IngredientLook {

// A point on the screen inside the ingredient's outline at which the ingredients find this one
// under the finger (not one lying over it); none while its outline is empty or covered.
std::optional<eng::Vec2> touchPoint(SkMaterialBase& material);

} // namespace IngredientLook
