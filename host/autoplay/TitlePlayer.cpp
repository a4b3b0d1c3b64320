/*
 * Presses start on the title once. play waits until the window is shown and unlocked, lets a
 * further count of frames pass, finds a point on the button, then takes the picture and plans the
 * press; later calls only wait for the scene to change.
 */
#include "autoplay/TitlePlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "autoplay/OutlinePoint.hpp"
#include "engine/skeleton/Polygon.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "windows/MainWindow.hpp"

#include <optional>
#include <vector>

namespace {

// A point inside the start button's outline on the screen.
std::optional<eng::Vec2> startPoint(const MainWindow& title) {
    const eng::SkeletonAnimation* start = title.getStartSkeleton();
    const eng::Polygon* outline = title.getStartPolygon();
    if (!start) {
        return std::nullopt;
    }
    const std::vector<eng::Vec2> inside =
        outline ? OutlinePoint::onScreen(*start, *outline) : std::vector<eng::Vec2>{};
    // Without an outline, or with no point of it on the screen, the skeleton's own origin is
    // pressed instead; only a missing skeleton gives no point at all.
    return inside.empty() ? start->convertToWorldSpace(eng::Vec2::ZERO) : inside.front();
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
    // The first 29 unlocked calls return here and the 30th goes on. The count is not set back if
    // the title is locked again.
    if (++_unlockedFrames < kSettleFrames) {
        return;
    }
    const std::optional<eng::Vec2> start = startPoint(*title);
    if (!start) {
        turn.waitFor("the start button's skeleton");
        return;
    }
    if (!_pressed) {
        // The picture is asked for before the press, so that it belongs to the untouched title.
        turn.picture();
        _pressed = true;
        // A child's press lingers a few frames on the button.
        turn.drag(*start, *start + eng::Vec2(2.0f, -1.0f), 4);
        return;
    }
    turn.waitFor("the start button's press to open the next scene");
}
