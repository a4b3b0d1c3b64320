/*
 * Runs what the loading screens have in common: it loads the layout, puts the mascot on it and
 * then raises the bar a step per frame. When the percent reaches 100 the step stops its own timer
 * and hands over to onBarFull, which the derived screen supplies. The layout has to be loaded
 * before the mascot, which becomes its child.
 */
#include "windows/BaseLoadingWindow.hpp"

#include "ScreenGlobals.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/SoundManage.hpp"
#include "windows/WindowRecipes.hpp"

namespace {
constexpr float kFullPercent = 100.0f;
constexpr WindowRecipes::SkeletonPlacement kMascot = WindowRecipes::loading::kMascot;
} // namespace

bool BaseLoadingWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    initSkAni();
    schedule([this](float dt) { growUpLoadingBar(dt); }, kGrowTimerKey);
    return true;
}

void BaseLoadingWindow::initUI() {
    loadLayout(EWINDOW_INDEX_LOADING);
    _progressBar = dynamic_cast<eng::ui::LoadingBar*>(findWidget("ProgressBar"));
    if (_progressBar) {
        _progressBar->setPercent(0.0f);
    }
}

void BaseLoadingWindow::initSkAni() {
    eng::SkeletonAnimation* mascot =
        eng::SkeletonAnimation::createWithJsonFile(kMascot.json, kMascot.atlas, 1.0f);
    // A missing mascot or layout is no failure; the bar's timer still starts.
    if (!mascot || !_layout) {
        return;
    }
    mascot->setAnimation(0, WindowRecipes::loading::kMascotLoop, true);
    mascot->setPosition(kMascot.x, kMascot.y * screenScaleH);
    mascot->setScale(screenScaleW, screenScaleH);
    mascot->setEventListener([this](eng::TrackEntry& entry, const eng::SkeletonEvent& event) {
        skAniEventListener(entry.getTrackIndex(), event.getName(), event.getIntValue());
    });
    _layout->addChild(mascot, kMascot.zOrder);
}

void BaseLoadingWindow::growUpLoadingBar(float) {
    // The window keeps the percent itself, so a layout without a bar still moves on.
    _percent =
        std::min(kFullPercent, (_progressBar ? _progressBar->getPercent() : _percent) + kPercentPerFrame);
    if (_progressBar) {
        _progressBar->setPercent(_percent);
    }
    // The exact comparison holds because std::min returns kFullPercent itself once the sum passes
    // it.
    if (_percent == kFullPercent) {
        // Stopped before the hand-over, so that onBarFull cannot run a second time.
        unschedule(kGrowTimerKey);
        onBarFull();
    }
}

void BaseLoadingWindow::skAniEventListener(int, const std::string& eventName, int intValue) {
    if (eventName == "sound") {
        SoundManage::getInstance()->playSound(intValue);
    }
}
