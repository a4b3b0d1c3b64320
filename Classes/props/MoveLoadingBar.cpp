/*
 * Stacks up to four pictures, with the fill between trough and rim, and animates the fill towards
 * a target. moveLoadingToPercent sets the target and schedules update, which steps the fill each
 * frame until it arrives, then unschedules itself, drops the burst and calls the end listener. The
 * frame names must be stored before the parameterless init builds the children from them.
 */
#include "props/MoveLoadingBar.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/ui/LoadingBar.hpp"

namespace {

constexpr int kBgZOrder = 0;
constexpr int kBackZOrder = 1;
constexpr int kFillZOrder = 2;
constexpr int kTopZOrder = 3;
const eng::Vec2 kBgPosition{2.0f, 4.0f};
constexpr float kFillX = 10.0f;
// The burst's x is the fill's edge less this, in the bar's space.
constexpr float kBurstShift = 200.0f;
constexpr const char* kBurstFile = "Particles/dange.plist";

} // namespace

MoveLoadingBar* MoveLoadingBar::create(const std::string& barTextureName, const std::string& bgName,
                                       const std::string& topName, const std::string& backName) {
    return eng::makeAutoreleased<MoveLoadingBar>(barTextureName, bgName, topName, backName);
}

bool MoveLoadingBar::init(const std::string& barTextureName, const std::string& bgName,
                          const std::string& topName, const std::string& backName) {
    _barTextureName = barTextureName;
    _bgName = bgName;
    _topName = topName;
    _backName = backName;
    return init();
}

bool MoveLoadingBar::init() {
    if (!eng::Sprite::init()) {
        return false;
    }
    _loadingBarBg = addFramePicture(_bgName, kBgZOrder);
    if (_loadingBarBg) {
        _loadingBarBg->setPosition(kBgPosition);
    }
    _loadingBarBack = addFramePicture(_backName, kBackZOrder);
    _loadingBarTop = addFramePicture(_topName, kTopZOrder);
    _loadingBarMove =
        eng::ui::LoadingBar::create(_barTextureName, eng::ui::Widget::TextureResType::PLIST, 0.0f);
    // The fill is the one child that init insists on, because the movement and burst code use it
    // without a null check.
    if (!_loadingBarMove) {
        return false;
    }
    addChild(_loadingBarMove, kFillZOrder);
    _loadingBarMove->setPositionX(kFillX);
    return true;
}

// Returns null for an empty name or a sprite that cannot be made; init carries on without that
// picture.
eng::Sprite* MoveLoadingBar::addFramePicture(const std::string& frameName, int zOrder) {
    if (frameName.empty()) {
        return nullptr;
    }
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(frameName);
    if (picture) {
        addChild(picture, zOrder);
    }
    return picture;
}

void MoveLoadingBar::moveLoadingToPercent(float targetPercent, eng::FiniteTimeAction*) {
    _targetPercent = targetPercent;
    // Starting from the shown value makes a retarget smooth: from 40 to 70 takes 30 frames.
    _currentPercent = _loadingBarMove->getPercent();
    scheduleUpdate();
}

void MoveLoadingBar::update(float) {
    _currentPercent += kPercentPerFrame;
    // A target at or below the shown value is reached on the first frame: at 50 with target 20,
    // the step gives 51 and the fill snaps to 20.
    if (_currentPercent < _targetPercent) {
        _loadingBarMove->setPercent(_currentPercent);
        return;
    }
    _currentPercent = _targetPercent;
    _loadingBarMove->setPercent(_targetPercent);
    // Unscheduled before the listener runs, so a listener that starts another move keeps its new
    // schedule.
    unscheduleUpdate();
    dropBurst();
    if (_endListener) {
        _endListener();
    }
}

void MoveLoadingBar::dropBurst() {
    eng::Node* parent = getParent();
    if (!parent) {
        return;
    }
    // The tag is looked up on the parent, so bars sharing a parent also share one burst.
    parent->removeChildByTag(kBurstTag);
    eng::ParticleSystemQuad* burst = eng::ParticleSystemQuad::create(kBurstFile);
    if (!burst) {
        return;
    }
    // For a fill 400 wide at 75 percent the edge is 300 and x becomes 100. The point then passes
    // through world space because the burst is a child of the parent, not of the bar.
    const eng::Vec2 edge(_loadingBarMove->getContentSize().width * _currentPercent / 100.0f - kBurstShift,
                         0.0f);
    burst->setPosition(parent->convertToNodeSpace(convertToWorldSpaceAR(edge)));
    parent->addChild(burst, getLocalZOrder() + 1, kBurstTag);
}
