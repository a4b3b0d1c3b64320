/*
 * Plays an ingredient's table-named animations and strings glides, delays and callbacks into the
 * steps of using it. initMaterial loads the row before the skeleton, because createSkAni reads the
 * file names from that row. The move methods share moveTo, which glides, runs an arrival step and
 * then the caller's callback. Pouring and the reminder on the bowl are timed by fixed delays and
 * not by animation ends, and they record their progress in the state.
 */
#include "props/SkMaterialBase.hpp"

#include "data/SkMaterialTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "platform/SoundManage.hpp"
#include "props/BoneEffect.hpp"

namespace {

constexpr int kSkAniZOrder = 1;
constexpr const char* kNoAni = "null";
constexpr const char* kOutlineSlot = "001";
constexpr const char* kOutlineAttachment = "001";
constexpr RES_SOUND_ID kTakePropsSound = 32;
constexpr RES_SOUND_ID kPropsPutRightSound = 28;
constexpr float kPourLeadIn = 0.1f;
constexpr float kRemindPourLeadIn = 0.2f;
constexpr float kRemindOnBowlRun = 0.5f;
constexpr int kRemindOnBowlRuns = 2;
constexpr float kDefaultPourTime = 3.0f;
// By type 1..5: egg, sugar, jam, yoghourt, ice cream.
constexpr float kPourTimes[] = {1.0f, 3.0f, 3.0f, 3.3f, 3.3f};

} // namespace

void SkMaterialBase::playAniByAniIndex(int index, bool loop) {
    if (index < ESKMATERIAL_ANI_INDEX_IDLE || index > ESKMATERIAL_ANI_INDEX_EFFECT_ON_BOWL) {
        return;
    }
    _currentAniName = aniNameOf(index);
    // The sounds come before the "null" check, so an ingredient without such an animation is still
    // heard being taken up or put down.
    if (index == ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP) {
        playEffectSoundByID(kTakePropsSound);
    } else if (index == ESKMATERIAL_ANI_INDEX_EFFECT_PUT_DOWN) {
        playEffectSoundByID(kPropsPutRightSound);
    }
    if (_currentAniName == kNoAni) {
        return;
    }
    // The outline is taken last, from the pose the new animation has just set; taken earlier it
    // would match the previous animation.
    _ani->setToSetupPose();
    _ani->setAnimation(0, _currentAniName, loop);
    updateSkSpPolygon(kOutlineSlot, kOutlineAttachment);
}

void SkMaterialBase::playAniByAniIndex(int index, float) {
    playAniByAniIndex(index, false);
}

// playAniByAniIndex checks the range before it calls this, so the default case means the
// effect-on-bowl slot and not an error.
std::string SkMaterialBase::aniNameOf(int index) const {
    switch (index) {
    case ESKMATERIAL_ANI_INDEX_IDLE:
        return _info->getAniIdle();
    case ESKMATERIAL_ANI_INDEX_TAKE_UP:
        return _info->getAniTakeUp();
    case ESKMATERIAL_ANI_INDEX_POUR:
        return _info->getAniPour();
    case ESKMATERIAL_ANI_INDEX_REMIND_TAKE_UP:
        return _info->getAniRemindTakeUp();
    case ESKMATERIAL_ANI_INDEX_REMIND_POUR:
        return _info->getAniRemindPour();
    case ESKMATERIAL_ANI_INDEX_REMIND_ON_BOWL:
        return _info->getAniRemindOnBowl();
    case ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP:
        return _info->getAniEffectTakeUp();
    case ESKMATERIAL_ANI_INDEX_EFFECT_PUT_DOWN:
        return _info->getAniEffectPutDown();
    default:
        return _info->getAniEffectOnBowl();
    }
}

void SkMaterialBase::updateSkSpPolygon(const std::string& slotName, const std::string& attachmentName) {
    _skTouchPoly = SkBoxOutline::take(_ani, slotName, attachmentName);
}

bool SkMaterialBase::checkTouchInSkAni(const eng::Vec2& point) const {
    return _skTouchPoly.containsPoint(point);
}

bool SkMaterialBase::checkIntersectsRectSkAni(const eng::Vec2& point, const eng::Size& size) const {
    return _skTouchPoly.intersectsCentredOn(point, size);
}

// This overload leaves the state as it is, while the one with a callback sets it to rest on
// arrival.
void SkMaterialBase::moveToInitPos() {
    moveTo(_initPos, eng::CallFunc::create([this] { playAniByAniIndex(ESKMATERIAL_ANI_INDEX_IDLE, false); }),
           nullptr);
}

void SkMaterialBase::moveToInitPos(eng::FiniteTimeAction* callback) {
    moveTo(_initPos, eng::CallFunc::create([this] {
               // The state is set before the callback runs, so the callback already sees the
               // ingredient at rest.
               _skMaterialState = ESKMATERIAL_STATE_REST;
               playAniByAniIndex(ESKMATERIAL_ANI_INDEX_IDLE, false);
           }),
           callback);
}

void SkMaterialBase::moveToPosAndPutDown(const eng::Vec2& position, eng::FiniteTimeAction* callback) {
    moveTo(position,
           eng::CallFunc::create([this] { playAniByAniIndex(ESKMATERIAL_ANI_INDEX_EFFECT_ON_BOWL, false); }),
           callback);
}

