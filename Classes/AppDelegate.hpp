#pragma once

#include "engine/platform/Application.hpp"

// The game's application object: fits the 640 x 960 design to the screen, sets 60 frames per
// second and runs the login scene; going to the background only stops the frame loop.
class AppDelegate : public eng::Application {
public:
    static constexpr float kLayoutWidth = 640.0f;
    static constexpr float kLayoutHeight = 960.0f;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Widens or heightens the design resolution to the screen's aspect (pixels) and sets the
    // four screen globals.
    static void fitDesignResolution(float screenWidth, float screenHeight);
};
