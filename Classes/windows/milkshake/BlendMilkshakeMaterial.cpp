/*
 * Shows bowl contents by playing single animations of one skeleton on track 0. Creation builds the
 * skeleton and starts the empty animation; after that an ingredient type can be turned into an
 * index by aniIndexOfMaterial and passed to playAniByAniIndex, which ignores the -1 given for an
 * unmapped type.
 */
#include "windows/milkshake/BlendMilkshakeMaterial.hpp"

#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "windows/StepSkeletons.hpp"
#include <array>

namespace {

constexpr const char* kJson = StepSkeletons::kMilkshakeInBlender.json;
constexpr const char* kAtlas = StepSkeletons::kMilkshakeInBlender.atlas;

// Indexed by the EBLENDMILKSHAKEMATERIAL_ANI values, so both must keep the same order: index 2,
// sugar, plays "daotang".
constexpr std::array<const char*, 6> kAnimations{"kong",      "daonaixifen", "daotang",
                                                 "daoniunai", "daoguojiang", "daoshui"};

// Ingredient types (the ingredient table's ids) the bowl shows, with their animation index.
struct MaterialLayer {
    int materialType;
    int aniIndex;
};
// Looked up by type, so the order of the rows does not matter.
constexpr std::array<MaterialLayer, 5> kLayers{{{11, EBLENDMILKSHAKEMATERIAL_ANI_MILKPOWDER},
                                                {2, EBLENDMILKSHAKEMATERIAL_ANI_SUGAR},
                                                {4, EBLENDMILKSHAKEMATERIAL_ANI_YOGHOURT},
                                                {3, EBLENDMILKSHAKEMATERIAL_ANI_JAM},
                                                {10, EBLENDMILKSHAKEMATERIAL_ANI_WATER}}};

} // namespace

bool BlendMilkshakeMaterial::init() {
    return eng::Sprite::init() && initSkAni();
}

bool BlendMilkshakeMaterial::initSkAni() {
    _ani = eng::SkeletonAnimation::createWithJsonFile(kJson, kAtlas, 1.0f);
    if (!_ani) {
        eng::log("BlendMilkshakeMaterial: the skeleton \"%s\" cannot be read", kJson);
        return false;
    }
    playAniByAniIndex(EBLENDMILKSHAKEMATERIAL_ANI_EMPTY);
    addChild(_ani, 1);
    return true;
}

void BlendMilkshakeMaterial::playAniByAniIndex(int index) {
    // Valid indexes run from 0 to 5; this also catches -1.
    if (index < 0 || index >= static_cast<int>(kAnimations.size())) {
        return;
    }
    _currentAniName = kAnimations[index];
    // Without the reset, parts that the new animation does not key would keep the pose of the
    // previous one.
    _ani->setToSetupPose();
    _ani->setAnimation(0, _currentAniName, false);
}

int BlendMilkshakeMaterial::aniIndexOfMaterial(int materialType) {
    for (const MaterialLayer& layer : kLayers) {
        if (layer.materialType == materialType) {
            return layer.aniIndex;
        }
    }
    return -1;
}
