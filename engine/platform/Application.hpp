#pragma once

namespace eng {

// Colour, depth and stencil bits the GL context is created with.
struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

// Base of the game's application object. The host creates one, calls initGLContextAttrs() before
// making the GL context, then the launch callback, and the background / foreground callbacks as the
// app leaves and regains the screen.
class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The one application object alive, or null before it is created; borrowed.
    static Application* getInstance();

    // Called before the GL context exists; overrides call setGLContextAttrs().
    virtual void initGLContextAttrs() {}
    // Builds the first scene; false stops the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // What the render module's contexts request; 8/8/8/8 colour, 24 depth, 8 stencil until set.
    static void setGLContextAttrs(const GLContextAttrs& attributes);
    static GLContextAttrs getGLContextAttrs();

protected:
    // Registers this object as the instance; only one may be alive at a time.
    Application();
};

} // namespace eng
