/*
 * Waits for the title's start button to unlock, gives the screen time to settle, then asks for a
 * picture and presses the button once. Later calls only state the wait for the next scene. The
 * window is looked up afresh on each call, so no pointer to it outlives a frame.
 */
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
    const eng::Polygon* outline = title.getStartPolygon();
    if (!start) {
        return std::nullopt;
    }
    // Without corners the skeleton's own origin is pressed, which also keeps the division below
    // away from zero.
    if (!outline || outline->getVertexCount() == 0) {
        return start->convertToWorldSpace(eng::Vec2::ZERO);
    }
    // Averages the corners, stored as x and y in turn: (0,0), (4,0), (4,2) and (0,2) give (2,1).
    eng::Vec2 sum = eng::Vec2::ZERO;
    for (int i = 0; i < outline->getVertexCount(); ++i) {
        sum.x += outline->vertices[2 * i];
        sum.y += outline->vertices[2 * i + 1];
    }
    const float count = static_cast<float>(outline->getVertexCount());
    return start->convertToWorldSpace({sum.x / count, sum.y / count});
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
    // Counts calls that find the button unlocked; the 30th is the first to go on.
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
