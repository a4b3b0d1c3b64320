/*
 * Lines panels up in a row and turns between them, by finger or by call. Pages are the Layout
 * children of the inner container, gathered afresh on each query, so a page's index is its place
 * in child order. Changes to the children or the size lead to layoutPages, which also re-clamps
 * the current page. A turn goes from scrollToPage, directly or out of onDragEnded, to a scheduled
 * stepScroll that runs until stopScroll.
 */
#include "engine/ui/PageView.hpp"

#include "engine/base/MakeAutoreleased.hpp"

#include <algorithm>

namespace eng::ui {

namespace {
const char* const kScrollKey = "PageView.scroll";
// Share of a page a drag must cover to turn to the neighbour.
constexpr float kTurnDragShare = 0.25f;

// Fast at first, then slowing: at half the time, 1 - 0.5 * 0.5 = 0.75 of the way is covered.
float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
} // namespace

PageView* PageView::create() {
    return makeAutoreleased<PageView>();
}

bool PageView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(Direction::HORIZONTAL);
    return true;
}

void PageView::addChild(Node* child, int localZOrder, int tag) {
    addToInnerContainer(child, localZOrder, tag);
    if (dynamic_cast<Layout*>(child)) {
        layoutPages();
    }
}

void PageView::removeChild(Node* child, bool cleanup) {
    ScrollView::removeChild(child, cleanup);
    layoutPages();
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::addPage(Layout* page) {
    addChild(page, page ? page->getLocalZOrder() : 0);
}

void PageView::removePage(Layout* page) {
    if (page && page->getParent() == getInnerContainer()) {
        removeChild(page);
    }
}

void PageView::removePageAtIndex(int index) {
    removePage(getPage(index));
}

// getPages returns its own vector, so the removals do not disturb the loop. The layout runs once
// at the end instead of after each page.
void PageView::removeAllPages() {
    for (Layout* page : getPages()) {
        getInnerContainer()->removeChild(page);
    }
    layoutPages();
}

std::vector<Layout*> PageView::getPages() const {
    std::vector<Layout*> pages;
    if (!getInnerContainer()) {
        return pages;
    }
    for (Node* child : getInnerContainer()->getChildren()) {
        if (auto* page = dynamic_cast<Layout*>(child)) {
            pages.push_back(page);
        }
    }
    return pages;
}

Layout* PageView::getPage(int index) const {
    const std::vector<Layout*> pages = getPages();
    return index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

int PageView::clampedPage(int index) const {
    const int count = static_cast<int>(getPages().size());
    return count == 0 ? 0 : std::clamp(index, 0, count - 1);
}

// Negative because the container moves left to show later pages: with a 320-wide view, page 2 sits
// at -640.
float PageView::pageOffset(int index) const {
    return -getContentSize().width * static_cast<float>(index);
}

void PageView::layoutPages() {
    if (!getInnerContainer()) {
        return;
    }
    const std::vector<Layout*> pages = getPages();
    const Size& view = getContentSize();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Layout* page = pages[i];
        page->setContentSize(view);
        // Moves the page by its bounding box, so its anchor point does not matter. With a width of
        // 320, page 1 whose box starts at -160 moves by 320 + 160 = 480, which puts its left edge
        // at 320.
        const Rect box = page->getBoundingBox();
        page->setPosition(page->getPosition() +
                          Vec2(view.width * static_cast<float>(i) - box.getMinX(), -box.getMinY()));
    }
    // The size has to be set before the position, which is clamped against it.
    setInnerContainerSize(Size(view.width * static_cast<float>(pages.size()), view.height));
    _currentPage = clampedPage(_currentPage);
    if (!_scrolling) {
        setInnerContainerPosition(Vec2(pageOffset(_currentPage), 0.0f));
    }
}

void PageView::setCurrentPageIndex(int index) {
    // A glide left running would overwrite the new position on its next step.
    stopScroll();
    _currentPage = clampedPage(index);
    setInnerContainerPosition(Vec2(pageOffset(_currentPage), 0.0f));
}

void PageView::scrollToPage(int index) {
    if (getPages().empty()) {
        return;
    }
    _currentPage = clampedPage(index);
    // Starting from the present position lets a call made during a glide redirect it without a
    // jump; the step already scheduled carries on with the new values.
    _scrollFrom = getInnerContainerPosition().x;
    _scrollTo = pageOffset(_currentPage);
    _scrollElapsed = 0.0f;
    if (!_scrolling) {
        _scrolling = true;
        schedule([this](float dt) { stepScroll(dt); }, kScrollKey);
    }
}

void PageView::stepScroll(float dt) {
    _scrollElapsed += dt;
    const float t = std::min(1.0f, _scrollElapsed / kPageTurnSeconds);
    setInnerContainerPosition(Vec2(_scrollFrom + (_scrollTo - _scrollFrom) * easeOut(t), 0.0f));
    if (t < 1.0f) {
        return;
    }
    // Ended before the callback runs, so that a scroll started from the callback schedules its own
    // steps.
    stopScroll();
    if (_eventCallback) {
        // The callback may release this view or replace the listener; the reference and the copy
        // keep both alive until it returns.
        RefPtr<PageView> keepAlive(this);
        PageViewCallback callback = _eventCallback;
        callback(this, EventType::TURNING);
    }
}

void PageView::stopScroll() {
    if (_scrolling) {
        _scrolling = false;
        unschedule(kScrollKey);
    }
}

void PageView::onDragBegan() {
    stopScroll();
}

void PageView::onDragEnded() {
    // Negative when the content went left, towards the next page. With a width of 320 the limit is
    // 80: -80 turns forward, while 79 glides back. A target before the first or after the last
    // page is clamped by scrollToPage.
    const float dragged = getInnerContainerPosition().x - pageOffset(_currentPage);
    const float turnDistance = getContentSize().width * kTurnDragShare;
    int target = _currentPage;
    if (dragged <= -turnDistance) {
        ++target;
    } else if (dragged >= turnDistance) {
        --target;
    }
    scrollToPage(target);
}

Widget* PageView::createCloneInstance() const {
    return PageView::create();
}

void PageView::copySpecialProperties(const Widget* source) {
    ScrollView::copySpecialProperties(source);
    if (const auto* view = dynamic_cast<const PageView*>(source)) {
        _eventCallback = view->_eventCallback;
    }
}

void PageView::copyClonedWidgetChildren(const Widget* source) {
    ScrollView::copyClonedWidgetChildren(source);
    if (const auto* view = dynamic_cast<const PageView*>(source)) {
        // The index is clamped to the existing pages, so the children must be cloned first.
        setCurrentPageIndex(view->_currentPage);
    }
}

} // namespace eng::ui
