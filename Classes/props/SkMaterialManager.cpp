/*
 * Makes ingredient actors on demand from a table of factories and keeps them in a map by type,
 * which lookup, touch tests and clearing all share. An actor enters the map only through
 * getMaterial, so the touch test sees just the types requested since they were last cleared.
 */
#include "props/SkMaterialManager.hpp"

#include "engine/actions/InstantActions.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkMaterials.hpp"

namespace {

using MakeMaterial = SkMaterialBase* (*)();

// Gives every ingredient class a factory of the same signature, so that one table can hold them
// all.
template <typename Material> SkMaterialBase* makeMaterial() {
    return eng::makeAutoreleased<Material>();
}

// By type 1..12.
constexpr MakeMaterial kMakers[] = {
    &makeMaterial<SkEgg>,      &makeMaterial<SkSugar>, &makeMaterial<SkJam>,        &makeMaterial<SkYoghourt>,
    &makeMaterial<SkIcecream>, &makeMaterial<SkMango>, &makeMaterial<SkCandy>,      &makeMaterial<SkMilk>,
    &makeMaterial<SkFlour>,    &makeMaterial<SkWater>, &makeMaterial<SkMilkPowder>, &makeMaterial<SkSpice>,
};

} // namespace

SkMaterialBase* SkMaterialManager::getMaterial(int type) {
    auto found = _materials.find(type);
    if (found != _materials.end()) {
        return found->second.get();
    }
    // Type 3 gives index 2, the SkJam entry; type 0 gives -1 and type 13 gives 12, both outside
    // the table.
    const int index = type - ESKMATERIAL_TYPE_EGG;
    if (index < 0 || index >= static_cast<int>(sizeof(kMakers) / sizeof(kMakers[0]))) {
        return nullptr;
    }
    SkMaterialBase* material = kMakers[index]();
    // A failed creation is not stored, so the next request for the type tries again.
    if (material) {
        _materials[type] = material;
    }
    return material;
}

SkMaterialBase* SkMaterialManager::findMaterial(int type) const {
    const auto found = _materials.find(type);
    return found == _materials.end() ? nullptr : found->second.get();
}

SkMaterialBase* SkMaterialManager::checkTouchSkMaterial(const eng::Vec2& worldPoint) const {
    for (const auto& [type, material] : _materials) {
        // The outline is in skeleton coordinates, so the point is converted anew for each actor.
        const eng::Vec2 local = material->getAni()->convertToNodeSpace(worldPoint);
        if (material->checkTouchInSkAni(local)) {
            return material.get();
        }
    }
    return nullptr;
}

void SkMaterialManager::clearMaterial(int type) {
    auto found = _materials.find(type);
    if (found == _materials.end()) {
        return;
    }
    // This reference keeps the actor alive after the erase, until its removal from the parent is
    // done.
    eng::RefPtr<SkMaterialBase> material = found->second;
    _materials.erase(found);
    material->removeFromParentAndCleanup(true);
}

void SkMaterialManager::clearAllMaterial() {
    for (const auto& [type, material] : _materials) {
        // Actions advance only on a running node, so an actor outside the running scene would
        // never carry out RemoveSelf.
        if (material->isRunning()) {
            material->getAni()->pause();
            material->runAction(eng::RemoveSelf::create(true));
        } else {
            material->cleanup();
            material->removeFromParentAndCleanup(true);
        }
    }
    // Emptied after the loop, since erasing inside it would invalidate the iteration. A type
    // requested next gets a new actor, even while the old one awaits its removal.
    _materials.clear();
}
