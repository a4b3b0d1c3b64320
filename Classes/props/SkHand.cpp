/*
 * Shows the tutorial hand by driving one skeleton child, with a separate completion flag for taps,
 * drags and stirring. The hand's own node carries position, visibility and the glide of a drag,
 * while the skeleton carries animation and fade, so stopping has to reach both. A drag is a chain
 * without a timer: the end of the press animation starts the glide, the end of the glide starts
 * the lift, and the end of the lift hides the hand, leaves it there or presses again.
 */
#include "props/SkHand.hpp"

#include "ScreenGlobals.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/TrackEntry.hpp"

#include "windows/StepSkeletons.hpp"
#include <iterator>
#include <vector>

namespace {

constexpr int kSkeletonZOrder = 1;

// The name is also what onAnimationComplete compares against, so the press and lift entries steer
// the drag chain as well as the playback.
struct HandAnimation {
    const char* name;
    bool loop;
};

// Indexed by ESKHAND_ANI_TYPE.
constexpr HandAnimation kHandAnimations[] = {
    {"dianji", true},       {"dianxiaqu", false}, {"taiqilai", false}, {"zhengchang", false},
    {"xiangxiazhi", false}, {"huaquan", true},    {"zhishi_l", true},  {"zhishi_r", true},
};

} // namespace

bool SkHand::init() {
    return eng::Sprite::init() && initHandAni();
}

bool SkHand::initHandAni() {
    _skHandAni = eng::SkeletonAnimation::createWithJsonFile(StepSkeletons::kHand.json,
                                                            StepSkeletons::kHand.atlas, 1.0f);
    if (!_skHandAni) {
        eng::log("SkHand: no skeleton from Ani/shou.json");
        return false;
    }
    addChild(_skHandAni, kSkeletonZOrder);
    _skHandAni->setScale(screenScaleW, screenScaleH);
    // Capturing this is enough because the skeleton is a child of the hand that the listener calls
    // back.
    _skHandAni->setCompleteListener([this](eng::TrackEntry& entry) {
        onAnimationComplete(entry.getTrackIndex(), entry.getAnimationName());
    });
    return true;
}

void SkHand::playHandAniByType(ESKHAND_ANI_TYPE type) {
    // The enum has int as its underlying type, so a cast value can be negative or past the table;
    // both are refused before the array is indexed.
    if (!_skHandAni || type < 0 || type >= static_cast<int>(std::size(kHandAnimations))) {
        return;
    }
    // stopHandAni leaves the skeleton paused, so without this a hint shown after a stop would stay
    // frozen.
    _skHandAni->resume();
    _skHandAni->setToSetupPose();
    _skHandAni->setAnimation(0, kHandAnimations[type].name, kHandAnimations[type].loop);
}

void SkHand::playHandTouchBeginAni() {
    // Each repeat passes through here, which brings the hand back from the end position before it
    // presses again.
    setPosition(_beginPos);
    playHandAniByType(ESKHAND_ANI_TOUCH_BEGIN);
}

void SkHand::playHandTouchEndAni() {
    playHandAniByType(ESKHAND_ANI_TOUCH_END);
}

void SkHand::stopHandAni() {
    // The glide and the pause between repeats run on the hand itself, so this breaks a drag chain
    // at either point.
    stopAllActions();
    if (_skHandAni) {
        // The fade prelude runs on the skeleton: a stopped hand must not finish it later.
        _skHandAni->stopAllActions();
        _skHandAni->pause();
    }
}

void SkHand::stopReminderAniAndHide() {
    stopHandAni();
    setVisible(false);
}

void SkHand::setReminderClickCompleteAndStopAni(bool complete) {
    // Passing false also stops and hides the hand; it merely lets later tap hints through again.
    _reminderClickComplete = complete;
    stopReminderAniAndHide();
}

void SkHand::setReminderMoveCompleteAndStopAni(bool complete) {
    _reminderMoveComplete = complete;
    stopReminderAniAndHide();
}

void SkHand::playReminderClickAni() {
    if (_reminderClickComplete) {
        return;
    }
    setVisible(true);
    playHandAniByType(ESKHAND_ANI_CLICK);
}

void SkHand::playReminderClickAni(const eng::Vec2& position) {
    if (_reminderClickComplete) {
        return;
    }
    setPosition(position);
    playReminderClickAni();
}

void SkHand::playReminderClickAniWithFadeIn(const eng::Vec2& position, float delay, float fadeTime) {
    if (_reminderClickComplete) {
        return;
    }
    setPosition(position);
    // The callback tests the tap flag again when the fade ends, so a tap completed during the
    // delay does not start the tapping animation.
    fadeIn(delay, fadeTime, eng::CallFunc::create([this] { playReminderClickAni(); }));
}

