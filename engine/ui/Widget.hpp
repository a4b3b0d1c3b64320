#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/events/EventListener.hpp"
#include "engine/scene/Node.hpp"

#include <functional>

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

// The base of every UI widget: a node that can take touches and report them as began / moved /
// ended / cancelled to one callable. A widget takes a touch when it and all its ancestors are
// visible, it is touch-enabled and enabled, and the point lies inside its content box and inside
// the box of every clipping ancestor. "Ended" means released inside the box, "cancelled" released
// outside it (or taken over by a scrolling parent). Widgets swallow the touches they take, and
// cascade opacity and colour to their children, unless told otherwise.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where a picture name is looked up: a file (through FileUtils) or a frame of the
    // SpriteFrameCache.
    enum class TextureResType { LOCAL, PLIST };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    // Autoreleased.
    static Widget* create();
    bool init() override;
    ~Widget() override;

    // Replaces the touch callable; the sender is this widget.
    void addTouchEventListener(TouchCallback callback);
    // A touch-enabled widget listens with scene-graph priority on itself; off by default.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    // A disabled widget lets touches through and shows its disabled look.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Not bright: the dimmed (disabled) look; touches are unaffected.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    // Whether listeners below this widget still hear a touch it took; on by default.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Whether this widget's touch events are also offered to its widget ancestors (so that a list
    // can scroll when a finger drags one of its items); on by default.
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }
    // Pressed and the finger inside the box.
    bool isHighlighted() const { return _highlighted; }

    // World points of the touch this widget took, for the handler to read.
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // Whether the world point lies inside the content box (edges included).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping ancestor's box holds the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether this widget and every ancestor are visible.
    bool isVisibleWithAncestors() const;
    // Whether the widget clips its children to its box; only panels can.
    virtual bool isClippingEnabled() const { return false; }
    // The nearest ancestor that is a widget, or null. Borrowed.
    Widget* getWidgetParent() const;

    // Mirrors the widget's own picture (not its children).
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return _flippedY; }

    // Whether the content size follows the widget's own picture or text (true) or stays as set,
    // the picture stretched to it (false). Pictures and texts start with true; other widgets
    // have no content of their own and start with false.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreContentAdaptWithSize; }

    // A deep copy of this widget and its widget descendants (other nodes are left out), with the
    // same properties, pictures and touch callable; not attached to any parent. Autoreleased.
    Widget* clone() const;

    // Ends the press of the touch this widget holds as a cancellation, whatever happens next;
    // a scrolling ancestor uses it when a drag becomes a scroll.
    void cancelPress();

    void onEnter() override;
    void onExit() override;

protected:
    friend struct eng::AutoreleaseAccess;
    Widget() = default;

    // The size of the widget's own picture or text; zero when it has none.
    virtual Size getVirtualRendererSize() const { return Size::ZERO; }
    // With content adaptation on, makes the content size that of the picture or text; a widget
    // whose picture is missing keeps the size it has.
    void adaptContentSize();

    // Called when the bright, enabled or highlighted state changed.
    virtual void onPressStateChanged() {}
    virtual void onFlipChanged() {}
    // The widget's own touch listener. Began claims the touch when the widget takes it.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A descendant's touch event, offered when its propagation is on; passes it further up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // Clone steps: a fresh instance of the same class (autoreleased), the subclass's own
    // properties, then copies of the children.
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* source);
    virtual void copyClonedWidgetChildren(const Widget* source);

private:
    void copyProperties(const Widget* source);
    void registerTouchListener();
    void unregisterTouchListener();
    void setHighlighted(bool highlighted);
    bool takesTouchAt(const Vec2& worldPoint) const;
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    void notify(TouchEventType type);

    TouchCallback _touchCallback;
    // Held as its base: the one-by-one listener's release(touch) hides Ref::release.
    RefPtr<EventListener> _touchListener;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _highlighted = false;
    bool _pressed = false;
    bool _pressCancelled = false;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _ignoreContentAdaptWithSize = false;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
};

} // namespace ui
} // namespace eng
