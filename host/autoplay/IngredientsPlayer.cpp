/*
 * Follows the ingredient at the back of the window's order through its states: carried from rest
 * to the bowl, tapped once placed, and watched while it pours. That order is the record of
 * progress and is read afresh on each call; when it is empty, OK is pressed. Before a carry, the
 * seed may send the finger to a wrong ingredient instead, and the right one is then left for a
 * later call.
 */
#include "autoplay/IngredientsPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/IngredientLook.hpp"
#include "autoplay/OutlinePoint.hpp"
#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/milkshake/SelectMilkshakeMaterialWindow.hpp"

#include <optional>

namespace {

const eng::Vec2 kWrongReach(0.0f, 60.0f);
constexpr int kWrongReachFrames = 10;

} // namespace

IngredientsPlayer::IngredientsPlayer()
    : _window(EWINDOW_TYPE_SELECT_MILKSHAKE_MATERIAL, "the ingredients"),
      _ok(EWINDOW_TYPE_SELECT_MILKSHAKE_MATERIAL, "Button_OK") {}

int IngredientsPlayer::windowType() const {
    return EWINDOW_TYPE_SELECT_MILKSHAKE_MATERIAL;
}

void IngredientsPlayer::play(AutoplayTurn& turn) {
    SelectMilkshakeMaterialWindow* step = _window.find(turn);
    if (!step) {
        return;
    }
    if (step->getMaterialOrder().empty()) {
        _ok.play(turn);
        return;
    }
    SkMaterialBase* material =
        SkMaterialManager::getInstance()->findMaterial(step->getMaterialOrder().back());
    if (!material) {
        turn.waitFor("the ingredient whose turn it is");
        return;
    }
    playTurnOf(turn, *step, *material);
}

void IngredientsPlayer::playTurnOf(AutoplayTurn& turn, SelectMilkshakeMaterialWindow& step,
                                   SkMaterialBase& material) {
    // The order still holds the ingredient being played, so a size of one marks the last.
    const bool last = step.getMaterialOrder().size() == 1;
    switch (material.getSkMaterialState()) {
    case ESKMATERIAL_STATE_REST:
        // Both counts go back to zero at rest, so the next ingredient, or one that went home, is
        // timed from the start.
        _placedFrames = 0;
        _pouringFrames = 0;
        if (!step.isInputLocked() && !step.getHeldMaterial()) {
            takeUp(turn, step, material);
        }
        turn.waitFor("the ingredient to be carried over the bowl");
        return;
    case ESKMATERIAL_STATE_PLACED:
        turn.waitFor("the ingredient over the bowl to pour at a tap");
        // Testing for equality gives one tap for each placing, since later calls count past the
        // delay. If no point can be touched, the count starts again and another try follows after
        // the same delay.
        if (++_placedFrames == kTapDelayFrames) {
            if (const std::optional<eng::Vec2> point = IngredientLook::touchPoint(material)) {
                turn.tap(*point);
            } else {
                _placedFrames = 0;
            }
        }
        return;
    case ESKMATERIAL_STATE_POURING:
        turn.waitFor("the pour to end and the ingredient to slide away");
        // The frames are counted just for the last ingredient and until the picture is taken,
        // because the earlier tests cut the counting short.
        if (last && !_pictured && ++_pouringFrames >= kPourPictureFrames) {
            _pictured = true;
            turn.picture();
        }
        return;
    default:
        turn.waitFor("the ingredient to reach the bowl or go home");
        return;
    }
}

void IngredientsPlayer::takeUp(AutoplayTurn& turn, const SelectMilkshakeMaterialWindow& step,
                               SkMaterialBase& material) {
    const int left = static_cast<int>(step.getMaterialOrder().size());
    if (_reachedFor < left && left > 1) {
        _reachedFor = left;
        if (turn.choose(kWrongReachOdds) == 0 && reachForWrongOne(turn, step)) {
            return;
        }
    }
    const std::optional<eng::Vec2> from = IngredientLook::touchPoint(material);
    if (!from) {
        return;
    }
    const eng::Size& size = step.getBowlSize();
    const eng::Vec2 bowl = step.getBowlOrigin() + eng::Vec2(size.width / 2.0f, size.height / 2.0f);
    // The finger's offset from the ingredient's place is kept. With the bowl's centre at (350,
    // 200), the place at (100, 400) and the finger at (105, 390), the carry ends at (355, 190).
    turn.carry(*from, *from + (bowl - OutlinePoint::placeOf(material)));
}

bool IngredientsPlayer::reachForWrongOne(AutoplayTurn& turn, const SelectMilkshakeMaterialWindow& step) {
    const std::vector<int>& order = step.getMaterialOrder();
    // Leaving out the last index keeps the right ingredient from being drawn: with four left, the
    // choice is among indexes 0 to 2. The order must hold at least two, which takeUp() checks
    // before calling.
    const int type = order[static_cast<std::size_t>(turn.choose(static_cast<int>(order.size()) - 1))];
    SkMaterialBase* other = SkMaterialManager::getInstance()->findMaterial(type);
    const std::optional<eng::Vec2> from = other ? IngredientLook::touchPoint(*other) : std::nullopt;
    if (!from) {
        // Nothing has been touched yet, so takeUp() goes on to carry the right ingredient in the
        // same call.
        return false;
    }
    turn.drag(*from, *from + kWrongReach, kWrongReachFrames);
    return true;
}
