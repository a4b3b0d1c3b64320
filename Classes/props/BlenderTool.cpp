/*
 * Runs a machine made of three skeleton children, body, button and bowl, which are created in init
 * and must all exist before an animation index is played. The index picks the clips and, for the
 * lid and pouring steps, stores a new preparation state. Events inside the body and bowl clips
 * come back through listeners that place particles or play sounds. Touch tests use outlines taken
 * once at init. The fast motor also starts a repeating shower of drops, which runs until
 * stopPlayRandomSkEffect is called.
 */
#include "props/BlenderTool.hpp"

#include "engine/skeleton/SkeletonAnimation.hpp"
#include "platform/SoundManage.hpp"
#include "props/BoneEffect.hpp"
#include "vex/Random.hpp"

#include "windows/StepSkeletons.hpp"
#include <string>

namespace {

constexpr const char* kLidClosed = "bingsha_kong";
constexpr const char* kButtonOff = "off_anniu";
constexpr const char* kButtonOn = "on_anniu";
constexpr const char* kBowlEmpty = "kong";
constexpr const char* kDropFlight = "shuidifeijian";
constexpr const char* kLidSlot = "002";
constexpr const char* kButtonSlot = "001";

constexpr int kBowlZOrder = -1;
constexpr int kBowlEffectZOrder = 1;
constexpr const char* kRandomDropsKey = "BlenderTool.randomDrops";
constexpr float kDropInterval = 0.6f;
constexpr RES_SOUND_ID kDropSound = 61;

// Each tick throws 1 + below(kMostExtraDrops) drops within these spans around the origin.
constexpr long kMostExtraDrops = 3;
constexpr long kDropSpanX = 300;
constexpr long kDropSpanY = 600;
constexpr long kDropScaleSteps = 10;

eng::SkeletonAnimation* createSkeleton(const StepSkeletons::Files& files) {
    return eng::SkeletonAnimation::createWithJsonFile(files.json, files.atlas, 1.0f);
}

// Centres the draw on zero: with a span of 300, a draw of 0 gives -150 and a draw of 299 gives
// 149.
float randomOffset(long span) {
    return static_cast<float>(vex::Random::below(span) - span / 2);
}

} // namespace

bool BlenderTool::init() {
    if (!eng::Sprite::init()) {
        return false;
    }
    initSkBody();
    initSkBtn();
    initSkBowl();
    // The three steps run even if one of them fails; a single missing skeleton makes init return
    // false.
    return _skAniBody && _skAniBtn && _skAniBowl;
}

void BlenderTool::initSkBody() {
    _skAniBody = createSkeleton(StepSkeletons::kBlenderBody);
    if (!_skAniBody) {
        return;
    }
    addChild(_skAniBody, 0);
    _skAniBody->setEventListener(
        [this](eng::TrackEntry&, const eng::SkeletonEvent& event) { onBodyEvent(event); });
    _skAniBody->setAnimation(0, kLidClosed, false);
    // Taken after the closed-lid animation is set, because the outline copies the pose showing at
    // that moment and does not follow later ones.
    _skBodyPoly = SkBoxOutline::take(_skAniBody, kLidSlot, kLidSlot);
}

void BlenderTool::initSkBtn() {
    _skAniBtn = createSkeleton(StepSkeletons::kBlenderButton);
    if (!_skAniBtn) {
        return;
    }
    addChild(_skAniBtn, 0);
    _skAniBtn->setAnimation(0, kButtonOff, false);
    _skBtnPoly = SkBoxOutline::take(_skAniBtn, kButtonSlot, kButtonSlot);
}

void BlenderTool::initSkBowl() {
    _skAniBowl = createSkeleton(StepSkeletons::kBlenderBowl);
    if (!_skAniBowl) {
        return;
    }
    addChild(_skAniBowl, kBowlZOrder);
    _skAniBowl->setEventListener(
        [this](eng::TrackEntry&, const eng::SkeletonEvent& event) { onBowlEvent(event); });
    _skAniBowl->setAnimation(0, kBowlEmpty, false);
}

