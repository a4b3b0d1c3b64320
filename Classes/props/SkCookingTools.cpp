/*
 * Shows a skeleton tool and keeps a touch outline that matches its current animation. initSkeleton
 * adds the skeleton and starts the stand animation. From then on playAniByType resets the pose,
 * starts the chosen animation and takes a new outline, which the touch checks read until the next
 * change. moveToInitPos slides the tool home and puts it back in stand.
 */
#include "props/SkCookingTools.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

#include <iterator>
#include <vector>

namespace {

constexpr int kSkeletonZOrder = 1;

struct ToolAnimation {
    const char* name;
    bool loop;
    const char* slot;
    const char* attachment;
};

// Indexed directly by the animation type, so the rows must stay in the order of the enum values.
constexpr ToolAnimation kToolAnimations[] = {
    {"stand", false, "001", "001"},
    {"naqi", true, "002", "002"},
};

} // namespace

bool SkCookingTools::init() {
    return eng::Sprite::init();
}

bool SkCookingTools::initSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    eng::SkeletonAnimation* skeleton = eng::SkeletonAnimation::createWithJsonFile(jsonFile, atlasFile, 1.0f);
    if (!skeleton) {
        eng::log("SkCookingTools: no skeleton from %s", jsonFile.c_str());
        return false;
    }
    addChild(skeleton, kSkeletonZOrder);
    _skCookingToolAni = skeleton;
    playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    return true;
}

bool SkCookingTools::checkTouchInSkAni(const eng::Vec2& point) {
    return _touchEnable && _skTouchPoly.containsPoint(point);
}

// Only the rectangle's size is used, its origin is ignored, and unlike checkTouchInSkAni this test
// does not depend on the touch flag.
bool SkCookingTools::checkIntersectsRectSkAni(const eng::Vec2& point, const eng::Rect& rect) {
    return _skTouchPoly.intersectsFromPoint(point, rect.size);
}

void SkCookingTools::playAniByType(ESKCOOKINGTOOL_ANI_TYPE type) {
    if (!_skCookingToolAni) {
        return;
    }
    // The reset comes before the range check, so a type without a row still returns the tool to
    // its setup pose, but keeps the previous outline.
    _skCookingToolAni->setToSetupPose();
    if (type < 0 || type >= static_cast<int>(std::size(kToolAnimations))) {
        return;
    }
    const ToolAnimation& animation = kToolAnimations[type];
    _skCookingToolAni->setAnimation(0, animation.name, animation.loop);
    updateSkSpPolygon(animation.slot, animation.attachment);
}

void SkCookingTools::updateSkSpPolygon(const std::string& slotName, const std::string& attachmentName) {
    _skTouchPoly = SkBoxOutline::take(_skCookingToolAni, slotName, attachmentName);
}

void SkCookingTools::moveToInitPos(eng::FiniteTimeAction* callback) {
    // Dividing by the speed keeps the pace constant: a distance of twice kHomeSpeed takes 2
    // seconds.
    const float duration = getPosition().distance(_initPos) / kHomeSpeed;
    std::vector<eng::FiniteTimeAction*> steps{eng::MoveTo::create(duration, _initPos),
                                              eng::CallFunc::create([this] {
                                                  _touchEnable = true;
                                                  playAniByType(ESKCOOKINGTOOL_ANI_STAND);
                                              })};
    // The callback is placed last, so when it runs the tool is already home, touchable and in
    // stand.
    if (callback) {
        steps.push_back(callback);
    }
    runAction(eng::Sequence::create(steps));
}
