/*
 * Moves through the fridge by what the window shows on each call: closed door, swinging door,
 * ingredients to carry, full counter, OK button. Each stage returns early, so a later one runs
 * only when those before it are done. The carrying order is shuffled once and kept. The next
 * ingredient is the first in that order whose shadow is still listed, so a carry that missed is
 * tried again without further bookkeeping.
 */
#include "autoplay/FridgePlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "autoplay/IngredientLook.hpp"
#include "autoplay/OutlinePoint.hpp"
#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/milkshake/GateWindow.hpp"
#include "windows/milkshake/MaterialPlaces.hpp"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kClosedDoor = "Image_Gate_Close";

// A slot's tag holds the type of the ingredient it waits for.
eng::ui::Widget* slotOfType(const GateWindow& fridge, int type) {
    for (eng::ui::Widget* slot : fridge.getShadowSlots()) {
        if (slot->getTag() == type) {
            return slot;
        }
    }
    return nullptr;
}

} // namespace

FridgePlayer::FridgePlayer()
    : _window(EWINDOW_TYPE_GATE, "the fridge"), _ok(EWINDOW_TYPE_GATE, "Button_OK") {}

int FridgePlayer::windowType() const {
    return EWINDOW_TYPE_GATE;
}

void FridgePlayer::play(AutoplayTurn& turn) {
    GateWindow* fridge = _window.find(turn);
    if (!fridge) {
        return;
    }
    if (GameLook::widgetCentre(EWINDOW_TYPE_GATE, kClosedDoor)) {
        openDoor(turn);
        return;
    }
    // The first nineteen calls with the door open only wait; the twentieth goes on to the
    // ingredients.
    if (++_doorOpenFrames < kDoorFrames) {
        turn.waitFor("the fridge door to swing open");
        return;
    }
    if (fridge->getPlacedCount() < GateWindow::kPlacementsToFinish) {
        carryNext(turn, *fridge);
        return;
    }
    if (!_pictured) {
        turn.waitFor("the last ingredient to settle on the counter");
        if (++_fullFrames >= kFullCounterFrames) {
            _pictured = true;
            turn.picture();
        }
        return;
    }
    _ok.play(turn);
}

void FridgePlayer::openDoor(AutoplayTurn& turn) {
    turn.waitFor("the fridge door to open");
    // A tap the door did not take is tried again a moment later, as a child taps again.
    if (_closedFrames++ % ButtonPress::kRetapFrames == 0) {
        // The centre is used without a test because play() has just found the closed door shown.
        turn.tap(*GameLook::widgetCentre(EWINDOW_TYPE_GATE, kClosedDoor));
    }
}

void FridgePlayer::shuffleOrder(AutoplayTurn& turn, const GateWindow& fridge) {
    for (const eng::ui::Widget* slot : fridge.getShadowSlots()) {
        _order.push_back(slot->getTag());
    }
    // Sorting first makes the shuffle depend on the seed's choices alone, not on the order in
    // which the window lists its slots.
    std::sort(_order.begin(), _order.end());
    // Each pass swaps the last unsettled entry with one chosen from those up to and including it.
    // Four entries take draws from 4, 3 and 2; the one left needs none.
    for (std::size_t i = _order.size(); i > 1; --i) {
        std::swap(_order[i - 1], _order[static_cast<std::size_t>(turn.choose(static_cast<int>(i)))]);
    }
}

void FridgePlayer::carryNext(AutoplayTurn& turn, GateWindow& fridge) {
    if (_order.empty()) {
        shuffleOrder(turn, fridge);
    }
    turn.waitFor("an ingredient to rest in the fridge, ready to be taken");
    if (fridge.isInputLocked() || fridge.getHeldMaterial()) {
        return;
    }
    const auto next = std::find_if(_order.begin(), _order.end(),
                                   [&fridge](int type) { return slotOfType(fridge, type) != nullptr; });
    if (next == _order.end()) {
        turn.waitFor("a free shadow on the counter");
        return;
    }
    SkMaterialBase* material = SkMaterialManager::getInstance()->findMaterial(*next);
    if (!material || material->getSkMaterialState() != ESKMATERIAL_STATE_REST) {
        return;
    }
    const std::optional<eng::Vec2> from = IngredientLook::touchPoint(*material);
    if (!from) {
        turn.waitFor("the ingredient's outline to be free to touch");
        return;
    }
    const eng::Vec2 slot = MaterialPlaces::worldAnchorOf(slotOfType(fridge, *next));
    // The finger keeps its offset from the ingredient's place. Touched at (110, 205) with its
    // place at (100, 200) and a slot at (300, 150), the carry ends at (310, 155).
    turn.carry(*from, *from + (slot - OutlinePoint::placeOf(*material)));
    turn.waitFor("the ingredient to land on its shadow");
}
