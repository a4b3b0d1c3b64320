/*
 * Starts the game and matches its design resolution to the screen. Launching makes sure a view
 * exists, turns its frame size into the shared design size and scale globals, and passes that size
 * to the view. Only then is the first scene built, so scene code can read the fitted values.
 */
#include "AppDelegate.hpp"

#include "LoginScene.hpp"
#include "ScreenGlobals.hpp"
#include "engine/render/GLView.hpp"
#include "engine/render/WindowGLView.hpp"
#include "engine/scene/Director.hpp"

namespace {
// 2/3 in single precision: a screen exactly 2:3 takes the heightening branch.
constexpr float kPortraitAspect = 0.6666667f;
constexpr double kFrameInterval = 1.0 / 60.0;
constexpr const char* kWindowTitle = "Bramblo";
} // namespace

void AppDelegate::initGLContextAttrs() {
    eng::Application::setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

void AppDelegate::fitDesignResolution(float screenWidth, float screenHeight) {
    const float aspect = screenWidth / screenHeight;
    // One side keeps its layout length and the other grows. A 768 x 1024 screen has aspect 0.75,
    // giving 720 x 960 and a width scale of 1.125; 1080 x 1920 gives about 640 x 1137.8 and a
    // height scale of about 1.185.
    if (aspect > kPortraitAspect) {
        designWidth = aspect * kLayoutHeight;
        designHeight = kLayoutHeight;
    } else {
        designHeight = (screenHeight / screenWidth) * kLayoutWidth;
        designWidth = kLayoutWidth;
    }
    screenScaleW = designWidth / kLayoutWidth;
    screenScaleH = designHeight / kLayoutHeight;
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!view) {
        view =
            eng::WindowGLView::createWithRect(kWindowTitle, eng::Rect(0, 0, designWidth, designHeight), 1.0f);
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    if (view) {
        // The fit uses the frame the view reports, not the size requested above, so a view that
        // already existed is handled the same way.
        const eng::Size frame = view->getFrameSize();
        fitDesignResolution(frame.width, frame.height);
        view->setDesignResolutionSize(designWidth, designHeight, eng::ResolutionPolicy::SHOW_ALL);
    }
    director->runWithScene(LoginScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
}
