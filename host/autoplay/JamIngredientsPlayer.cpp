/*
 * Feeds the bowl by following the window: each call looks up the material of the type it expects
 * and acts on that material's state, carrying it from rest, tapping it once placed and otherwise
 * waiting. No progress through the ingredients is kept here, so one still at rest after a carry is
 * simply carried again. An expected type of 0 ends the feeding and hands over to the OK button.
 */
#include "autoplay/JamIngredientsPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "autoplay/IngredientLook.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/jam/SelectJamMaterialWindow.hpp"

int JamIngredientsPlayer::windowType() const {
    return EWINDOW_TYPE_SELECT_JAM_MATERIAL;
}

void JamIngredientsPlayer::play(AutoplayTurn& turn) {
    const auto* window = dynamic_cast<const SelectJamMaterialWindow*>(GameLook::shownWindow(windowType()));
    if (!window) {
        turn.waitFor("the jam ingredients window");
        return;
    }
    if (window->expectedType() == 0) {
        // The picture is asked for ahead of the press, and only when OK is ready, so waiting calls
        // take none.
        if (_ok.ready()) {
            turn.picture();
        }
        _ok.play(turn);
        return;
    }
    SkMaterialBase* material = SkMaterialManager::getInstance()->findMaterial(window->expectedType());
    // Also covers a type the manager has no material for yet.
    if (!material || window->isBusy()) {
        turn.waitFor("the ingredient asked for to come to rest");
        return;
    }
    switch (material->getSkMaterialState()) {
    case ESKMATERIAL_STATE_REST:
        carryToBowl(turn, *window, *material);
        break;
    case ESKMATERIAL_STATE_PLACED:
        if (const std::optional<eng::Vec2> point = IngredientLook::touchPoint(*material)) {
            turn.tap(*point);
        } else {
            turn.waitFor("the ingredient on the bowl to take a tap");
        }
        break;
    default:
        turn.waitFor("the ingredient to finish pouring");
        break;
    }
}

void JamIngredientsPlayer::carryToBowl(AutoplayTurn& turn, const SelectJamMaterialWindow& window,
                                       SkMaterialBase& material) {
    // The point held goes over the middle of the bowl's touch area.
    const eng::ui::Widget* bowl = GameLook::shownWidget(&window, "Panel_Collision");
    const std::optional<eng::Vec2> from = IngredientLook::touchPoint(material);
    if (!bowl || !from) {
        turn.waitFor("the ingredient and the bowl to be reachable");
        return;
    }
    turn.carry(*from, GameLook::centreOf(*bowl));
}
