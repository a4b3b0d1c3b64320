/*
 * Draws one or two cups up front, drags them to the stage in order, and presses Next after the
 * last has landed. _dragged is both the number of drags made and the index of the next cup, so
 * stepping it back by one repeats a drag. Landing is read from the player's selected glass tag,
 * not from the gesture.
 */
#include "autoplay/CupPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "data/Player.hpp"
#include "windows/milkshake/Glass.hpp"
#include "windows/milkshake/SelectGlassWindow.hpp"

CupPlayer::CupPlayer()
    : _window(EWINDOW_TYPE_SELECT_GLASS, "the cups"), _next(EWINDOW_TYPE_SELECT_GLASS, "Button_Next") {}

int CupPlayer::windowType() const {
    return EWINDOW_TYPE_SELECT_GLASS;
}

void CupPlayer::play(AutoplayTurn& turn) {
    SelectGlassWindow* step = _window.find(turn);
    if (!step || step->getCups().empty()) {
        turn.waitFor("the cups on the shelves");
        return;
    }
    if (_cups.empty()) {
        chooseCups(turn, *step);
    }
    // With _cups {3, 0} and _dragged 1, this asks whether cup 3 is now the selected glass; the
    // first test keeps the index from going below 0.
    const bool landed = _dragged > 0 && !step->isMoving() &&
                        Player::getInstance()->getSelectGlassTag() ==
                            step->getCups()[static_cast<std::size_t>(_cups[_dragged - 1])]->getTag();
    if (_dragged == 0 || (landed && _dragged < _cups.size())) {
        dragCup(turn, *step, _cups[_dragged]);
        return;
    }
    if (!landed) {
        // A cup let go short of the stage glides back, and a drag may take none: drag again.
        turn.waitFor("the cup to land on the stage");
        const Glass* glass = step->getDraggedGlass();
        // Step back only when nothing moves and no dragged glass shows; earlier, a cup still on
        // its way would count as failed.
        if (!step->isMoving() && (!glass || !glass->isVisible())) {
            --_dragged;
        }
        return;
    }
    if (!_pictured && _next.ready()) {
        _pictured = true;
        turn.picture();
    }
    _next.play(turn);
}

void CupPlayer::chooseCups(AutoplayTurn& turn, const SelectGlassWindow& step) {
    const int count = static_cast<int>(step.getCups().size());
    _cups.push_back(turn.choose(count));
    if (count > 1 && turn.choose(kMindChoices) == 1) {
        // The second cup always differs from the first: with 5 cups and 3 first, the sum runs from
        // 4 to 7, which wraps to 4, 0, 1 or 2.
        _cups.push_back((_cups.front() + 1 + turn.choose(count - 1)) % count);
    }
}

void CupPlayer::dragCup(AutoplayTurn& turn, const SelectGlassWindow& step, int index) {
    turn.waitFor("the cup to land on the stage");
    const eng::ui::Widget& cup = *step.getCups()[static_cast<std::size_t>(index)];
    if (step.isMoving() || !cup.isVisible()) {
        return;
    }
    const eng::Rect& stage = step.getStageRect();
    turn.carry(GameLook::centreOf(cup), {stage.getMidX(), stage.getMidY()});
    // Counted only when a drag is planned, so a cup that is hidden or still moving is tried again
    // on a later turn.
    ++_dragged;
}
