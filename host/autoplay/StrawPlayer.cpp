/*
 * Takes a straw from the shelf to the cup, reading the window afresh on every call. The branch for
 * Next stands first, because once a straw is in the cup the shelf needs no more touches. Before
 * that, play waits for the pages to rest, turns to the chosen page one arrow tap at a time, and
 * leaves the drag to dropStraw.
 */
#include "autoplay/StrawPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "engine/ui/PageView.hpp"
#include "windows/serving/SelectSuckerWindow.hpp"

#include <algorithm>

int StrawPlayer::windowType() const {
    return EWINDOW_TYPE_SELECT_SUCKER;
}

void StrawPlayer::play(AutoplayTurn& turn) {
    const auto* window = dynamic_cast<const SelectSuckerWindow*>(GameLook::shownWindow(windowType()));
    if (!window) {
        turn.waitFor("the straw window");
        return;
    }
    // Next shows once a straw stands in the cup; the one dropped fades back onto the shelf.
    if (_next.pressed() || GameLook::shownWidget(window, "Button_Next")) {
        if (std::any_of(
                window->getSuckers().begin(), window->getSuckers().end(),
                [](const eng::ui::Widget* straw) { return straw->getNumberOfRunningActions() > 0; })) {
            turn.waitFor("the dropped straw to fade back onto its shelf");
            return;
        }
        // ready() is asked before play() so that the picture is asked for ahead of the press.
        if (_next.ready()) {
            turn.picture();
        }
        _next.play(turn);
        return;
    }
    const auto* pages = dynamic_cast<const eng::ui::PageView*>(GameLook::shownWidget(window, "PageView"));
    const std::vector<eng::ui::Widget*>& straws = window->getSuckers();
    // The front straw answers for the whole shelf here; dropStraw tests each straw by itself.
    if (!pages || pages->isScrolling() || straws.empty() || !straws.front()->isTouchEnabled()) {
        turn.waitFor("the straws to slide in and come to rest");
        return;
    }
    // -1 means no page is chosen yet; the choice is made once, so later calls head for the same
    // page.
    if (_page < 0) {
        _page = turn.choose(SelectSuckerWindow::kPageCount);
    }
    // Pages are turned only to the right. From page 0 to page 2 takes two taps, and the scrolling
    // check above holds back the second until the first turn has come to rest.
    if (window->getCurPage() < _page) {
        const eng::ui::Widget* right = GameLook::shownWidget(window, "Button_Right");
        if (!right || !right->isTouchEnabled()) {
            turn.waitFor("the arrow to the next page of straws");
            return;
        }
        turn.tap(GameLook::centreOf(*right));
        return;
    }
    dropStraw(turn, *window);
}

void StrawPlayer::dropStraw(AutoplayTurn& turn, const SelectSuckerWindow& window) {
    std::vector<const eng::ui::Widget*> straws;
    for (const eng::ui::Widget* straw : window.getSuckers()) {
        // A straw counts only if a touch at its centre would reach it: it is enabled, at rest, hit
        // at that point, not clipped away by its parent, and on the screen.
        const eng::Vec2 centre = GameLook::centreOf(*straw);
        // The pages stand side by side: only the shown page's straws are on the screen.
        if (straw->isTouchEnabled() && straw->getNumberOfRunningActions() == 0 && straw->hitTest(centre) &&
            straw->isClippingParentContainsPoint(centre) && GameLook::onScreen(centre)) {
            straws.push_back(straw);
        }
    }
    if (straws.empty()) {
        turn.waitFor("a straw on the page to take touches");
        return;
    }
    const eng::Vec2 from = GameLook::centreOf(*straws[turn.choose(static_cast<int>(straws.size()))]);
    const eng::Rect& cup = window.getDropRect();
    // The drag is not recorded: if no Next button shows afterwards, a later call picks a straw
    // again and drags it.
    turn.drag(from, {cup.getMidX(), cup.getMidY()}, kDragFrames);
}
