/*
 * Shows the loading screen and moves on to the list of games by time alone; nothing is loaded here
 * that the change waits for. The first onEnter builds the layout and starts two timers, one
 * stepping the dots and one replacing the scene.
 */
#include "minigames/MiniLoadingLayer.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/Widget.hpp"
#include "minigames/MiniGame.hpp"
#include "minigames/MiniScreen.hpp"

#include <cstdio>

namespace {

constexpr int kDotCount = 3;
constexpr int kDotCycle = kDotCount + 1;
constexpr const char* kDotsKey = "MiniLoadingLayer::dots";
constexpr const char* kDoneKey = "MiniLoadingLayer::done";

} // namespace

eng::Scene* MiniLoadingLayer::createScene() {
    return MiniScreen::sceneWith(eng::makeAutoreleased<MiniLoadingLayer>());
}

void MiniLoadingLayer::onEnter() {
    eng::Layer::onEnter();
    // The layer can enter the stage more than once; an existing root means layout and timers are
    // already set up.
    if (!_root) {
        buildUI();
    }
}

void MiniLoadingLayer::buildUI() {
    _root = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (_root) {
        addChild(_root);
    }
    // These helpers accept a null root, so without a layout the timers below still start and the
    // screen still moves on.
    MiniScreen::fitBackground(_root);
    MiniScreen::fitTopPanel(_root);
    MiniScreen::fitBar(_root);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    if (eng::ui::Widget* loading = MiniScreen::find(_root, "Image_Loading")) {
        loading->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    }
    for (int number = 1; number <= kDotCount; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "Image_Loading_Dot%d", number);
        if (eng::ui::Widget* dot = MiniScreen::find(_root, name)) {
            dot->setVisible(false);
            // A dot missing from the layout is left out, so _dots may hold fewer than three.
            _dots.push_back(dot);
        }
    }
    schedule([this](float) { showDots(); }, kDotInterval, kDotsKey);
    scheduleOnce(
        [this](float) {
            unschedule(kDotsKey);
            eng::Director::getInstance()->replaceScene(MiniGame::createScene());
        },
        kShowTime, kDoneKey);
}

void MiniLoadingLayer::showDots() {
    // Runs through 0, 1, 2 and 3 visible dots and back to none: tick 6 gives 6 % 4 = 2, so the
    // first two show. One round takes 0.8 seconds.
    const int shown = _tick % kDotCycle;
    for (std::size_t index = 0; index < _dots.size(); ++index) {
        _dots[index]->setVisible(static_cast<int>(index) < shown);
    }
    ++_tick;
}
