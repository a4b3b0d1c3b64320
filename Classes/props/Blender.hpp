#pragma once

#include "props/SkCookingTools.hpp"

// The electric hand mixer of the stirring steps.
class Blender : public SkCookingTools {
public:
    // False (logged) when its skeleton cannot be read.
    bool init() override;
    // The skeleton as a child, resting.
    bool initSkBlender();
};
