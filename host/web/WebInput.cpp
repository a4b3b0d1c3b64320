/*
 * Turns browser events on the canvas, document and window into the engine's queued touches and
 * keys, its accelerometer readings and the application's background and foreground calls. install
 * stores the view and the application, then registers the callbacks. The engine gets a single
 * finger: `finger` records which touch, or the mouse, owns it, and other pointers are ignored
 * until that one is released. Positions go through queueFinger, which converts CSS pixels to
 * design coordinates.
 */
#include "WebInput.hpp"

#include "AppDelegate.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/platform/Device.hpp"
#include "engine/render/WebGLView.hpp"
#include "engine/scene/Director.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kStandardGravity = 9.80665;
// Both are values of `finger`: one for nobody, one for the mouse, so a single int tells who owns
// the touch.
constexpr int kNoFinger = -1;
constexpr int kMouseFinger = -2;
constexpr unsigned short kLeftButton = 0;

// Borrowed pointers, set by install before it registers a callback; both objects have to live as
// long as events can arrive.
eng::WebGLView* view = nullptr;
AppDelegate* application = nullptr;
// The touch (or the mouse) that is the engine's finger, while one is down.
int finger = kNoFinger;

eng::EventDispatcher* dispatcher() {
    return eng::Director::getInstance()->getEventDispatcher();
}

// Expects positions relative to the canvas's top left corner, in CSS pixels.
void queueFinger(eng::TouchPhase phase, long cssX, long cssY) {
    dispatcher()->queueTouch(phase,
                             view->convertCssPointToDesign(eng::Vec2(static_cast<float>(cssX), static_cast<float>(cssY))));
}

// Finds the owning touch by its identifier, since its index may shift as other fingers come and
// go. With changedOnly it gives null for an event that another finger caused.
const EmscriptenTouchPoint* fingerAmong(const EmscriptenTouchEvent& event, bool changedOnly) {
    for (int index = 0; index < event.numTouches; ++index) {
        const EmscriptenTouchPoint& point = event.touches[index];
        if (point.identifier == finger && (!changedOnly || point.isChanged)) {
            return &point;
        }
    }
    return nullptr;
}

// Returning EM_TRUE makes Emscripten cancel the browser's default action, which also keeps a touch
// from being followed by emulated mouse events that would press a second time.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void*) {
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && finger == kNoFinger) {
        // The list holds all touches, so the one that has just landed is picked by isChanged; if
        // several land together, the first becomes the finger and the others are passed over.
        for (int index = 0; index < event->numTouches; ++index) {
            if (event->touches[index].isChanged) {
                finger = static_cast<int>(event->touches[index].identifier);
                queueFinger(eng::TouchPhase::Began, event->touches[index].targetX, event->touches[index].targetY);
                break;
            }
        }
        return EM_TRUE;
    }
    const EmscriptenTouchPoint* point = fingerAmong(*event, true);
    if (!point) {
        return EM_TRUE;
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        queueFinger(eng::TouchPhase::Moved, point->targetX, point->targetY);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        queueFinger(type == EMSCRIPTEN_EVENT_TOUCHEND ? eng::TouchPhase::Ended : eng::TouchPhase::Cancelled,
                    point->targetX, point->targetY);
        // Freed on a cancel as well as on an end; otherwise no later touch or mouse press could
        // begin.
        finger = kNoFinger;
    }
    return EM_TRUE;
}

// clang-format off
// The mouse is followed on the whole page, so its positions are taken from the canvas's place.
EM_JS(void, canvasOrigin, (const char* canvas, double* left, double* top), {
    const rect = document.querySelector(UTF8ToString(canvas)).getBoundingClientRect();
    HEAPF64[left >> 3] = rect.left;
    HEAPF64[top >> 3] = rect.top;
});
// clang-format on

