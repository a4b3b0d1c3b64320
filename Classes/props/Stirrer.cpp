/*
 * Sets up the whisk, loading its skeleton only after the base init succeeds.
 */
#include "props/Stirrer.hpp"
#include "windows/StepSkeletons.hpp"

bool Stirrer::init() {
    return SkCookingTools::init() && initSkStirrer();
}

bool Stirrer::initSkStirrer() {
    return initSkeleton(StepSkeletons::kStirrer.json, StepSkeletons::kStirrer.atlas);
}
