#pragma once

#include "engine/base/Vec2.hpp"
#include "engine/scene/Sprite.hpp"
#include "props/SkBoxOutline.hpp"

#include <string>

class SkGlassJamInfo;

namespace eng {
class SkeletonAnimation;
struct SkeletonEvent;
} // namespace eng

// Jam flavours: the row id of the jar table, and a jar's item tag modulo 100.
enum ESKGLASSJAM_TYPE {
    ESKGLASSJAM_TYPE_DIOSCOREA_ALAT = 1,
    ESKGLASSJAM_TYPE_GRAPE = 2,
    ESKGLASSJAM_TYPE_CHOCOLATE = 3,
    ESKGLASSJAM_TYPE_BANANA = 4,
    ESKGLASSJAM_TYPE_BLUEBERRY = 5,
    ESKGLASSJAM_TYPE_ORANGE = 6,
    ESKGLASSJAM_TYPE_BERRY = 7,
    ESKGLASSJAM_TYPE_MANGO = 8,
};

enum ESKGLASSJAM_STATE {
    ESKGLASSJAM_STATE_EMPTY = 0, // nothing to pour
    ESKGLASSJAM_STATE_FULL = 1,  // holds the jam made in this play
};

// Animation slots: each names one animation column of the jar's row.
enum ESKGLASSJAM_ANI_INDEX {
    ESKGLASSJAM_ANI_INDEX_IDLE_EMPTY = 0,
    ESKGLASSJAM_ANI_INDEX_IDLE_FULL = 1,
    ESKGLASSJAM_ANI_INDEX_HANG_EMPTY = 2,
    ESKGLASSJAM_ANI_INDEX_HANG_FULL = 3,
    ESKGLASSJAM_ANI_INDEX_POUR = 4,
    ESKGLASSJAM_ANI_INDEX_GROW_UP = 5,
};

// A jam jar on the flavour shelf: a sprite that owns the jar's skeleton, takes its files and
// animation names from the jar table, shows particles and plays sounds on the skeleton's events,
// and glides home when its pour ends. The flavour window drives it; it handles no touches itself.
class SkGlassJamBase : public eng::Sprite {
public:
    static constexpr int kEffectTag = 10015;
    static constexpr int kFilledBurstTag = 10016;
    static constexpr float kMoveSpeed = 1200.0f; // points per second
    static constexpr const char* kFilledBurst = "Particles/effect_guanzhujieguo.plist";

    // Plays the slot's animation on track 0; above 5 nothing. Slot 5 turns touch off even when
    // the jar has no such animation ("null"), which keeps the pose and outline.
    void playAniByAniIndex(int index, bool loop);
    // Plays once; the float is not used.
    void playAniByAniIndex(int index, float unused);
    // The name the last playAniByAniIndex chose ("null" when none).
    const std::string& getCurrentAniName() const { return _currentAniName; }

    // Takes the touch outline from the pose of the animation just set.
    void updateSkSpPolygon(const std::string& slotName, const std::string& attachmentName);
    // The point is in the skeleton's local coordinates; false while touch is off.
    bool checkTouchInSkAni(const eng::Vec2& point) const;
    // Glides home at kMoveSpeed, then the initial z-order, state 0 and the empty idle once.
    void moveToInitPos();

    virtual void playEffectSound() {}
    virtual void stopEffectSound();
    virtual int getSkGlassJamState() const { return _skGlassJamState; }
    virtual void setSkGlassJamState(int state) { _skGlassJamState = state; }
    virtual int getSkGlassJamType() const { return _skGlassJamType; }
    virtual void setSkGlassJamType(int type) { _skGlassJamType = type; }
    // Borrowed: the skeleton child, valid while this jar lives.
    virtual eng::SkeletonAnimation* getAni() const { return _ani; }
    // Empty when the pose of the last animation shows no outline.
    virtual const SkBoxOutline& getSkTouchPoly() const { return _skTouchPoly; }
    virtual const eng::Vec2& getInitPos() const { return _initPos; }
    virtual void setInitPos(const eng::Vec2& position) { _initPos = position; }
    virtual int getInitZOrder() const { return _initZOrder; }
    virtual void setInitZOrder(int zOrder) { _initZOrder = zOrder; }
    virtual bool getEnableTouch() const { return _enableTouch; }
    virtual void setEnableTouch(bool enable) { _enableTouch = enable; }
    virtual void skAniStartListener(int) {}
    virtual void skAniEndListener(int trackIndex, const std::string& animationName);
    virtual void playEffectSoundByID(int soundId);
    // This jar's row; borrowed from the table.
    const SkGlassJamInfo* getInfo() const { return _info; }

protected:
    SkGlassJamBase() = default;

    // Sprite init, the row of the type and the skeleton; false (logged) without a row or files.
    bool initGlassJam(int type);
    // False (logged) when the type has no row.
    virtual bool initInfo(int type);
    virtual bool initSkAni() = 0;

    // Creates the skeleton from the row's files, listens to its events and animation ends, plays
    // slot 0 and adds it as a child at z-order 1. False (logged) when the files do not load.
    bool createSkAni(const char* effectEvent);

private:
    // The effect event keeps one particle effect of kEffectTag at "bone14", made from the file
    // its string names; "sound" plays the sound id in its int.
    void onSkEvent(const char* effectEvent, const eng::SkeletonEvent& event);
    std::string aniNameOf(int index) const;

    const SkGlassJamInfo* _info = nullptr;
    std::string _currentAniName = "null";
    int _skGlassJamState = ESKGLASSJAM_STATE_EMPTY;
    int _skGlassJamType = 0;
    eng::SkeletonAnimation* _ani = nullptr;
    SkBoxOutline _skTouchPoly;
    eng::Vec2 _initPos;
    int _initZOrder = 0;
    bool _enableTouch = true;
};
