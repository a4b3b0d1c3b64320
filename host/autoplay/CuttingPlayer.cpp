/*
 * Cuts the fruit one line at a time, taking its cue from the window's cut flags instead of
 * counting its own gestures. A stroke that misses is therefore repeated once the window is no
 * longer busy. With both flags set it stops dragging, lets the praise grow in and asks for the
 * picture.
 */
#include "autoplay/CuttingPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "engine/ui/ImageView.hpp"
#include "windows/jam/CutFriut.hpp"

int CuttingPlayer::windowType() const {
    return EWINDOW_TYPE_CUT_FRUIT;
}

void CuttingPlayer::play(AutoplayTurn& turn) {
    const auto* cutting = dynamic_cast<const CutFriut*>(GameLook::shownWindow(windowType()));
    if (!cutting) {
        turn.waitFor("the cutting window");
        return;
    }
    if (cutting->isBusy()) {
        turn.waitFor("the knife to finish its cut");
        return;
    }
    if (cutting->isLeftCut() && cutting->isRightCut()) {
        if (_cutAt < 0) {
            // Remembers the first turn that saw both cuts: seen at frame 200 of the step, the
            // picture is asked for from frame 250.
            _cutAt = turn.framesInStep();
        }
        if (turn.framesInStep() >= _cutAt + kPraiseFrames) {
            turn.picture();
        }
        turn.waitFor("the praise to lead on to the jam stirring");
        return;
    }
    moveKnifeOntoLine(turn, *cutting);
}

void CuttingPlayer::moveKnifeOntoLine(AutoplayTurn& turn, const CutFriut& cutting) {
    const eng::ui::ImageView* knife = cutting.getKnife();
    // The left line comes first; the right one is aimed at once the left is cut.
    const eng::ui::ImageView* line = cutting.isLeftCut() ? cutting.getRightLine() : cutting.getLeftLine();
    if (!knife || !line || !knife->isTouchEnabled() || knife->getChildren().empty() || !line->getParent()) {
        turn.waitFor("the knife to rest and take touches");
        return;
    }
    // The knife follows the finger; its blade is what has to meet the line.
    const eng::Node& blade = *knife->getChildren().front();
    const eng::Vec2 bladeOffset = GameLook::centreOf(blade) - GameLook::centreOf(*knife);
    // The finger holds the knife's centre, so the target is shifted back by the blade's offset: a
    // line at (500, 400) and a blade (40, -30) off the centre send the finger to (460, 430).
    const eng::Vec2 onLine = line->getParent()->convertToWorldSpace(line->getPosition()) - bladeOffset;
    const eng::Vec2 from = GameLook::centreOf(*knife);
    turn.stroke(from, {{onLine + eng::Vec2(0.0f, kAbove), kLiftFrames}, {onLine, kLowerFrames}});
}
