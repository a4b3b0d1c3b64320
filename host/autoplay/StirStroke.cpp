/*
 * Carries one held finger through press, carry, sways and lift, one planned gesture per call.
 * _phase says what next plans, and _finger is kept at the end of the last gesture so that the next
 * one starts there without a jump.
 */
#include "autoplay/StirStroke.hpp"

#include "autoplay/OutlinePoint.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkCookingTools.hpp"

#include <vector>

bool StirStroke::begin(AutoplayTurn& turn, SkCookingTools& tool, eng::Vec2 bowlMiddle, float sway) {
    if (!tool.getSkCookingToolAni()) {
        return false;
    }
    const std::vector<eng::Vec2> points =
        OutlinePoint::onScreen(*tool.getSkCookingToolAni(), tool.getSkTouchPoly().getPolygon());
    if (points.empty()) {
        return false;
    }
    // With the finger at (110, 260), the tool at (100, 200) and the bowl's middle at (400, 300),
    // the finger's goal is (410, 360), which keeps it 10 right of and 60 above the tool's place.
    _finger = points.front();
    // The finger keeps its place on the tool, so the tool's middle lands where the finger's offset says.
    _middle = _finger + (bowlMiddle - OutlinePoint::placeOf(tool));
    _sway = sway;
    _right = true;
    _swayedFrames = 0;
    _phase = Phase::Pressed;
    turn.press(_finger);
    return true;
}

void StirStroke::next(AutoplayTurn& turn) {
    switch (_phase) {
    case Phase::Idle:
        return;
    case Phase::Pressed:
        turn.glide(_finger, _middle, AutoplayTurn::handFrames(_finger, _middle));
        _finger = _middle;
        _phase = Phase::Swaying;
        return;
    case Phase::Swaying: {
        // Sides are measured from the middle, so the first sway covers one `sway` and later ones
        // two, in the same 12 frames.
        const eng::Vec2 side = _middle + eng::Vec2(_right ? _sway : -_sway, 0.0f);
        turn.glide(_finger, side, kSwayFrames);
        _finger = side;
        _right = !_right;
        _swayedFrames += kSwayFrames;
        return;
    }
    case Phase::Rising:
        turn.lift(_finger);
        _phase = Phase::Idle;
        return;
    }
}

void StirStroke::leave(AutoplayTurn& turn, bool outOfBowl) {
    if (_phase == Phase::Idle) {
        return;
    }
    // A second call while rising lifts at once, so the rise is never planned twice.
    if (!outOfBowl || _phase == Phase::Rising) {
        turn.lift(_finger);
        _phase = Phase::Idle;
        return;
    }
    const eng::Vec2 above = _finger + eng::Vec2(0.0f, kRise);
    turn.glide(_finger, above, kRiseFrames);
    _finger = above;
    _phase = Phase::Rising;
}
