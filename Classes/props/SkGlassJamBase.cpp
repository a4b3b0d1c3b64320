/*
 * Runs a jar's skeleton from one table row and lets the skeleton's callbacks move the jar between
 * empty and full. initGlassJam loads the row first and the skeleton second, since file and
 * animation names come from the row. After that playAniByAniIndex picks an animation and takes the
 * touch outline that goes with it. When the pour ends the jar becomes empty and glides home; when
 * the grow-up animation ends it becomes full and answers touches again.
 */
#include "props/SkGlassJamBase.hpp"

#include "data/SkGlassJamTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "platform/SoundManage.hpp"
#include "props/BoneEffect.hpp"
#include "props/SkGlassJamManager.hpp"

namespace {

constexpr int kSkAniZOrder = 1;
constexpr const char* kNoAni = "null";
constexpr const char* kOutlineSlot = "001";
constexpr const char* kOutlineAttachment = "001";
constexpr const char* kEffectBone = "bone14";
constexpr const char* kFilledBurstBone = "bone12";

} // namespace

void SkGlassJamBase::playAniByAniIndex(int index, bool loop) {
    if (index < ESKGLASSJAM_ANI_INDEX_IDLE_EMPTY || index > ESKGLASSJAM_ANI_INDEX_GROW_UP) {
        return;
    }
    // Touch goes off before the animation starts and comes back in skAniEndListener when the
    // grow-up animation ends, so the jar does not answer touches while it fills.
    if (index == ESKGLASSJAM_ANI_INDEX_GROW_UP) {
        _enableTouch = false;
    }
    _currentAniName = aniNameOf(index);
    if (_currentAniName == kNoAni) {
        return;
    }
    // The reset clears what the previous animation left in the pose. The outline must come last,
    // because it is read from the pose that the new animation sets.
    _ani->setToSetupPose();
    _ani->setAnimation(0, _currentAniName, loop);
    updateSkSpPolygon(kOutlineSlot, kOutlineAttachment);
}

void SkGlassJamBase::playAniByAniIndex(int index, float) {
    playAniByAniIndex(index, false);
}

// The default case stands for slot 5 alone, because playAniByAniIndex has already turned away
// values outside 0..5. A new slot needs a case here and a higher upper bound there.
std::string SkGlassJamBase::aniNameOf(int index) const {
    switch (index) {
    case ESKGLASSJAM_ANI_INDEX_IDLE_EMPTY:
        return _info->getAniIdleEmpty();
    case ESKGLASSJAM_ANI_INDEX_IDLE_FULL:
        return _info->getAniIdleFull();
    case ESKGLASSJAM_ANI_INDEX_HANG_EMPTY:
        return _info->getAniHangEmpty();
    case ESKGLASSJAM_ANI_INDEX_HANG_FULL:
        return _info->getAniHangFull();
    case ESKGLASSJAM_ANI_INDEX_POUR:
        return _info->getAniPour();
    default:
        return _info->getAniGrowUp();
    }
}

void SkGlassJamBase::updateSkSpPolygon(const std::string& slotName, const std::string& attachmentName) {
    _skTouchPoly = SkBoxOutline::take(_ani, slotName, attachmentName);
}

bool SkGlassJamBase::checkTouchInSkAni(const eng::Vec2& point) const {
    return _enableTouch && _skTouchPoly.containsPoint(point);
}

void SkGlassJamBase::moveToInitPos() {
    // The time follows the distance: 600 points at 1200 per second take 0.5 seconds. The z-order
    // is restored on arrival, so the jar keeps its current one during the glide.
    const float duration = getPosition().distance(_initPos) / kMoveSpeed;
    runAction(eng::Sequence::create(eng::MoveTo::create(duration, _initPos), eng::CallFunc::create([this] {
                                        setLocalZOrder(_initZOrder);
                                        _skGlassJamState = ESKGLASSJAM_STATE_EMPTY;
                                        playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_IDLE_EMPTY, false);
                                    })));
}

void SkGlassJamBase::skAniEndListener(int trackIndex, const std::string& animationName) {
    if (trackIndex != 0) {
        return;
    }
    if (animationName == _info->getAniPour()) {
        moveToInitPos();
        // Touch comes back on for the jars the manager holds, not just this one, and does not wait
        // for the glide to finish.
        SkGlassJamManager::getInstance()->setSkGlassJamEnableTouch(true);
        _skGlassJamState = ESKGLASSJAM_STATE_EMPTY;
    } else if (animationName == _info->getAniGrowUp()) {
        _enableTouch = true;
        _skGlassJamState = ESKGLASSJAM_STATE_FULL;
        if (eng::ParticleSystemQuad* burst =
                addBoneEffect(_ani, kFilledBurst, kFilledBurstBone, kFilledBurstTag)) {
            burst->setAutoRemoveOnFinish(true);
        }
    }
}

void SkGlassJamBase::playEffectSoundByID(int soundId) {
    SoundManage::getInstance()->playSound(soundId);
}

void SkGlassJamBase::stopEffectSound() {
    SoundManage::getInstance()->stopSound();
}

bool SkGlassJamBase::initGlassJam(int type) {
    // The chain stops at the first failure, so initSkAni does not run with a null row.
    return Sprite::init() && initInfo(type) && initSkAni();
}

bool SkGlassJamBase::initInfo(int type) {
    _info = SkGlassJamTbl::getInstance()->getGlassJamInfoByID(type);
    _skGlassJamType = type;
    _skGlassJamState = ESKGLASSJAM_STATE_EMPTY;
    if (!_info) {
        eng::log("SkGlassJamBase: %s has no row for jam type %d", SkGlassJamTbl::kFile, type);
        return false;
    }
    return true;
}

bool SkGlassJamBase::createSkAni(const char* effectEvent) {
    _ani = eng::SkeletonAnimation::createWithJsonFile(_info->getJsonName(), _info->getAtlasName(), 1.0f);
    if (!_ani) {
        eng::log("SkGlassJamBase: jam type %d: no skeleton from %s", _skGlassJamType,
                 _info->getJsonName().c_str());
        return false;
    }
    // The lambda keeps the bare pointer, so the effect name must outlive the skeleton; a string
    // literal does.
    _ani->setEventListener([this, effectEvent](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        onSkEvent(effectEvent, event);
    });
    _ani->setEndListener([this](eng::TrackEntry& entry) {
        skAniEndListener(entry.getTrackIndex(), entry.getAnimationName());
    });
    playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_IDLE_EMPTY, false);
    addChild(_ani, kSkAniZOrder);
    return true;
}

void SkGlassJamBase::onSkEvent(const char* effectEvent, const eng::SkeletonEvent& event) {
    if (event.getName() == effectEvent) {
        if (eng::ParticleSystemQuad* effect =
                placeBoneEffect(_ani, event.getStringValue(), kEffectBone, kEffectTag)) {
            effect->setAutoRemoveOnFinish(true);
        }
    } else if (event.getName() == "sound") {
        playEffectSoundByID(event.getIntValue());
    }
}
