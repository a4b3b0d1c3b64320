/*
 * Turns one-by-one touch events into a press state, a highlight and calls to one callback, and
 * holds the geometry, sizing and cloning steps that subclasses hook into. A touch passes from the
 * listener's lambdas to the onTouch handlers, which update the flags, offer the event to the
 * widget ancestors and then call the callback. The lambdas hold a plain pointer to the widget, so
 * the listener has to be removed before the widget is gone. The state setters call
 * onPressStateChanged only on a real change, which is where a subclass can refresh its look.
 */
#include "engine/ui/Widget.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/scene/Director.hpp"

namespace eng::ui {

namespace {
EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}
} // namespace

Widget* Widget::create() {
    return makeAutoreleased<Widget>();
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

Widget::~Widget() {
    unregisterTouchListener();
}

void Widget::addTouchEventListener(TouchCallback callback) {
    _touchCallback = std::move(callback);
}

// Returning early when nothing changes keeps a repeated call from registering a second listener
// beside the first.
void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) {
        return;
    }
    _touchEnabled = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
        // The listener is gone, so this press will never hear its release.
        _pressed = false;
        setHighlighted(false);
    }
}

// The swallow flag is copied into the listener here, so a value set before touch was enabled still
// counts; later changes reach it through setSwallowTouches.
void Widget::registerTouchListener() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(_swallowTouches);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    _touchListener = listener;
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Resetting the pointer makes a second call do nothing, so the destructor can call this whether or
// not touch was ever enabled.
void Widget::unregisterTouchListener() {
    if (_touchListener) {
        dispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
}

void Widget::onEnter() {
    // A director reset drops every listener; a widget that comes back on stage listens again.
    if (_touchEnabled && (!_touchListener || !_touchListener->isRegistered())) {
        registerTouchListener();
    }
    Node::onEnter();
}

// The callback is not told about a press dropped here; only the flags and the look change. Touch
// stays enabled, which is what onEnter checks when the widget returns.
void Widget::onExit() {
    // Off stage the listener hears nothing more of a press it holds.
    _pressed = false;
    setHighlighted(false);
    Node::onExit();
}

void Widget::setEnabled(bool enabled) {
    if (enabled != _enabled) {
        _enabled = enabled;
        onPressStateChanged();
    }
}

void Widget::setBright(bool bright) {
    if (bright != _bright) {
        _bright = bright;
        onPressStateChanged();
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted != _highlighted) {
        _highlighted = highlighted;
        onPressStateChanged();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) {
        // The cast holds because registerTouchListener is the one place that fills the pointer,
        // with a listener of this type.
        static_cast<EventListenerTouchOneByOne*>(_touchListener.get())->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const AffineTransform toWorld = getNodeToWorldTransform();
    // A widget scaled to nothing covers no point (the inverse of its transform does not exist).
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) {
        return false;
    }
    const Size& size = getContentSize();
    // The point is taken back into the widget's own space, so rotation and scale, the ancestors'
    // included, need no special care. With a 100 x 40 box scaled by 2 and its corner at the world
    // origin, the world point (150, 60) becomes (75, 30), which is inside.
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(toWorld.inverse().apply(worldPoint));
}

// Plain nodes and widgets that do not clip are passed over, so without a clipping ancestor the
// answer is true.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        auto* widget = dynamic_cast<Widget*>(ancestor);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// Plain nodes in between are skipped, so touch events can pass from a widget to a panel several
// levels up.
Widget* Widget::getWidgetParent() const {
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(ancestor)) {
            return widget;
        }
    }
    return nullptr;
}

// Unlike the state setters, this runs the hook even when the value stays the same.
void Widget::setFlippedX(bool flipped) {
    _flippedX = flipped;
    onFlipChanged();
}

void Widget::setFlippedY(bool flipped) {
    _flippedY = flipped;
    onFlipChanged();
}

// Switching adaptation off leaves the current size alone, since adaptContentSize then changes
// nothing.
void Widget::ignoreContentAdaptWithSize(bool ignore) {
    _ignoreContentAdaptWithSize = ignore;
    adaptContentSize();
}

void Widget::adaptContentSize() {
    const Size size = getVirtualRendererSize();
    // Both sides must be positive: a picture or text 0 wide and 20 high leaves the old size in
    // place too.
    if (_ignoreContentAdaptWithSize && size.width > 0.0f && size.height > 0.0f) {
        setContentSize(size);
    }
}

// The press itself goes on until the touch ends. The flag keeps later moves from lighting the
// widget again and turns a release inside the box into CANCELED.
void Widget::cancelPress() {
    if (_pressed) {
        _pressCancelled = true;
        setHighlighted(false);
    }
}

