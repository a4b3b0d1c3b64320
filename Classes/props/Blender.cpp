/*
 * Puts the blender skeleton into the tool base, which must initialise first.
 */
#include "props/Blender.hpp"
#include "windows/StepSkeletons.hpp"

bool Blender::init() {
    return SkCookingTools::init() && initSkBlender();
}

bool Blender::initSkBlender() {
    return initSkeleton(StepSkeletons::kBlender.json, StepSkeletons::kBlender.atlas);
}
