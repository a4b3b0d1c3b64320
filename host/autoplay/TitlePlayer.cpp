#include "autoplay/TitlePlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "engine/skeleton/Polygon.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "windows/MainWindow.hpp"

#include <optional>

namespace {

// The middle of the start button's outline on the screen.
std::optional<eng::Vec2> startPoint(const MainWindow& title) {
    const eng::SkeletonAnimation* start = title.getStartSkeleton();
    if (!start) {
        return std::nullopt;
    }
    const eng::Polygon* outline = title.getStartPolygon();
    return outline ? GameLook::outlineCentre(*start, *outline) : start->convertToWorldSpace(eng::Vec2::ZERO);
}

} // namespace

int TitlePlayer::windowType() const {
    return EWINDOW_TYPE_MAIN;
}

void TitlePlayer::play(AutoplayTurn& turn) {
    const auto* title = dynamic_cast<const MainWindow*>(GameLook::shownWindow(EWINDOW_TYPE_MAIN));
    if (!title || title->isStartLocked()) {
        turn.waitFor("the start button to appear");
        return;
    }
    if (++_unlockedFrames < kSettleFrames) {
        return;
    }
    const std::optional<eng::Vec2> start = startPoint(*title);
    if (!start) {
        turn.waitFor("the start button's skeleton");
        return;
    }
    if (!_pressed) {
        turn.picture();
        _pressed = true;
        // A child's press lingers a few frames on the button.
        turn.drag(*start, *start + eng::Vec2(2.0f, -1.0f), 4);
        return;
    }
    turn.waitFor("the start button's press to open the next scene");
}
