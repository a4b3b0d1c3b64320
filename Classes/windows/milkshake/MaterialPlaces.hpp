#pragma once

#include "engine/base/Vec2.hpp"

namespace eng {
class Node;
}

// Where a layout puts its ingredients: placeholders whose tag is the ingredient type and whose
// anchor point and scale place it.
namespace MaterialPlaces {

// The node's anchor point in world coordinates.
eng::Vec2 worldAnchorOf(const eng::Node* node);

// Adds the manager's ingredient of each placeholder's type to the layout at its place (position,
// home, tag and scale), at z-order 0 or, with placeholderZOrder, at the placeholder's z-order,
// which also becomes the ingredient's home z-order. Types the manager cannot make are skipped.
void placeMaterials(const eng::Node* placeholders, eng::Node* layout, bool placeholderZOrder);

} // namespace MaterialPlaces
