/*
 * Runs the base tool's setup, then loads the skeleton only if that succeeded.
 */
#include "props/Blender.hpp"

bool Blender::init() {
    return SkCookingTools::init() && initSkBlender();
}

bool Blender::initSkBlender() {
    return initSkeleton("Ani/jiaobanqi_02.json", "Ani/jiaobanqi_02.atlas");
}
