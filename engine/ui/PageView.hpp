#pragma once

#include "engine/ui/ScrollView.hpp"

#include <functional>
#include <vector>

namespace eng::ui {

// Panels side by side, each the size of the view, shown one at a time. scrollToPage glides the
// inner container to a page (ease-out, kPageTurnSeconds) and fires one TURNING event when it
// arrives; a new scroll started on the way replaces the old one and its event. When touch-enabled,
// a finger drags the pages and, on release, the view turns to the neighbour the drag went a
// quarter of a page towards, or back to the page it left.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using PageViewCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kPageTurnSeconds = 0.3f;

    // Autoreleased.
    static PageView* create();
    bool init() override;

    // Appends the panel (retained) as the last page, resized to the view.
    void addPage(Layout* page);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    // Borrowed; null outside the range.
    Layout* getPage(int index) const;
    std::vector<Layout*> getPages() const;

    // The page shown, or the page a scroll is heading for; 0 without pages.
    int getCurrentPageIndex() const { return _currentPage; }
    // Shows the page at once (clamped to the pages), without an event.
    void setCurrentPageIndex(int index);
    // Glides to the page (clamped to the pages); nothing without pages.
    void scrollToPage(int index);
    bool isScrolling() const { return _scrolling; }
    // Replaces the page-event callable; the sender is this page view.
    void addEventListener(PageViewCallback callback) { _eventCallback = std::move(callback); }

    // Panels become pages; other nodes go into the inner container as they are.
    void addChild(Node* child, int localZOrder = 0, int tag = Node::kInvalidTag) override;
    using ScrollView::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void setContentSize(const Size& size) override;

protected:
    friend struct eng::AutoreleaseAccess;
    PageView() = default;

    void onDragBegan() override;
    void onDragEnded() override;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* source) override;
    void copyClonedWidgetChildren(const Widget* source) override;

private:
    void layoutPages();
    int clampedPage(int index) const;
    float pageOffset(int index) const;
    void stepScroll(float dt);
    void stopScroll();

    PageViewCallback _eventCallback;
    int _currentPage = 0;
    bool _scrolling = false;
    float _scrollFrom = 0.0f;
    float _scrollTo = 0.0f;
    float _scrollElapsed = 0.0f;
};

} // namespace eng::ui
