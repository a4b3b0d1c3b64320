#include "props/SkCookingTools.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonBounds.hpp"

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

constexpr ToolAnimation kToolAnimations[] = {
    {"stand", false, "001", "001"},
    {"naqi", true, "002", "002"},
};

} // namespace

SkCookingTools::SkCookingTools() = default;
SkCookingTools::~SkCookingTools() = default;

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
    return _touchEnable && eng::SkeletonBounds::containsPoint(_skTouchPoly, point.x, point.y);
}

bool SkCookingTools::checkIntersectsRectSkAni(const eng::Vec2& point, const eng::Rect& rect) {
    return eng::SkeletonBounds::intersectsSegment(_skTouchPoly, point.x, point.y, point.x + rect.size.width,
                                                  point.y + rect.size.height);
}

void SkCookingTools::playAniByType(ESKCOOKINGTOOL_ANI_TYPE type) {
    if (!_skCookingToolAni) {
        return;
    }
    _skCookingToolAni->setToSetupPose();
    if (type < 0 || type >= static_cast<int>(std::size(kToolAnimations))) {
        return;
    }
    const ToolAnimation& animation = kToolAnimations[type];
    _skCookingToolAni->setAnimation(0, animation.name, animation.loop);
    updateSkSpPolygon(animation.slot, animation.attachment);
}

void SkCookingTools::updateSkSpPolygon(const std::string& slotName, const std::string& attachmentName) {
    if (!_skCookingToolAni) {
        return;
    }
    _skCookingToolAni->update(0.0f);
    const eng::Attachment* attachment = _skCookingToolAni->getAttachment(slotName, attachmentName);
    auto bounds = std::make_unique<eng::SkeletonBounds>();
    bounds->update(*_skCookingToolAni->getSkeleton(), true);
    _skTouchPoly = bounds->getPolygon(attachment);
    _bounds = std::move(bounds);
    if (!_skTouchPoly) {
        eng::log("SkCookingTools: no outline %s in slot %s; the tool cannot be touched",
                 attachmentName.c_str(), slotName.c_str());
    }
}

void SkCookingTools::moveToInitPos(eng::FiniteTimeAction* callback) {
    const float duration = getPosition().distance(_initPos) / kHomeSpeed;
    std::vector<eng::FiniteTimeAction*> steps{eng::MoveTo::create(duration, _initPos),
                                              eng::CallFunc::create([this] {
                                                  _touchEnable = true;
                                                  playAniByType(ESKCOOKINGTOOL_ANI_STAND);
                                              })};
    if (callback) {
        steps.push_back(callback);
    }
    runAction(eng::Sequence::create(steps));
}
