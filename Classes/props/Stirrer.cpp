/*
 * Builds the whisk: the common tool set-up first, then its skeleton.
 */
#include "props/Stirrer.hpp"

bool Stirrer::init() {
    return SkCookingTools::init() && initSkStirrer();
}

bool Stirrer::initSkStirrer() {
    return initSkeleton("Ani/jiaobanqi_01.json", "Ani/jiaobanqi_01.atlas");
}
