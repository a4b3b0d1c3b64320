/*
 * Switches a looping skeleton effect on and off, keeping visibility and playback in step so that a
 * hidden effect does not go on animating. The fades run on the skeleton's opacity and reuse the
 * plain show and hide for the rest.
 */
#include "windows/milkshake/CoolAir.hpp"

#include "ScreenGlobals.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "windows/StepSkeletons.hpp"

namespace {

constexpr const char* kJson = StepSkeletons::kCoolAir.json;
constexpr const char* kAtlas = StepSkeletons::kCoolAir.atlas;

} // namespace

bool CoolAir::init() {
    return eng::Sprite::init() && initSkCoolAir();
}

bool CoolAir::initSkCoolAir() {
    _skeleton = eng::SkeletonAnimation::createWithJsonFile(kJson, kAtlas, 1.0f);
    if (!_skeleton) {
        eng::log("CoolAir: the skeleton \"%s\" cannot be read", kJson);
        return false;
    }
    addChild(_skeleton, 1);
    _skeleton->setScale(screenScaleW, screenScaleH);
    return true;
}

void CoolAir::showCoolAir() {
    setVisible(true);
    // Undoes the pause left by hideCoolAir; the loop then starts again from its beginning.
    _skeleton->resume();
    _skeleton->setAnimation(0, kAnimation, true);
}

void CoolAir::hideCoolAir() {
    _skeleton->pause();
    setVisible(false);
}

void CoolAir::fadeInCoolAir() {
    // Starts from fully transparent, so the puffs do not flash up before the fade.
    _skeleton->setOpacity(0);
    // Run in parallel, so the puffs already move while they fade in.
    _skeleton->runAction(
        eng::Spawn::create(eng::FadeIn::create(kFadeTime), eng::CallFunc::create([this] { showCoolAir(); })));
}

void CoolAir::fadeOutCoolAir(eng::FiniteTimeAction* callback) {
    // Hiding comes after the fade; the other way round, the fade would not be seen.
    std::vector<eng::FiniteTimeAction*> steps{eng::FadeOut::create(kFadeTime),
                                              eng::CallFunc::create([this] { hideCoolAir(); })};
    if (callback) {
        steps.push_back(callback);
    }
    _skeleton->runAction(eng::Sequence::create(steps));
}
