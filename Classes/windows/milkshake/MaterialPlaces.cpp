/*
 * Replaces a layout's placeholder nodes with live ingredients from SkMaterialManager, using each
 * placeholder's tag as the type to fetch and its anchor point, scale and optionally z-order as the
 * place to put it.
 */
#include "windows/milkshake/MaterialPlaces.hpp"

#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"

namespace MaterialPlaces {

eng::Vec2 worldAnchorOf(const eng::Node* node) {
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}

void placeMaterials(const eng::Node* placeholders, eng::Node* layout, bool placeholderZOrder) {
    for (eng::Node* placeholder : placeholders->getChildren()) {
        SkMaterialBase* material = SkMaterialManager::getInstance()->getMaterial(placeholder->getTag());
        if (!material) {
            continue;
        }
        // The world point serves as a position in the layout, so the two spaces have to coincide.
        const eng::Vec2 home = worldAnchorOf(placeholder);
        const int zOrder = placeholderZOrder ? placeholder->getLocalZOrder() : 0;
        layout->addChild(material, zOrder);
        material->setPosition(home);
        material->setInitPos(home);
        material->setTag(placeholder->getTag());
        material->setScale(placeholder->getScaleX(), placeholder->getScaleY());
        if (placeholderZOrder) {
            material->setInitZOrder(zOrder);
        }
        placeholder->setVisible(false);
    }
}

} // namespace MaterialPlaces
