#pragma once

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/scene/Sprite.hpp"
#include "props/SkBoxOutline.hpp"

#include <string>
#include <vector>

class SkMaterialInfo;

namespace eng {
class FiniteTimeAction;
class SkeletonAnimation;
struct SkeletonEvent;
} // namespace eng

// Ingredient types: the row id in the ingredient table and the tag windows give the actor.
enum ESKMATERIAL_TYPE {
    ESKMATERIAL_TYPE_EGG = 1,
    ESKMATERIAL_TYPE_SUGAR = 2,
    ESKMATERIAL_TYPE_JAM = 3,
    ESKMATERIAL_TYPE_YOGHOURT = 4,
    ESKMATERIAL_TYPE_ICECREAM = 5,
    ESKMATERIAL_TYPE_MANGO = 6,
    ESKMATERIAL_TYPE_CANDY = 7,
    ESKMATERIAL_TYPE_MILK = 8,
    ESKMATERIAL_TYPE_FLOUR = 9,
    ESKMATERIAL_TYPE_WATER = 10,
    ESKMATERIAL_TYPE_MILKPOWDER = 11,
    ESKMATERIAL_TYPE_SPICE = 12,
};

// Animation slots: each names one animation column of the ingredient's row.
enum ESKMATERIAL_ANI_INDEX {
    ESKMATERIAL_ANI_INDEX_IDLE = 0,
    ESKMATERIAL_ANI_INDEX_TAKE_UP = 1,
    ESKMATERIAL_ANI_INDEX_POUR = 2,
    ESKMATERIAL_ANI_INDEX_REMIND_TAKE_UP = 3,
    ESKMATERIAL_ANI_INDEX_REMIND_POUR = 4,
    ESKMATERIAL_ANI_INDEX_REMIND_ON_BOWL = 5,
    ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP = 6,
    ESKMATERIAL_ANI_INDEX_EFFECT_PUT_DOWN = 7,
    ESKMATERIAL_ANI_INDEX_EFFECT_ON_BOWL = 8,
};

// What an ingredient is doing; the windows that use ingredients share these meanings.
enum ESKMATERIAL_STATE {
    ESKMATERIAL_STATE_REST = 0,    // in its place, may be picked up
    ESKMATERIAL_STATE_PLACED = 1,  // over the bowl waiting for a tap, or stored in its slot for good
    ESKMATERIAL_STATE_HELD = 2,    // under the player's finger
    ESKMATERIAL_STATE_MOVING = 3,  // on its way to a target, not touchable
    ESKMATERIAL_STATE_POURING = 4, // the timed pour runs
};

// How an ingredient's skeleton events show. Without a listener events are ignored; with one,
// "sound" plays the sound id in its int and "effect" makes particles from the file its string
// names: one that follows the first bone from event to event, or with burst a new one at every
// bone on each event. The effect files are finite, so the particles remove themselves.
struct SkMaterialEvents {
    bool listens = false;
    bool burst = false;
    std::vector<std::string> bones;
};

// An ingredient the player takes up and pours: a sprite that owns the ingredient's skeleton and
// takes its files and animation names from the ingredient table. Windows drive it through its
// states, animation slots, moves and the timed pour; it handles no touches itself.
class SkMaterialBase : public eng::Sprite {
public:
    static constexpr int kParticleTag = 10010;
    static constexpr float kMoveSpeed = 1200.0f; // points per second

    // Plays the slot's animation on track 0 (index outside 0..8: nothing). Slot 6 also plays
    // sound 32 and slot 7 sound 28, even when the ingredient has no such animation ("null"),
    // which leaves the skeleton playing what it played.
    void playAniByAniIndex(int index, bool loop);
    // Plays once; the float is not used.
    void playAniByAniIndex(int index, float unused);
    // The name the last playAniByAniIndex chose ("null" when none).
    const std::string& getCurrentAniName() const { return _currentAniName; }

    // Takes the touch outline from the pose of the animation just set.
    void updateSkSpPolygon(const std::string& slotName, const std::string& attachmentName);
    // The point is in the skeleton's local coordinates.
    bool checkTouchInSkAni(const eng::Vec2& point) const;
    // Whether the outline meets the diagonal of the rectangle of that size centred on the
    // point (skeleton-local), from its lower-left to its upper-right corner.
    bool checkIntersectsRectSkAni(const eng::Vec2& point, const eng::Size& size) const;

    // Glides home at kMoveSpeed, then plays slot 0 once.
    void moveToInitPos();
    // The same, then state 0, slot 0 once and the callback (retained by the move).
    void moveToInitPos(eng::FiniteTimeAction* callback);
    // Glide at kMoveSpeed, then slot 8 (respectively slot 7 with its sound), then the callback.
    // The state stays; callers set 3 first.
    void moveToPosAndPutDown(const eng::Vec2& position, eng::FiniteTimeAction* callback);
    void moveToPosAndPutDownWithEffect(const eng::Vec2& position, eng::FiniteTimeAction* callback);
    // State 4 at once, so a second tap finds it pouring; the pour animation starts 0.1 s later
    // and the callback runs when the type's pour time has passed after that.
    void playAniByAniIndexWithPour(eng::FiniteTimeAction* callback);
    // After 0.2 s the on-bowl hint plays twice, 0.5 s each, then state 1 (ready to pour).
    void playAniByAniIndexWithRemindPour();
    // Seconds from the pour animation's start to the callback, by type.
    static float pourTimeOf(int type);

    virtual void playEffectSoundByID(int soundId);
    virtual void stopEffectSound();

    virtual int getSkMaterialState() const { return _skMaterialState; }
    virtual void setSkMaterialState(int state) { _skMaterialState = state; }
    virtual int getSkMaterialType() const { return _skMaterialType; }
    virtual void setSkMaterialType(int type) { _skMaterialType = type; }
    // Borrowed: the skeleton child, valid while this actor lives.
    virtual eng::SkeletonAnimation* getAni() const { return _ani; }
    // Empty when the pose of the last animation shows no outline.
    virtual const SkBoxOutline& getSkTouchPoly() const { return _skTouchPoly; }
    virtual const eng::Vec2& getInitPos() const { return _initPos; }
    virtual void setInitPos(const eng::Vec2& position) { _initPos = position; }
    virtual int getInitZOrder() const { return _initZOrder; }
    virtual void setInitZOrder(int zOrder) { _initZOrder = zOrder; }
    // This ingredient's row; borrowed from the table.
    const SkMaterialInfo* getInfo() const { return _info; }

protected:
    SkMaterialBase() = default;

    // Sprite init, the row of the type and the skeleton; false (logged) without a row or files.
    bool initMaterial(int type);
    // False (logged) when the type has no row.
    virtual bool initInfo(int type);
    virtual bool initSkAni() = 0;

    // Creates the skeleton from the row's files, listens to its events as described, plays
    // slot 0 and adds it as a child at z-order 1. False (logged) when the files do not load.
    bool createSkAni(const SkMaterialEvents& events);

private:
    std::string aniNameOf(int index) const;
    void onSkEvent(const SkMaterialEvents& events, const eng::SkeletonEvent& event);
    void moveTo(const eng::Vec2& position, eng::FiniteTimeAction* arrival, eng::FiniteTimeAction* callback);

    const SkMaterialInfo* _info = nullptr;
    std::string _currentAniName = "null";
    int _skMaterialState = ESKMATERIAL_STATE_REST;
    int _skMaterialType = 0;
    eng::SkeletonAnimation* _ani = nullptr;
    SkBoxOutline _skTouchPoly;
    eng::Vec2 _initPos;
    int _initZOrder = 0;
};
