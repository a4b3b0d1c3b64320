#pragma once

#include "engine/base/Rect.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/scene/Sprite.hpp"
#include "props/SkBoxOutline.hpp"

#include <string>

namespace eng {
class FiniteTimeAction;
class SkeletonAnimation;
} // namespace eng

// What the tool is doing; each has its animation and touch outline.
enum ESKCOOKINGTOOL_ANI_TYPE : int {
    ESKCOOKINGTOOL_ANI_STAND = 0, // resting
    ESKCOOKINGTOOL_ANI_HOLD = 1,  // held by the player
};

// A stirring tool the player picks up and drags through the bowl: a sprite owning one skeleton,
// with a touch outline taken from the skeleton's bounding boxes and a resting place it glides
// back to.
class SkCookingTools : public eng::Sprite {
public:
    static constexpr float kHomeSpeed = 1200.0f; // points per second

    bool init() override;

    // The point is in the skeleton node's space. False while touch is off or without an outline.
    virtual bool checkTouchInSkAni(const eng::Vec2& point);
    // Whether the outline meets the segment from the point to the point plus the rectangle's
    // size (its origin is not used); touch being off does not matter.
    virtual bool checkIntersectsRectSkAni(const eng::Vec2& point, const eng::Rect& rect);
    // The skeleton child; borrowed.
    virtual eng::SkeletonAnimation* getSkCookingToolAni() const { return _skCookingToolAni; }
    virtual void setSkCookingToolAni(eng::SkeletonAnimation* skeleton) { _skCookingToolAni = skeleton; }
    // The current outline in the skeleton's space; empty when there is none.
    virtual const SkBoxOutline& getSkTouchPoly() const { return _skTouchPoly; }
    virtual void setSkTouchPoly(const SkBoxOutline& outline) { _skTouchPoly = outline; }
    virtual const eng::Vec2& getInitPos() const { return _initPos; }
    virtual void setInitPos(const eng::Vec2& position) { _initPos = position; }
    virtual bool getTouchEnable() const { return _touchEnable; }
    virtual void setTouchEnable(bool enable) { _touchEnable = enable; }
    // Restarts the type's animation from the setup pose and takes its outline; other values only
    // reset the pose.
    virtual void playAniByType(ESKCOOKINGTOOL_ANI_TYPE type);

    // The outline becomes the bounding box in the slot, in the pose of the animation just set.
    void updateSkSpPolygon(const std::string& slotName, const std::string& attachmentName);
    // Glides home at kHomeSpeed, then turns touch on, rests, and runs the callback (may be null).
    void moveToInitPos(eng::FiniteTimeAction* callback = nullptr);

protected:
    // The skeleton from the files as a child at z-order 1, resting; false (logged) when the
    // files cannot be read.
    bool initSkeleton(const std::string& jsonFile, const std::string& atlasFile);

private:
    eng::SkeletonAnimation* _skCookingToolAni = nullptr;
    SkBoxOutline _skTouchPoly;
    eng::Vec2 _initPos;
    bool _touchEnable = true;
};
