/*
 * Slides an inner container behind a clipping view and draws bars that show the offset. Drags,
 * jumps and resizes all move it through setInnerContainerPosition, which clamps to the scroll
 * range. Touches on the view and touches reported by children meet in handleDrag, which follows
 * one touch from one sender at a time. Subclasses hook in through onDragBegan and onDragEnded.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/scene/LayerColor.hpp"

#include <algorithm>
#include <cmath>

namespace eng::ui {

namespace {
// How far a finger travels along a scrolled axis before its drag scrolls (points).
constexpr float kScrollStartDistance = 10.0f;
constexpr float kScrollBarThickness = 4.0f;
constexpr float kScrollBarInset = 2.0f;
constexpr float kMinScrollBarLength = 12.0f;
const Color4B kScrollBarColor{60, 60, 60, 140};
constexpr float kFullPercent = 100.0f;

bool scrollsHorizontally(ScrollView::Direction direction) {
    return direction == ScrollView::Direction::HORIZONTAL || direction == ScrollView::Direction::BOTH;
}

bool scrollsVertically(ScrollView::Direction direction) {
    return direction == ScrollView::Direction::VERTICAL || direction == ScrollView::Direction::BOTH;
}

// Where a bar of the given length starts along its track for a content offset of -range..0: at
// the track's start for offset 0, at its end for offset -range.
float barStart(float track, float length, float offset, float range) {
    // With a view of 100 and content of 400, the bar is 25 long and the range 300, so offset -150
    // starts it at 75 * 0.5 = 37.5. The check avoids dividing by a zero range.
    return range > 0.0f ? (track - length) * (-offset / range) : 0.0f;
}
} // namespace

ScrollView* ScrollView::create() {
    return makeAutoreleased<ScrollView>();
}

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    setClippingEnabled(true);
    _innerContainer = Layout::create();
    // Not added as a child: drawScrollBars sizes, places and visits this one layer for both bars.
    _scrollBar = LayerColor::create(kScrollBarColor, 0.0f, 0.0f);
    if (!_innerContainer || !_scrollBar) {
        return false;
    }
    // The base version is named because this class's addChild would put the container into itself.
    Layout::addChild(_innerContainer.get(), 0, Node::kInvalidTag);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    addToInnerContainer(child, localZOrder, tag);
}

void ScrollView::addToInnerContainer(Node* child, int localZOrder, int tag) {
    _innerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == _innerContainer.get()) {
        _innerContainer->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // The size can only be passed on once init has created the container. Setting the container's
    // own size again grows it to the new view where needed and clamps its position anew.
    if (_innerContainer) {
        setInnerContainerSize(_innerContainer->getContentSize());
    }
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    const Vec2 position = _innerContainer->getPosition();
    // The y axis points up, so growing from the lower-left corner would shift the top edge. A
    // container 200 high at y -100 has its top at 100; grown to 300 it moves to -200 and the top
    // stays at 100.
    const float top = position.y + _innerContainer->getContentSize().height;
    _innerContainer->setContentSize(grown);
    // Comes after the resize because the clamp reads the container's new size.
    setInnerContainerPosition(Vec2(position.x, top - grown.height));
}

// A view of 100 over content of 300 allows -200..0. The inner min keeps the lower bound from
// rising above 0 when the content is smaller than the view, as std::clamp needs ordered bounds.
Vec2 ScrollView::clampToScrollRange(const Vec2& position) const {
    const Size& view = getContentSize();
    const Size& inner = _innerContainer->getContentSize();
    return {std::clamp(position.x, std::min(0.0f, view.width - inner.width), 0.0f),
            std::clamp(position.y, std::min(0.0f, view.height - inner.height), 0.0f)};
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    _innerContainer->setPosition(clampToScrollRange(position));
}

void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0.0f);
}

void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(kFullPercent);
}

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0.0f);
}

void ScrollView::jumpToBottom() {
    jumpToPercentVertical(kFullPercent);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    const float range = _innerContainer->getContentSize().width - getContentSize().width;
    const float share = std::clamp(percent, 0.0f, kFullPercent) / kFullPercent;
    setInnerContainerPosition(Vec2(-range * share, _innerContainer->getPositionY()));
}

// The share is inverted because offset 0 shows the bottom: with a range of 200, 25 percent gives
// -200 * 0.75 = -150, and 0 percent gives -200, the top.
void ScrollView::jumpToPercentVertical(float percent) {
    const float range = _innerContainer->getContentSize().height - getContentSize().height;
    const float share = std::clamp(percent, 0.0f, kFullPercent) / kFullPercent;
    setInnerContainerPosition(Vec2(_innerContainer->getPositionX(), -range * (1.0f - share)));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) {
        return false;
    }
    // Followed only if the base class accepted the touch.
    handleDrag(TouchEventType::BEGAN, this, touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleDrag(TouchEventType::MOVED, this, touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleDrag(TouchEventType::ENDED, this, touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleDrag(TouchEventType::CANCELED, this, touch);
}

// A child's touch can scroll this view only while the view is touch-enabled and enabled; otherwise
// the base class handles it.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (isTouchEnabled() && isEnabled()) {
        handleDrag(type, sender, touch);
    } else {
        Layout::interceptTouchEvent(type, sender, touch);
    }
}

void ScrollView::handleDrag(TouchEventType type, Widget* sender, Touch* touch) {
    if (type == TouchEventType::BEGAN) {
        // A touch that both a child and the view itself take is followed once.
        if (_dragTouch == touch) {
            return;
        }
        // A different touch that begins takes over the drag, and later events of the earlier one
        // no longer match.
        _dragTouch = touch;
        _dragSender = sender;
        _dragScrolls = false;
        _dragStart = touch->getLocation();
        onDragBegan();
        return;
    }
    // The sender must match as well: a touch reported by both a child and the view would otherwise
    // scroll twice for each move.
    if (_dragTouch != touch || _dragSender != sender) {
        return;
    }
    if (type == TouchEventType::MOVED) {
        const Vec2 travel = touch->getLocation() - _dragStart;
        // The larger travel on the scrolled axes counts, not the diagonal. A vertical view ignores
        // a travel of (30, 6) as only 6 points, below the threshold.
        const float along = std::max(scrollsHorizontally(_direction) ? std::fabs(travel.x) : 0.0f,
                                     scrollsVertically(_direction) ? std::fabs(travel.y) : 0.0f);
        if (!_dragScrolls && along >= kScrollStartDistance) {
            _dragScrolls = true;
            // Runs once per drag, guarded by the flag, so the child's press is cancelled as soon
            // as the drag becomes a scroll.
            sender->cancelPress();
        }
        if (_dragScrolls) {
            // Only this event's delta is applied, so the travel made before the threshold is not
            // caught up.
            scrollBy(touch->getDelta());
        }
        return;
    }
    // Ending and cancelling share this path. The state is cleared before the hook, so onDragEnded
    // finds no drag in progress.
    _dragTouch = nullptr;
    _dragSender = nullptr;
    _dragScrolls = false;
    onDragEnded();
}

void ScrollView::scrollBy(const Vec2& delta) {
    const Vec2 step(scrollsHorizontally(_direction) ? delta.x : 0.0f,
                    scrollsVertically(_direction) ? delta.y : 0.0f);
    setInnerContainerPosition(_innerContainer->getPosition() + step);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // The content goes first so that the bars are drawn over it.
    Layout::visit(renderer, parentToWorld);
    if (_scrollBarEnabled && isVisible()) {
        drawScrollBars(renderer, parentToWorld * getNodeToParentTransform());
    }
}

void ScrollView::drawScrollBars(Renderer* renderer, const AffineTransform& nodeToWorld) {
    const Size& view = getContentSize();
    const Size& inner = _innerContainer->getContentSize();
    const Vec2& offset = _innerContainer->getPosition();
    // The bar is outside the child tree, so the view's opacity has to be handed to it here.
    _scrollBar->updateDisplayedOpacity(getDisplayedOpacity());
    if (scrollsHorizontally(_direction) && inner.width > view.width) {
        // The bar covers the same share of the track as the view does of the content: 200 * 200 /
        // 800 = 50. For content of 8000 the result, 5, is raised to the minimum of 12.
        const float length = std::max(kMinScrollBarLength, view.width * view.width / inner.width);
        _scrollBar->setContentSize(Size(length, kScrollBarThickness));
        _scrollBar->setPosition(barStart(view.width, length, offset.x, inner.width - view.width),
                                kScrollBarInset);
        // Drawn at once, since the vertical bar below reuses the same layer with another size and
        // position.
        _scrollBar->visit(renderer, nodeToWorld);
    }
    if (scrollsVertically(_direction) && inner.height > view.height) {
        const float length = std::max(kMinScrollBarLength, view.height * view.height / inner.height);
        _scrollBar->setContentSize(Size(kScrollBarThickness, length));
        _scrollBar->setPosition(view.width - kScrollBarInset - kScrollBarThickness,
                                barStart(view.height, length, offset.y, inner.height - view.height));
        _scrollBar->visit(renderer, nodeToWorld);
    }
}

Widget* ScrollView::createCloneInstance() const {
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(const Widget* source) {
    Layout::copySpecialProperties(source);
    if (const auto* view = dynamic_cast<const ScrollView*>(source)) {
        _direction = view->_direction;
        _scrollBarEnabled = view->_scrollBarEnabled;
        _innerContainer->setContentSize(view->getInnerContainerSize());
    }
}

void ScrollView::copyClonedWidgetChildren(const Widget* source) {
    const auto* view = dynamic_cast<const ScrollView*>(source);
    if (!view) {
        return;
    }
    // Only widgets can be cloned, so plain nodes in the container are left out of the copy.
    for (Node* child : view->_innerContainer->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            addChild(widget->clone(), widget->getLocalZOrder());
        }
    }
    // Size before position again: against a smaller container the copied offset could be clamped
    // away.
    setInnerContainerSize(view->getInnerContainerSize());
    setInnerContainerPosition(view->getInnerContainerPosition());
}

} // namespace eng::ui
