/*
 * Plays one of four animations, picked by index, on a skeleton child; init starts with the empty
 * bowl, and each later call replaces what track 0 was playing.
 */
#include "windows/jam/BlendJamMaterial.hpp"

#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "windows/StepSkeletons.hpp"
#include <array>

namespace {

constexpr const char* kJson = StepSkeletons::kJamInPot.json;
constexpr const char* kAtlas = StepSkeletons::kJamInPot.atlas;
// The enum value is the subscript, so the order must match EBLENDJAMMATERIAL_ANI_INDEX: 2, water,
// plays "daoshui".
constexpr std::array<const char*, 4> kAnimations{"kong", "daoxiangjing", "daoshui", "daomilk"};

} // namespace

bool BlendJamMaterial::init() {
    return eng::Sprite::init() && initSkAni();
}

bool BlendJamMaterial::initSkAni() {
    _ani = eng::SkeletonAnimation::createWithJsonFile(kJson, kAtlas, 1.0f);
    if (!_ani) {
        eng::log("BlendJamMaterial: cannot read %s", kJson);
        return false;
    }
    playAniByAniIndex(EBLENDJAMMATERIAL_ANI_INDEX_EMPTY);
    addChild(_ani, 1);
    return true;
}

void BlendJamMaterial::playAniByAniIndex(int index) {
    // A refused call also leaves _currentAniName at the last animation started.
    if (index < 0 || index >= static_cast<int>(kAnimations.size()) || !_ani) {
        return;
    }
    _currentAniName = kAnimations[index];
    _ani->setToSetupPose();
    _ani->setAnimation(0, _currentAniName, false);
}