void SkMaterialBase::moveToPosAndPutDownWithEffect(const eng::Vec2& position,
                                                   eng::FiniteTimeAction* callback) {
    moveTo(position,
           eng::CallFunc::create([this] { playAniByAniIndex(ESKMATERIAL_ANI_INDEX_EFFECT_PUT_DOWN, false); }),
           callback);
}

void SkMaterialBase::moveTo(const eng::Vec2& position, eng::FiniteTimeAction* arrival,
                            eng::FiniteTimeAction* callback) {
    // The speed is constant, so the time grows with the distance. The arrival step stands before
    // the callback, which is null for the plain glide home.
    const float duration = getPosition().distance(position) / kMoveSpeed;
    runAction(eng::Sequence::create(eng::MoveTo::create(duration, position), arrival, callback));
}

void SkMaterialBase::playAniByAniIndexWithPour(eng::FiniteTimeAction* callback) {
    // The state changes at once, before the lead-in. The callback follows the table time and not
    // the animation's length: type 1 gets it after 0.1 + 1.0 = 1.1 seconds, type 4 after 0.1 + 3.3
    // = 3.4. The pouring state is not left here.
    _skMaterialState = ESKMATERIAL_STATE_POURING;
    runAction(eng::Sequence::create(eng::DelayTime::create(kPourLeadIn), eng::CallFunc::create([this] {
                                        playAniByAniIndex(ESKMATERIAL_ANI_INDEX_POUR, false);
                                    }),
                                    eng::DelayTime::create(pourTimeOf(_skMaterialType)), callback));
}

// Plays the on-bowl reminder twice and then marks the ingredient as placed, after 0.2 + 2 * 0.5 =
// 1.2 seconds. Until then the state stays what it was.
void SkMaterialBase::playAniByAniIndexWithRemindPour() {
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(kRemindPourLeadIn)};
    for (int run = 0; run < kRemindOnBowlRuns; ++run) {
        steps.push_back(eng::CallFunc::create(
            [this] { playAniByAniIndex(ESKMATERIAL_ANI_INDEX_REMIND_ON_BOWL, false); }));
        steps.push_back(eng::DelayTime::create(kRemindOnBowlRun));
    }
    steps.push_back(eng::CallFunc::create([this] { _skMaterialState = ESKMATERIAL_STATE_PLACED; }));
    runAction(eng::Sequence::create(steps));
}

// Type 4 gives index 3 and 3.3 seconds. Type 6 gives index 5, past the five entries, and falls
// back to 3.0.
float SkMaterialBase::pourTimeOf(int type) {
    const int index = type - ESKMATERIAL_TYPE_EGG;
    const int count = static_cast<int>(sizeof(kPourTimes) / sizeof(kPourTimes[0]));
    return index >= 0 && index < count ? kPourTimes[index] : kDefaultPourTime;
}

void SkMaterialBase::playEffectSoundByID(int soundId) {
    SoundManage::getInstance()->playSound(soundId);
}

void SkMaterialBase::stopEffectSound() {
    SoundManage::getInstance()->stopSound();
}

bool SkMaterialBase::initMaterial(int type) {
    return Sprite::init() && initInfo(type) && initSkAni();
}

bool SkMaterialBase::initInfo(int type) {
    _info = SkMaterialTbl::getInstance()->getMaterialInfoByID(type);
    _skMaterialType = type;
    _skMaterialState = ESKMATERIAL_STATE_REST;
    if (!_info) {
        eng::log("SkMaterialBase: %s has no row for ingredient type %d", SkMaterialTbl::kFile, type);
        return false;
    }
    return true;
}

bool SkMaterialBase::createSkAni(const SkMaterialEvents& events) {
    _ani = eng::SkeletonAnimation::createWithJsonFile(_info->getJsonName(), _info->getAtlasName(), 1.0f);
    if (!_ani) {
        eng::log("SkMaterialBase: ingredient type %d: no skeleton from %s", _skMaterialType,
                 _info->getJsonName().c_str());
        return false;
    }
    if (events.listens) {
        // The lambda holds its own copy of the events, so the listener does not depend on the
        // caller's object. With listens off, neither sounds nor particles follow from the
        // animations.
        _ani->setEventListener(
            [this, events](eng::TrackEntry&, const eng::SkeletonEvent& event) { onSkEvent(events, event); });
    }
    playAniByAniIndex(ESKMATERIAL_ANI_INDEX_IDLE, false);
    addChild(_ani, kSkAniZOrder);
    return true;
}

void SkMaterialBase::onSkEvent(const SkMaterialEvents& events, const eng::SkeletonEvent& event) {
    if (event.getName() == "sound") {
        playEffectSoundByID(event.getIntValue());
        return;
    }
    // An empty bone list ends here, so front() below has an entry to return.
    if (event.getName() != "effect" || events.bones.empty()) {
        return;
    }
    if (!events.burst) {
        placeBoneEffect(_ani, event.getStringValue(), events.bones.front(), kParticleTag);
        return;
    }
    // A burst asks for one effect per bone from the same file: three bones make three calls, under
    // one shared tag.
    for (const std::string& bone : events.bones) {
        addBoneEffect(_ani, event.getStringValue(), bone, kParticleTag);
    }
}
