#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/ui/Layout.hpp"

namespace eng::ui {

// A clipping panel whose content lives in an inner container that can be larger than the view.
// The inner container is anchored at its lower-left corner; its position is the scroll offset,
// kept between (view size - inner size) and 0 on each axis, so the content always covers the view.
// Children added to a scroll view go into the inner container. When touch-enabled, a finger
// dragged on the view or on a child that propagates its touches moves the content with it (no
// inertia, no bounce); once a drag becomes a scroll the child's press ends as cancelled.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    // Vertical, touch-enabled. Autoreleased.
    static ScrollView* create();
    bool init() override;

    // The axes a finger drag scrolls.
    virtual void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    // Borrowed; lives as long as the scroll view.
    Layout* getInnerContainer() const { return _innerContainer.get(); }
    // Grown to at least the view's size on each axis; the content's top edge stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _innerContainer->getContentSize(); }
    // Clamped to the scroll range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return _innerContainer->getPosition(); }

    void jumpToLeft();
    void jumpToRight();
    void jumpToTop();
    void jumpToBottom();
    // Inner container x := -(inner width - view width) x percent / 100; percent clamped to 0..100
    // (0 shows the left end, 100 the right end).
    void jumpToPercentHorizontal(float percent);
    // 0 shows the top end, 100 the bottom end.
    void jumpToPercentVertical(float percent);

    // Thin bars along the bottom and right edges that show where the view is, on scrolled axes
    // whose content is larger than the view; on by default.
    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }

    // Into the inner container.
    void addChild(Node* child, int localZOrder = 0, int tag = Node::kInvalidTag) override;
    using Layout::addChild;
    // Children of the inner container are removed from it.
    void removeChild(Node* child, bool cleanup = true) override;
    void setContentSize(const Size& size) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

protected:
    friend struct eng::AutoreleaseAccess;
    ScrollView() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    // A finger drag started or ended (whether or not it scrolled).
    virtual void onDragBegan() {}
    virtual void onDragEnded() {}
    // Adds to the inner container without the checks of subclasses.
    void addToInnerContainer(Node* child, int localZOrder, int tag);

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void copyClonedWidgetChildren(const Widget* source) override;

private:
    void handleDrag(TouchEventType type, Widget* sender, Touch* touch);
    // Only the axes of the direction.
    void scrollBy(const Vec2& delta);
    Vec2 clampToScrollRange(const Vec2& position) const;
    void drawScrollBars(Renderer* renderer, const AffineTransform& nodeToWorld);

    RefPtr<Layout> _innerContainer;
    RefPtr<LayerColor> _scrollBar;
    Direction _direction = Direction::VERTICAL;
    bool _scrollBarEnabled = true;
    const Touch* _dragTouch = nullptr;
    Widget* _dragSender = nullptr;
    bool _dragScrolls = false;
    Vec2 _dragStart;
};

} // namespace eng::ui
