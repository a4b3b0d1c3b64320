#include "autoplay/JamIngredientsPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/jam/SelectJamMaterialWindow.hpp"

namespace {

// Where a touch finds this ingredient and no other.
std::optional<eng::Vec2> touchPoint(const SkMaterialBase& material) {
    if (!material.getAni()) {
        return std::nullopt;
    }
    return GameLook::pointInOutline(
        *material.getAni(), material.getSkTouchPoly().getPolygon(), [&material](eng::Vec2 point) {
            return SkMaterialManager::getInstance()->checkTouchSkMaterial(point) == &material;
        });
}

} // namespace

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
        _ok.press(turn, windowType(), true);
        return;
    }
    const SkMaterialBase* material = SkMaterialManager::getInstance()->findMaterial(window->expectedType());
    if (!material || window->isBusy()) {
        turn.waitFor("the ingredient asked for to come to rest");
        return;
    }
    switch (material->getSkMaterialState()) {
    case ESKMATERIAL_STATE_REST:
        carryToBowl(turn, *window, *material);
        break;
    case ESKMATERIAL_STATE_PLACED:
        if (const std::optional<eng::Vec2> point = touchPoint(*material)) {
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
                                       const SkMaterialBase& material) {
    const eng::ui::Widget* bowl = GameLook::shownWidget(&window, "Panel_Collision");
    const std::optional<eng::Vec2> from = touchPoint(material);
    if (!bowl || !from) {
        turn.waitFor("the ingredient and the bowl to be reachable");
        return;
    }
    const eng::Vec2 middle =
        GameLook::outlineCentre(*material.getAni(), material.getSkTouchPoly().getPolygon());
    turn.drag(*from, *from + (GameLook::centreOf(*bowl) - middle), kDragFrames);
}
