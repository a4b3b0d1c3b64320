#pragma once

#include "engine/scene/Sprite.hpp"
#include "props/SkBoxOutline.hpp"

namespace eng {
class SkeletonAnimation;
struct SkeletonEvent;
} // namespace eng

// How far the preparation in the milkshake machine got.
enum EBLENDERTOOL_STATE {
    EBLENDERTOOL_STATE_EMPTY = 0,
    EBLENDERTOOL_STATE_LID_OPEN = 1,
    EBLENDERTOOL_STATE_LID_CLOSED = 2,
    EBLENDERTOOL_STATE_ICE_POURED = 3,
    EBLENDERTOOL_STATE_MIX_POURED = 4,
};

// What playAniWithAniIndex shows; values outside the list do nothing.
enum EBLENDERTOOL_ANI_INDEX {
    EBLENDERTOOL_ANI_EMPTY = 0,
    EBLENDERTOOL_ANI_OPEN = 1,
    EBLENDERTOOL_ANI_RESULT_RUNNY = 2,
    EBLENDERTOOL_ANI_RESULT_RIGHT = 3,
    EBLENDERTOOL_ANI_RESULT_FROZEN = 4,
    EBLENDERTOOL_ANI_POUR_OUT = 5,
    EBLENDERTOOL_ANI_JUG_ONLY = 6,
    EBLENDERTOOL_ANI_MOTOR_SLOW = 7,
    EBLENDERTOOL_ANI_MOTOR_MIDDLE = 8,
    EBLENDERTOOL_ANI_MOTOR_FAST = 9,
    EBLENDERTOOL_ANI_OPEN_LID = 10,
    EBLENDERTOOL_ANI_CLOSE_LID = 11,
    EBLENDERTOOL_ANI_POUR_ICE = 13,
    EBLENDERTOOL_ANI_POUR_MIX = 16,
};

// The milkshake machine of the blending and pouring steps: a jug with a lid on a motor base, its
// on/off button, and what is poured into the jug. The windows play its animations by index, listen
// to its skeletons and ask whether a touch hit the lid or the button. While the motor runs fast it
// throws drops of milkshake around itself.
class BlenderTool : public eng::Sprite {
public:
    static constexpr int kPourBurstTag = 10015;
    static constexpr int kSplashTag = 10016;
    static constexpr int kIceBitsTag = 10013;
    static constexpr int kMixSplashTag = 10014;
    static constexpr int kDropZOrder = 10;

    bool init() override;

    // The skeletons are children of the machine, borrowed; null only before init.
    eng::SkeletonAnimation* getSkAniBody() const { return _skAniBody; }
    eng::SkeletonAnimation* getSkAniBtn() const { return _skAniBtn; }
    eng::SkeletonAnimation* getSkAniBowl() const { return _skAniBowl; }
    // Touch areas taken once at creation (the button off, the lid closed), in machine points.
    const SkBoxOutline& getSkBtnPoly() const { return _skBtnPoly; }
    const SkBoxOutline& getSkBodyPoly() const { return _skBodyPoly; }
    bool getIsClickBtnBegin() const { return _isClickBtnBegin; }
    void setIsClickBtnBegin(bool began) { _isClickBtnBegin = began; }
    EBLENDERTOOL_STATE getBlenderToolState() const { return _blenderToolState; }
    void setBlenderToolState(EBLENDERTOOL_STATE state) { _blenderToolState = state; }

    // Plays what the index stands for on the skeletons and advances the state.
    void playAniWithAniIndex(int index);

    // Points are in the machine's space relative to its anchor point.
    bool checkClickBodyCoverWhenTouchBegan(const eng::Vec2& point) const;
    void checkClickBtnWhenTouchBegan(const eng::Vec2& point);
    // A press that began and ended on the button.
    bool checkClickSameBtnWhenTouchEnd(const eng::Vec2& point) const;

    // Drops every 0.6 s until stopped; restarting keeps one schedule.
    void startPlayRandomSkEffect();
    // Also removes the splash over the jug; drops already flying finish by themselves.
    void stopPlayRandomSkEffect();

private:
    void initSkBody();
    void initSkBtn();
    void initSkBowl();
    void playBody(const char* animation, bool loop);
    void playButton(const char* animation, bool loop, bool resetPose);
    void playBowl(const char* animation);
    void playRandomDrops();
    void addDrop();
    void onBodyEvent(const eng::SkeletonEvent& event);
    void onBowlEvent(const eng::SkeletonEvent& event);

    eng::SkeletonAnimation* _skAniBody = nullptr;
    eng::SkeletonAnimation* _skAniBtn = nullptr;
    eng::SkeletonAnimation* _skAniBowl = nullptr;
    SkBoxOutline _skBtnPoly;
    SkBoxOutline _skBodyPoly;
    bool _isClickBtnBegin = false;
    EBLENDERTOOL_STATE _blenderToolState = EBLENDERTOOL_STATE_EMPTY;
};
