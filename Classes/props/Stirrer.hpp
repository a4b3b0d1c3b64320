#pragma once

#include "props/SkCookingTools.hpp"

// The hand whisk of the stirring steps.
class Stirrer : public SkCookingTools {
public:
    // False (logged) when its skeleton cannot be read.
    bool init() override;
    // The skeleton as a child, resting.
    bool initSkStirrer();
};