void SkHand::playFadeIn(float delay, float fadeTime, eng::FiniteTimeAction* callback) {
    // The tap flag decides here whatever the callback goes on to show, even when that is a drag.
    if (_reminderClickComplete) {
        return;
    }
    fadeIn(delay, fadeTime, callback);
}

void SkHand::playFadeIn(float delay, float fadeTime, const eng::Vec2& position,
                        eng::FiniteTimeAction* callback) {
    if (_reminderClickComplete) {
        return;
    }
    setPosition(position);
    fadeIn(delay, fadeTime, callback);
}

void SkHand::fadeIn(float delay, float fadeTime, eng::FiniteTimeAction* callback) {
    if (!_skHandAni) {
        return;
    }
    setVisible(true);
    // This must come before runAction, since it resumes a skeleton that an earlier stop had
    // paused.
    playHandAniByType(ESKHAND_ANI_NORMAL);
    _skHandAni->setOpacity(0);
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(delay), eng::FadeIn::create(fadeTime)};
    if (callback) {
        // A null callback is left out of the list, and the sequence then ends with the fade.
        steps.push_back(callback);
    }
    _skHandAni->runAction(eng::Sequence::create(steps));
}

void SkHand::playReminderRotatePoint(const eng::Vec2& position) {
    if (_reminderRotateComplete) {
        return;
    }
    setVisible(true);
    setPosition(position);
    playHandAniByType(ESKHAND_ANI_ROTATE);
}

void SkHand::playReminderRotateDeviceToLeft() {
    showTiltHint(ESKHAND_ANI_DEVICE_LEFT);
}

void SkHand::playReminderRotateDeviceToLeft(const eng::Vec2& position) {
    setPosition(position);
    showTiltHint(ESKHAND_ANI_DEVICE_LEFT);
}

void SkHand::playReminderRotateDeviceToRight() {
    showTiltHint(ESKHAND_ANI_DEVICE_RIGHT);
}

void SkHand::playReminderRotateDeviceToRight(const eng::Vec2& position) {
    setPosition(position);
    showTiltHint(ESKHAND_ANI_DEVICE_RIGHT);
}

void SkHand::showTiltHint(ESKHAND_ANI_TYPE type) {
    setVisible(true);
    playHandAniByType(type);
}

void SkHand::playReminderMoveAniFromBeginToEnd(const eng::Vec2& begin, const eng::Vec2& end, int repeatCount,
                                               float repeatInterval) {
    if (_reminderMoveComplete) {
        return;
    }
    // The count is stored before the shorter overload is called, because that one starts the drag
    // without touching it.
    _remainingRepeats = repeatCount;
    _repeatInterval = repeatInterval;
    playReminderMoveAniFromBeginToEnd(begin, end);
}

void SkHand::playReminderMoveAniFromBeginToEnd(const eng::Vec2& begin, const eng::Vec2& end) {
    if (_reminderMoveComplete) {
        return;
    }
    _beginPos = begin;
    _endPos = end;
    // Speed is constant, so time follows length: from (100, 100) to (400, 500) is 500 points,
    // which at 400 points per second takes 1.25 s.
    _moveDuration = end.distance(begin) / kDragSpeed;
    playReminderMoveAniFromBeginToEnd();
}

void SkHand::playReminderMoveAniFromBeginToEnd() {
    if (_reminderMoveComplete) {
        return;
    }
    setVisible(true);
    playHandTouchBeginAni();
}

void SkHand::moveHandToEndPos() {
    runAction(eng::Sequence::create(eng::MoveTo::create(_moveDuration, _endPos),
                                    eng::CallFunc::create([this] { playHandTouchEndAni(); })));
}

// Looping animations may report here too, but their names match neither branch. With a count of 2,
// the first press leaves 1, so the lift schedules another run; the second press leaves 0, so that
// lift hides the hand. A count of 0 drops to -1 at the press, and the lift then leaves the hand
// where it is.
void SkHand::onAnimationComplete(int trackIndex, const std::string& name) {
    if (trackIndex != 0) {
        return;
    }
    if (name == kHandAnimations[ESKHAND_ANI_TOUCH_BEGIN].name) {
        // Counts below kNotCounting never reach it nor 0, so they stay put and the runs go on.
        if (_remainingRepeats >= 0) {
            --_remainingRepeats;
        }
        moveHandToEndPos();
    } else if (name == kHandAnimations[ESKHAND_ANI_TOUCH_END].name) {
        if (_remainingRepeats == 0) {
            setVisible(false);
        } else if (_remainingRepeats != kNotCounting) {
            runAction(eng::Sequence::create(eng::DelayTime::create(_repeatInterval),
                                            eng::CallFunc::create([this] { playHandTouchBeginAni(); })));
        }
    }
}
