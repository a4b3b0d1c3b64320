/*
 * Looks a movement up by exact name in list order, so the first of several equal names gives the
 * index.
 */
#include "engine/skeleton/ArmatureData.hpp"

#include <algorithm>

namespace eng {

int ArmatureData::findMovement(const std::string& movementName) const {
    const auto found = std::find_if(movements.begin(), movements.end(), [&](const MovementData& movement) {
        return movement.name == movementName;
    });
    return found == movements.end() ? -1 : static_cast<int>(found - movements.begin());
}

} // namespace eng