bool Widget::takesTouchAt(const Vec2& worldPoint) const {
    return _touchEnabled && _enabled && isVisibleWithAncestors() && hitTest(worldPoint) &&
           isClippingParentContainsPoint(worldPoint);
}

// Returning false leaves the touch unclaimed. For a claimed one, the ancestors hear of it before
// the callback does, as in the other three handlers.
bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2& location = touch->getLocation();
    if (!takesTouchAt(location)) {
        return false;
    }
    // An ancestor or the callback may drop the last reference to this widget; this one keeps the
    // members valid until the handler returns.
    RefPtr<Widget> keepAlive(this);
    _touchBeganPosition = location;
    _touchMovePosition = location;
    _pressed = true;
    // Clears a cancellation left from an earlier press, which would otherwise make this one end as
    // CANCELED.
    _pressCancelled = false;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    notify(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    _touchMovePosition = touch->getLocation();
    // The highlight follows the finger: it goes out when the finger leaves the box and comes back
    // when it returns, unless the press was cancelled.
    setHighlighted(!_pressCancelled && hitTest(_touchMovePosition) &&
                   isClippingParentContainsPoint(_touchMovePosition));
    propagateTouchEvent(TouchEventType::MOVED, touch);
    notify(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    _touchEndPosition = touch->getLocation();
    // Decided before any hook or ancestor runs, so nothing they do to the widget's place or size
    // can change the result.
    const bool releasedInside =
        !_pressCancelled && hitTest(_touchEndPosition) && isClippingParentContainsPoint(_touchEndPosition);
    _pressed = false;
    setHighlighted(false);
    // Ancestors get ENDED even when the release fell outside and the callback gets CANCELED.
    propagateTouchEvent(TouchEventType::ENDED, touch);
    notify(releasedInside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    _touchEndPosition = touch->getLocation();
    _pressed = false;
    setHighlighted(false);
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    notify(TouchEventType::CANCELED);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (!_propagateTouchEvents) {
        return;
    }
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(type, this, touch);
    }
}

// The base only passes the event on, and each ancestor's own propagation flag can stop the climb.
// The sender stays the widget that took the touch, however far up the event goes.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!_propagateTouchEvents) {
        return;
    }
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::notify(TouchEventType type) {
    if (_touchCallback) {
        // The callable may replace itself or remove this widget.
        TouchCallback callback = _touchCallback;
        callback(this, type);
    }
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

// A subclass that does not override this is cloned as a plain Widget.
Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

void Widget::copySpecialProperties(const Widget*) {}

void Widget::copyClonedWidgetChildren(const Widget* source) {
    for (Node* child : source->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            // clone() copies the child's own widget children in turn, so the whole widget tree
            // follows.
            addChild(widget->clone(), widget->getLocalZOrder());
        }
    }
}

void Widget::copyProperties(const Widget* source) {
    setName(source->getName());
    setTag(source->getTag());
    setPosition(source->getPosition());
    setAnchorPoint(source->getAnchorPoint());
    setIgnoreAnchorPointForPosition(source->isIgnoreAnchorPointForPosition());
    setRotation(source->getRotation());
    setScale(source->getScaleX(), source->getScaleY());
    setVisible(source->isVisible());
    setLocalZOrder(source->getLocalZOrder());
    setCascadeOpacityEnabled(source->isCascadeOpacityEnabled());
    setCascadeColorEnabled(source->isCascadeColorEnabled());
    setOpacity(source->getOpacity());
    setColor(source->getColor());
    // These fields are written directly, not through their setters, so the hooks do not run on a
    // half-copied widget; they are called once at the end instead. The highlight and press flags
    // are not copied, as the copy holds no touch.
    _enabled = source->_enabled;
    _bright = source->_bright;
    setSwallowTouches(source->_swallowTouches);
    _propagateTouchEvents = source->_propagateTouchEvents;
    _flippedX = source->_flippedX;
    _flippedY = source->_flippedY;
    _ignoreContentAdaptWithSize = source->_ignoreContentAdaptWithSize;
    _touchCallback = source->_touchCallback;
    copySpecialProperties(source);
    // After the pictures, so that a picture's own size does not replace the copied one.
    setContentSize(source->getContentSize());
    // Goes through the setter so that the copy registers a listener of its own; the swallow flag
    // has already been set by then.
    setTouchEnabled(source->_touchEnabled);
    onFlipChanged();
    onPressStateChanged();
}

} // namespace eng::ui