// Needs a successful init, since the skeletons are used unchecked. The state is stored as soon as
// the clips are set, not when they finish, and cases without an assignment leave it as it was.
void BlenderTool::playAniWithAniIndex(int index) {
    switch (index) {
    case EBLENDERTOOL_ANI_EMPTY:
        playBody(kLidClosed, false);
        playButton(kButtonOff, false, true);
        break;
    case EBLENDERTOOL_ANI_OPEN:
        playBody("bingshaji_open", false);
        break;
    case EBLENDERTOOL_ANI_RESULT_RUNNY:
        playBody("bingsha_1", false);
        playButton(kButtonOff, false, true);
        break;
    case EBLENDERTOOL_ANI_RESULT_RIGHT:
        playBody("bingsha_2", false);
        playButton(kButtonOff, false, true);
        break;
    case EBLENDERTOOL_ANI_RESULT_FROZEN:
        playBody("bingsha_3", false);
        playButton(kButtonOff, false, true);
        break;
    case EBLENDERTOOL_ANI_POUR_OUT:
        playBody("daobingsha", false);
        break;
    case EBLENDERTOOL_ANI_JUG_ONLY:
        playBody("kongbeizi", false);
        // The button stays hidden until a later case goes through playButton, which shows it
        // again.
        _skAniBtn->setVisible(false);
        break;
    case EBLENDERTOOL_ANI_MOTOR_SLOW:
        playBody("on_jiaobingsha01", true);
        playButton(kButtonOn, true, true);
        break;
    case EBLENDERTOOL_ANI_MOTOR_MIDDLE:
        playBody("on_jiaobingsha02", true);
        // No pose reset here or in the fast case, so the button goes on from its present pose.
        playButton(kButtonOn, true, false);
        break;
    case EBLENDERTOOL_ANI_MOTOR_FAST:
        playBody("on_jiaobingsha03", true);
        playButton(kButtonOn, true, false);
        startPlayRandomSkEffect();
        break;
    case EBLENDERTOOL_ANI_OPEN_LID:
        playBody("bingshaji_opengaizi", false);
        playBowl("bingkuaiyichu");
        _blenderToolState = EBLENDERTOOL_STATE_LID_OPEN;
        break;
    case EBLENDERTOOL_ANI_CLOSE_LID:
        playBody("bingshaji_closegaizi", false);
        _blenderToolState = EBLENDERTOOL_STATE_LID_CLOSED;
        break;
    case EBLENDERTOOL_ANI_POUR_ICE:
        playBody("bingshaji_bingkuai", false);
        playBowl("bingkuai_xuanzhuan");
        // Queued behind the first clip on track 0, so the three bowl clips play in turn while the
        // body plays its single one.
        _skAniBowl->addAnimation(0, "daobingkuai", false);
        _skAniBowl->addAnimation(0, "naixiyichu", false);
        _blenderToolState = EBLENDERTOOL_STATE_ICE_POURED;
        break;
    case EBLENDERTOOL_ANI_POUR_MIX:
        playBody("bingshaji_naixi", false);
        // The lid closes as a queued clip after the pour, yet the state ends as MIX_POURED, not
        // LID_CLOSED.
        _skAniBody->addAnimation(0, "bingshaji_closegaizi", false);
        playBowl("naixi_xuanzhuan");
        _skAniBowl->addAnimation(0, "daonaixi", false);
        _blenderToolState = EBLENDERTOOL_STATE_MIX_POURED;
        break;
    default:
        break;
    }
}

// The setup pose comes first so that bones and slots the new clip does not key keep nothing from
// the previous one.
void BlenderTool::playBody(const char* animation, bool loop) {
    _skAniBody->setToSetupPose();
    _skAniBody->setAnimation(0, animation, loop);
}

