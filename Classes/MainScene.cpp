/*
 * Wraps the main window in a layer and scene of its own; if the window manager returns no window,
 * the layer still succeeds, without children.
 */
#include "MainScene.hpp"

#include "SceneHolder.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "windows/WindowBase.hpp"

eng::Scene* MainScene::createScene() {
    return SceneHolder::createSceneWith<MainScene>();
}

bool MainScene::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    if (WindowBase* main = WindowsManager::getInstance()->getWindow(EWINDOW_TYPE_MAIN)) {
        addChild(main);
    }
    return true;
}
