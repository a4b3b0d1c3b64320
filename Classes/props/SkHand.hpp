#pragma once

#include "engine/base/Vec2.hpp"
#include "engine/scene/Sprite.hpp"

namespace eng {
class FiniteTimeAction;
class SkeletonAnimation;
} // namespace eng

// The hand's animations.
enum ESKHAND_ANI_TYPE : int {
    ESKHAND_ANI_CLICK = 0,        // taps, looping
    ESKHAND_ANI_TOUCH_BEGIN = 1,  // presses down (a drag starts)
    ESKHAND_ANI_TOUCH_END = 2,    // lifts (a drag ends)
    ESKHAND_ANI_NORMAL = 3,       // hovers (while fading in)
    ESKHAND_ANI_POINT_DOWN = 4,   // points down
    ESKHAND_ANI_ROTATE = 5,       // draws circles, looping
    ESKHAND_ANI_DEVICE_LEFT = 6,  // tilt the device left, looping
    ESKHAND_ANI_DEVICE_RIGHT = 7, // tilt the device right, looping
};

// The tutorial hand of a window: shows where to tap, what to drag where, where to stir and which
// way to tilt. Once the window sets a "complete" flag, hints of that kind are refused. The
// hand's position is its fingertip.
class SkHand : public eng::Sprite {
public:
    static constexpr float kDragSpeed = 400.0f; // points per second
    // Remaining repeats of a drag hint that does not count its runs.
    static constexpr int kNotCounting = -1;

    bool init() override;
    // The skeleton as a child at z-order 1, scaled by the screen factors; false (logged) when
    // its files cannot be read.
    bool initHandAni();

    // Restarts the type's animation from the setup pose (and resumes a stopped hand); values
    // outside the types do nothing.
    void playHandAniByType(ESKHAND_ANI_TYPE type);
    // Jumps to the drag's begin position and presses.
    void playHandTouchBeginAni();
    void playHandTouchEndAni();
    // Stops the hand's moves and fade and freezes its animation.
    void stopHandAni();
    // The same, and hides the hand.
    void stopReminderAniAndHide();
    void setReminderClickCompleteAndStopAni(bool complete);
    void setReminderMoveCompleteAndStopAni(bool complete);

    // Tap hints; refused once the tap is complete.
    void playReminderClickAni();
    void playReminderClickAni(const eng::Vec2& position);
    // Shows the hand hovering at the position, fades it in after the delay (seconds) and taps.
    void playReminderClickAniWithFadeIn(const eng::Vec2& position, float delay, float fadeTime);
    // The prelude of a window's first hint: fades in after the delay, then runs the callback
    // (may be null). Refused once the tap is complete.
    void playFadeIn(float delay, float fadeTime, eng::FiniteTimeAction* callback);
    void playFadeIn(float delay, float fadeTime, const eng::Vec2& position, eng::FiniteTimeAction* callback);
    // Circles at the position; refused once stirring is complete.
    void playReminderRotatePoint(const eng::Vec2& position);
    // Tilt hints; never refused.
    void playReminderRotateDeviceToLeft();
    void playReminderRotateDeviceToLeft(const eng::Vec2& position);
    void playReminderRotateDeviceToRight();
    void playReminderRotateDeviceToRight(const eng::Vec2& position);
    // Drag hints, refused once the drag is complete: press at begin, glide to end at
    // kDragSpeed, lift. A count of N >= 1 plays N runs `repeatInterval` seconds apart and hides;
    // 0 (or no count) plays one and stays at the end; -2 and below repeat until stopped.
    void playReminderMoveAniFromBeginToEnd(const eng::Vec2& begin, const eng::Vec2& end);
    void playReminderMoveAniFromBeginToEnd(const eng::Vec2& begin, const eng::Vec2& end, int repeatCount,
                                           float repeatInterval);
    // Replays the drag hint with the stored positions.
    void playReminderMoveAniFromBeginToEnd();
    // Glides to the end position over the drag's duration, then lifts.
    void moveHandToEndPos();

    // The skeleton child; borrowed.
    eng::SkeletonAnimation* getSkHandAni() const { return _skHandAni; }
    bool getReminderClickComplete() const { return _reminderClickComplete; }
    void setReminderClickComplete(bool complete) { _reminderClickComplete = complete; }
    bool getReminderMoveComplete() const { return _reminderMoveComplete; }
    void setReminderMoveComplete(bool complete) { _reminderMoveComplete = complete; }
    bool getReminderRotateComplete() const { return _reminderRotateComplete; }
    void setReminderRotateComplete(bool complete) { _reminderRotateComplete = complete; }

private:
    void onAnimationComplete(int trackIndex, const std::string& name);
    // Shows the hand hovering, transparent, and fades it in after the delay; then the callback.
    void fadeIn(float delay, float fadeTime, eng::FiniteTimeAction* callback);
    void showTiltHint(ESKHAND_ANI_TYPE type);

    eng::SkeletonAnimation* _skHandAni = nullptr;
    bool _reminderClickComplete = false;
    bool _reminderMoveComplete = false;
    bool _reminderRotateComplete = false;
    eng::Vec2 _beginPos;
    eng::Vec2 _endPos;
    float _moveDuration = 0.0f;
    float _repeatInterval = 0.0f;
    int _remainingRepeats = kNotCounting;
};
