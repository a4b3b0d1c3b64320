/*
 * Holds the shared design size; changing it later leaves the factors unchanged.
 */
#include "ScreenGlobals.hpp"

float designWidth = 640.0f;
float designHeight = 960.0f;
float screenScaleW = designWidth / 640.0f;
float screenScaleH = designHeight / 960.0f;
