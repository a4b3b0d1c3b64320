#pragma once

#include <string>

namespace eng {

// What every constraint of a skeleton file shares: its name, its place in the order constraints
// are applied in (one order across all kinds) and whether a skin must list it to be active.
struct ConstraintData {
    std::string name;
    int order = 0;
    bool skinRequired = false;
};

} // namespace eng