void BlenderTool::playButton(const char* animation, bool loop, bool resetPose) {
    _skAniBtn->setVisible(true);
    if (resetPose) {
        _skAniBtn->setToSetupPose();
    }
    _skAniBtn->setAnimation(0, animation, loop);
}

void BlenderTool::playBowl(const char* animation) {
    _skAniBowl->setToSetupPose();
    _skAniBowl->setAnimation(0, animation, false);
}

bool BlenderTool::checkClickBodyCoverWhenTouchBegan(const eng::Vec2& point) const {
    return _skBodyPoly.containsPoint(point);
}

// Overwritten by every touch start, so a press beginning elsewhere clears an earlier hit.
void BlenderTool::checkClickBtnWhenTouchBegan(const eng::Vec2& point) {
    _isClickBtnBegin = _skBtnPoly.containsPoint(point);
}

bool BlenderTool::checkClickSameBtnWhenTouchEnd(const eng::Vec2& point) const {
    return _isClickBtnBegin && _skBtnPoly.containsPoint(point);
}

void BlenderTool::startPlayRandomSkEffect() {
    schedule([this](float) { playRandomDrops(); }, kDropInterval, kRandomDropsKey);
}

void BlenderTool::stopPlayRandomSkEffect() {
    _skAniBody->removeChildByTag(kSplashTag, true);
    unschedule(kRandomDropsKey);
}

void BlenderTool::playRandomDrops() {
    // A draw of 0 gives one drop and a draw of 2 gives three, each with its own sound.
    const long drops = 1 + vex::Random::below(kMostExtraDrops);
    for (long drop = 0; drop < drops; ++drop) {
        addDrop();
        SoundManage::getInstance()->playSound(kDropSound);
    }
}

void BlenderTool::addDrop() {
    const float x = randomOffset(kDropSpanX);
    const float y = randomOffset(kDropSpanY);
    // The added 1 keeps the scale above zero: draws of 0 and 9 give 0.1 and 1.0. The cast comes
    // before the division, which would otherwise drop the fraction.
    const float scale = static_cast<float>(vex::Random::below(kDropScaleSteps) + 1) / kDropScaleSteps;
    eng::SkeletonAnimation* drop = createSkeleton(StepSkeletons::kBlenderDrop);
    if (!drop) {
        return;
    }
    addChild(drop, kDropZOrder);
    drop->setPosition(x, y);
    drop->setScale(scale);
    drop->setToSetupPose();
    // Each drop removes itself when its animation ends, so finished drops do not pile up as
    // children.
    drop->setEndListener([drop](eng::TrackEntry&) { drop->removeFromParentAndCleanup(true); });
    drop->setAnimation(0, kDropFlight, false);
}

// The event's string names the particle file and its int the sound id. The tags differ per effect,
// so a repeated event moves its own particle effect instead of adding another.
void BlenderTool::onBodyEvent(const eng::SkeletonEvent& event) {
    const std::string& name = event.getName();
    if (name == "effect_bingsha") {
        placeBoneEffect(_skAniBody, event.getStringValue(), "bone9", kPourBurstTag);
    } else if (name == "effect_shuidifeijian") {
        placeBoneEffect(_skAniBody, event.getStringValue(), "bone11", kSplashTag);
    } else if (name == "sound") {
        SoundManage::getInstance()->playSound(event.getIntValue());
    }
}

void BlenderTool::onBowlEvent(const eng::SkeletonEvent& event) {
    const std::string& name = event.getName();
    if (name == "effect_bingkuai") {
        placeBoneEffect(_skAniBowl, event.getStringValue(), "bone6", kIceBitsTag, kBowlEffectZOrder);
    } else if (name == "effect_naixi") {
        placeBoneEffect(_skAniBowl, event.getStringValue(), "bone6", kMixSplashTag, kBowlEffectZOrder);
    } else if (name == "sound") {
        SoundManage::getInstance()->playSound(event.getIntValue());
    }
}