void queueMouse(eng::TouchPhase phase, const EmscriptenMouseEvent& event) {
    double left = 0.0, top = 0.0;
    canvasOrigin(kCanvas, &left, &top);
    // The origin is cut to whole pixels before the subtraction: with the canvas at 12.7, a clientX
    // of 112 gives 100.
    queueFinger(phase, event.clientX - static_cast<long>(left), event.clientY - static_cast<long>(top));
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void*) {
    // Moves are let through whatever their button field says, because they are not caused by a
    // button; presses and releases count only for the left one.
    if (event->button != kLeftButton && type != EMSCRIPTEN_EVENT_MOUSEMOVE) {
        return EM_FALSE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && finger == kNoFinger) {
        finger = kMouseFinger;
        queueMouse(eng::TouchPhase::Began, *event);
    } else if (finger == kMouseFinger && type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // Moves and releases pass only while the mouse owns the finger, so hovering, or a release
        // after a press outside the canvas, queues nothing.
        queueMouse(eng::TouchPhase::Moved, *event);
    } else if (finger == kMouseFinger && type == EMSCRIPTEN_EVENT_MOUSEUP) {
        queueMouse(eng::TouchPhase::Ended, *event);
        finger = kNoFinger;
    }
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    // Other keys return EM_FALSE, which leaves them to the browser.
    if (std::strcmp(event->key, "Escape") != 0 && std::strcmp(event->key, "Backspace") != 0) {
        return EM_FALSE;
    }
    // Auto-repeat is dropped but still consumed, so a key held down gives the engine one press
    // and, on keyup, one release.
    if (!event->repeat) {
        dispatcher()->queueKey(eng::KeyCode::Back, type == EMSCRIPTEN_EVENT_KEYDOWN);
    }
    return EM_TRUE;
}

EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* event, void*) {
    // Both conditions are needed: the engine must have asked for the accelerometer, and the event
    // must carry the reading that includes gravity. A z of 9.80665 is then passed on as -1, and a
    // clock of 2500 ms as 2.5 s.
    if (!eng::Device::isAccelerometerEnabled() ||
        !(event->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY)) {
        return EM_FALSE;
    }
    // The browser gives the push that holds the device up, in m/s²; the engine wants gravity in g.
    eng::Device::injectAcceleration({-event->accelerationIncludingGravityX / kStandardGravity,
                                     -event->accelerationIncludingGravityY / kStandardGravity,
                                     -event->accelerationIncludingGravityZ / kStandardGravity,
                                     emscripten_get_now() / 1000.0});
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) {
        application->applicationDidEnterBackground();
    } else {
        application->applicationWillEnterForeground();
    }
    return EM_FALSE;
}

// clang-format off
// The browser's back (a button, a swipe) is the game's back key: the page keeps one history
// entry of its own to step back from, and puts it back each time.
EM_JS(void, listenForHistoryBack, (), {
    history.pushState({bramblo: true}, "");
    window.addEventListener("popstate", function() {
        // Stepping back has used up the entry, so a new one is pushed at once; without it the next
        // back would leave the page.
        history.pushState({bramblo: true}, "");
        Module._bramblo_web_back();
    });
});
// clang-format on

} // namespace

// Called by name from the popstate listener: extern "C" keeps the name unmangled and
// EMSCRIPTEN_KEEPALIVE keeps the function in the build and exported.
extern "C" EMSCRIPTEN_KEEPALIVE void bramblo_web_back() {
    // A step back in history has no release of its own, so press and release are queued together.
    dispatcher()->queueKey(eng::KeyCode::Back, true);
    dispatcher()->queueKey(eng::KeyCode::Back, false);
}

namespace WebInput {

void install(eng::WebGLView* webView, AppDelegate* app) {
    // Set first, because the callbacks registered below use both pointers without a check.
    view = webView;
    application = app;
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    // The press is taken on the canvas alone, so a click elsewhere on the page never starts a
    // touch.
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    // Moves and the release are followed on the whole page, so a finger dragged off the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_devicemotion_callback(nullptr, EM_TRUE, onMotion);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    listenForHistoryBack();
}

} // namespace WebInput
