/*
 * Tries the outline's points on the screen in turn and returns the first at which the ingredients'
 * own touch test names this one; an ingredient without an animation gives no point.
 */
#include "autoplay/IngredientLook.hpp"

#include "autoplay/OutlinePoint.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"

namespace IngredientLook {

std::optional<eng::Vec2> touchPoint(SkMaterialBase& material) {
    if (!material.getAni()) {
        return std::nullopt;
    }
    for (const eng::Vec2& point :
         OutlinePoint::onScreen(*material.getAni(), material.getSkTouchPoly().getPolygon())) {
        if (SkMaterialManager::getInstance()->checkTouchSkMaterial(point) == &material) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace IngredientLook
