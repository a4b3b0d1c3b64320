#pragma once

// The design resolution chosen at launch and its ratio to the 640 x 960 layouts. One of the two
// factors is always exactly 1: windows stretch their background and spread their widgets by them.
extern float designWidth;
extern float designHeight;
extern float screenScaleW;
extern float screenScaleH;
