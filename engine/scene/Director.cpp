/*
 * Drives the frame loop and the scene stack. Stack calls only edit the stack and record the scene
 * to show next; applyPendingScene later carries out the exit and enter callbacks, between the
 * scheduler's update and drawing. Drawing needs a view with a ready context, but input, timers and
 * scene changes run without one.
 */
#include "engine/scene/Director.hpp"

#include "engine/actions/ActionManager.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/ThreadCpuClock.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/GLView.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Scheduler.hpp"

#include <algorithm>
#include <cstdio>

namespace eng {

Director* Director::getInstance() {
    static auto* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()), _eventDispatcher(std::make_unique<EventDispatcher>()) {
    auto* actionManager = new ActionManager();
    _actionManager = actionManager;
    // The new object starts with one reference and the member adds its own, so the creation
    // reference is given back here, leaving the member as owner.
    actionManager->release();
    _scheduler->scheduleUpdate(actionManager, Scheduler::kPrioritySystem, false,
                               [actionManager](float dt) { actionManager->update(dt); });
    Device::setAccelerationHandler(
        [this](const Acceleration& acceleration) { _eventDispatcher->queueAcceleration(acceleration); });
}

Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    if (!_sceneStack.empty()) {
        log("Director::runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    // The old scene loses its place in the stack at once, but _runningScene still holds it until
    // the change is applied.
    _sceneStack.back() = scene;
    _nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        return;
    }
    _sceneStack.emplace_back(scene);
    // A later request in the same frame overwrites this one, so only the last scene asked for is
    // entered.
    _nextScene = scene;
}

void Director::popScene() {
    // The bottom scene cannot be popped, so the stack never becomes empty this way and back()
    // below is valid.
    if (_sceneStack.size() <= 1) {
        log("Director::popScene: no scene below the running one; ignored");
        return;
    }
    _sceneStack.pop_back();
    _nextScene = _sceneStack.back();
}

void Director::mainLoop(float dt) {
    if (!_animating) {
        return;
    }
    const double start = ThreadCpuClock::nowMilliseconds();
    // Cleared each frame because drawFrame returns early without a ready view and would leave the
    // old figure standing.
    _drawMs = 0.0;
    _eventDispatcher->dispatchQueuedInput();
    _scheduler->update(dt);
    applyPendingScene();
    drawFrame();
    AutoreleasePool::drain();
    // Update time is what remains of the loop after the measured draw: 5 ms in all with 3 ms of
    // drawing gives 2 ms.
    _lastFrameTimes = {ThreadCpuClock::nowMilliseconds() - start - _drawMs, _drawMs};
    ++_totalFrames;
}

void Director::applyPendingScene() {
    if (!_nextScene) {
        return;
    }
    RefPtr<Scene> next = _nextScene;
    // Cleared before any callback runs, so a scene change requested from onExit or onEnter is kept
    // for the next frame instead of being wiped.
    _nextScene.reset();
    // Pushing a scene and popping it in the same frame ends here: the scene below is still the
    // running one, so it neither exits nor enters again.
    if (_runningScene == next) {
        return;
    }
    // This reference keeps the outgoing scene alive through its exit, when it may be in no other
    // holder. A pushed-over scene is still in the stack and only exits; a popped or replaced one
    // is cleaned up too.
    RefPtr<Scene> previous = _runningScene;
    _runningScene = next;
    if (previous) {
        const bool stillStacked =
            std::find(_sceneStack.begin(), _sceneStack.end(), previous) != _sceneStack.end();
        exitScene(previous.get(), !stillStacked);
    }
    enterScene(next.get());
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExit();
    }
    if (cleanup) {
        scene->cleanup();
    }
}

void Director::drawFrame() {
    if (!_view || !_view->isOpenGLReady()) {
        return;
    }
    if (!_renderer) {
        // Made on the first frame with a ready context, and again after setOpenGLView has dropped
        // it.
        _renderer = std::make_unique<Renderer>();
    }
    const double start = ThreadCpuClock::nowMilliseconds();
    _renderer->beginFrame(_view.get());
    if (_runningScene) {
        _runningScene->visit(_renderer.get(), AffineTransform::IDENTITY);
    }
    if (_displayStats) {
        drawStats();
    }
    _renderer->endFrame();
    // Taken before the listener and the buffer swap, so neither counts as drawing.
    _drawMs = ThreadCpuClock::nowMilliseconds() - start;
    if (_frameDrawn) {
        _frameDrawn();
    }
    _view->swapBuffers();
}

// The figures are the previous frame's: this one is still being drawn.
void Director::drawStats() {
    constexpr float kStatsFontSize = 18.0f;
    constexpr float kMargin = 8.0f;
    if (!_statsLabel) {
        _statsLabel = Label::createWithTTF("", "Fonts/Comfortaa-Regular.ttf", kStatsFontSize);
        _statsLabel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        _statsLabel->setTextColor(Color4B(40, 40, 40, 255));
    }
    const Renderer::Stats& last = _renderer->getLastFrameStats();
    char text[128];
    std::snprintf(text, sizeof text, "%u draws  %zu quads  update %.2f ms  draw %.2f ms", last.drawCalls,
                  last.quads, _lastFrameTimes.updateMs, _lastFrameTimes.drawMs);
    _statsLabel->setString(text);
    const Vec2 origin = getVisibleOrigin();
    _statsLabel->setPosition(origin.x + kMargin, origin.y + kMargin);
    // Visited directly with the identity transform, after the scene, so it lies on top and no
    // scene node's transform moves it.
    _statsLabel->visit(_renderer.get(), AffineTransform::IDENTITY);
}

void Director::setOpenGLView(GLView* view) {
    if (_view.get() == view) {
        return;
    }
    // The renderer goes while the old view is still held; the next drawn frame builds one for the
    // new view.
    _renderer.reset();
    _view = view;
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : _designSizeWithoutView;
}

Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : _designSizeWithoutView;
}

Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2::ZERO;
}

// The running scene exits and is cleaned up first. Other stacked scenes have already exited or
// were never entered, so they only need cleanup, and the check against the running scene spares it
// a second one. The pool is drained after the scenes, actions and listeners have been let go, so
// what they autoreleased goes as well.
void Director::reset() {
    _nextScene.reset();
    if (_runningScene) {
        exitScene(_runningScene.get(), true);
    }
    for (auto& scene : _sceneStack) {
        if (scene != _runningScene) {
            scene->cleanup();
        }
    }
    _sceneStack.clear();
    _runningScene.reset();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->discardInput();
    AutoreleasePool::drain();
    _totalFrames = 0;
    _animating = true;
}

} // namespace eng
