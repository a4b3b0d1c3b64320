/*
 * Stirs the jam by handing over whole strokes: an optional whisk sweep, then one long hold of the
 * mixer. The order of the tools is drawn once, and each stroke's flag is set as soon as it is
 * handed over, so neither is repeated. Nothing new starts while the window reports a current tool,
 * which keeps the mixer waiting until the whisk is home. Once the window reports the stirring
 * finished, the remaining calls go to the OK button.
 */
#include "autoplay/JamStirringPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "autoplay/OutlinePoint.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/Blender.hpp"
#include "props/Stirrer.hpp"
#include "windows/jam/StirJamMaterialWindow.hpp"

#include <cmath>

namespace {

// The screen point is brought into the skeleton's own space first, as the outline is kept there. A
// missing tool, or one without a skeleton, holds no point, so an absent whisk never blocks the
// mixer's grip.
bool outlineHolds(const SkCookingTools* tool, eng::Vec2 point) {
    const eng::SkeletonAnimation* skeleton = tool ? tool->getSkCookingToolAni() : nullptr;
    return skeleton && tool->getSkTouchPoly().containsPoint(skeleton->convertToNodeSpace(point));
}

// Where a touch takes up the tool: the whisk is looked for first, so the mixer's point lies
// outside it.
std::optional<eng::Vec2> grip(const SkCookingTools& tool, const StirJamMaterialWindow& window) {
    if (!tool.getTouchEnable() || !tool.getSkCookingToolAni()) {
        return std::nullopt;
    }
    const SkCookingTools* whisk = window.getWhisk();
    for (const eng::Vec2& point :
         OutlinePoint::onScreen(*tool.getSkCookingToolAni(), tool.getSkTouchPoly().getPolygon())) {
        // The whisk itself skips the overlap test, since its own points would fail it.
        if (&tool == whisk || !outlineHolds(whisk, point)) {
            return point;
        }
    }
    return std::nullopt;
}

// The middle of the bowl, where the point held of a tool goes to stir.
std::optional<eng::Vec2> bowlMiddle(const StirJamMaterialWindow& window) {
    const eng::ui::Widget* bowl = GameLook::shownWidget(&window, "Panel_Collision");
    return bowl ? std::optional<eng::Vec2>(GameLook::centreOf(*bowl)) : std::nullopt;
}

} // namespace

int JamStirringPlayer::windowType() const {
    return EWINDOW_TYPE_STIR_JAM_MATERIAL;
}

void JamStirringPlayer::play(AutoplayTurn& turn) {
    const auto* window = dynamic_cast<const StirJamMaterialWindow*>(GameLook::shownWindow(windowType()));
    if (!window || !window->isTouchListening()) {
        turn.waitFor("the fruit to sink into the bowl");
        return;
    }
    if (window->isFinished()) {
        _ok.play(turn);
        return;
    }
    if (window->getCurTool()) {
        turn.waitFor("the stirring tool to go home");
        return;
    }
    // Kept in a member because play comes back here on later calls and a fresh draw could switch
    // the order midway.
    if (!_chosen) {
        _chosen = true;
        _whiskFirst = turn.choose(2) == 1;
    }
    if (_whiskFirst && !_whiskDone) {
        sweepWhisk(turn, *window);
    } else if (!_mixerHeld) {
        holdMixer(turn, *window);
    } else {
        turn.waitFor("the stirring to finish");
    }
}

void JamStirringPlayer::sweepWhisk(AutoplayTurn& turn, const StirJamMaterialWindow& window) {
    const Stirrer* whisk = window.getWhisk();
    const std::optional<eng::Vec2> from = whisk ? grip(*whisk, window) : std::nullopt;
    const std::optional<eng::Vec2> inBowl = from ? bowlMiddle(window) : std::nullopt;
    if (!inBowl) {
        turn.waitFor("the whisk to take touches");
        return;
    }
    std::vector<GesturePlan::Leg> legs{{*inBowl, kIntoBowlFrames}};
    // The targets alternate between 130 right and 130 left of the middle. Six sweeps of 20 frames
    // make 120 frames, two seconds at 60 a second; the first covers only half the width of the
    // others.
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        const float side = sweep % 2 == 0 ? 1.0f : -1.0f;
        legs.push_back({*inBowl + eng::Vec2(side * kSweepReach, 0.0f), kSweepFrames});
    }
    // Out of the bowl again before the lift, so the whisk goes home at once.
    legs.push_back({*from, kIntoBowlFrames});
    turn.stroke(*from, legs);
    _whiskDone = true;
}

void JamStirringPlayer::holdMixer(AutoplayTurn& turn, const StirJamMaterialWindow& window) {
    const Blender* mixer = window.getMixer();
    const std::optional<eng::Vec2> from = mixer ? grip(*mixer, window) : std::nullopt;
    const std::optional<eng::Vec2> inBowl = from ? bowlMiddle(window) : std::nullopt;
    if (!inBowl) {
        turn.waitFor("the mixer to take touches");
        return;
    }
    // Seconds become frames at 60 a second, rounded up so the hold is not cut short: 2.51 s gives
    // 151 frames, and 40 more make 191. The time is read after any whisk sweep, so it is what is
    // still left to stir.
    const int hold = static_cast<int>(std::ceil(window.getRemainingStirTime() * 60.0f)) + kHoldAfterFrames;
    // The second leg ends where the first did, so the finger rests in the bowl for the whole hold.
    turn.stroke(*from, {{*inBowl, kIntoBowlFrames}, {*inBowl, hold}});
    turn.picture(kIntoBowlFrames + kPictureIntoHold);
    _mixerHeld = true;
}
