#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Label;
class Renderer;
class Scene;
class Scheduler;

// Owns the scene stack and the frame. One frame (mainLoop) runs, in order: queued input, the
// scheduler (per-frame updates by priority with the action manager first, then timers), a pending
// scene change, drawing, and the autorelease-pool drain. Scene changes asked for during a frame
// take effect in its scene-change step, never inside a callback.
class Director {
public:
    // Main-thread CPU time of the last frame: update is input, the scheduler, a scene change and
    // the pool drain; draw is visiting the scene and submitting it (not presenting, not capturing).
    struct FrameTimes {
        double updateMs = 0.0;
        double drawMs = 0.0;
    };

    static Director* getInstance();

    // The first scene; applied in the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The scene below stays alive and paused (its nodes exit) until it is popped back.
    void pushScene(Scene* scene);
    void popScene();
    // The scene being shown (a change asked for this frame is not applied yet).
    Scene* getRunningScene() const { return _runningScene.get(); }

    void mainLoop(float dt);
    // Seconds per frame the host aims for (1/60 by default).
    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    // Stopping the frame loop makes mainLoop do nothing until it is started again.
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }
    unsigned int getTotalFrames() const { return _totalFrames; }
    const FrameTimes& getLastFrameTimes() const { return _lastFrameTimes; }
    void setDisplayStats(bool display) { _displayStats = display; }
    // Called after each frame is drawn and before it is presented, while its pixels can still be
    // read back (window capture); an empty callable removes it.
    void setFrameDrawnListener(std::function<void()> listener) { _frameDrawn = std::move(listener); }
    bool isDisplayStats() const { return _displayStats; }

    // The view supplies the design resolution; without one the design size is 640 x 960 and
    // nothing is drawn.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view.get(); }
    Renderer* getRenderer() const { return _renderer.get(); }
    // Design size in points.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // Ends every scene, timer, action and listener and drains the pool: a clean slate for tests
    // and for shutting down. The view stays.
    void reset();

private:
    Director();
    ~Director();

    void applyPendingScene();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void drawFrame();
    void drawStats();

    std::unique_ptr<Scheduler> _scheduler;
    RefPtr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    RefPtr<GLView> _view;
    std::unique_ptr<Renderer> _renderer;

    std::vector<RefPtr<Scene>> _sceneStack;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;

    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    bool _displayStats = false;
    std::function<void()> _frameDrawn;
    RefPtr<Label> _statsLabel;
    FrameTimes _lastFrameTimes;
    // Draw time of the frame being run, measured inside drawFrame.
    double _drawMs = 0.0;
    unsigned int _totalFrames = 0;
    const Size _designSizeWithoutView{640.0f, 960.0f};
};

} // namespace eng
