/*
 * Builds the first layer: it loads the configuration, then the loading window's images, and only
 * then asks for that window and adds it.
 */
#include "LoginScene.hpp"

#include "SceneHolder.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/ConfigManager.hpp"
#include "data/WindowsPathTbl.hpp"
#include "windows/WindowBase.hpp"

eng::Scene* LoginScene::createScene() {
    return SceneHolder::createSceneWith<LoginScene>();
}

bool LoginScene::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    ConfigManager::getInstance()->loadConfig();
    // The other windows' atlases are read while the bar fills (TitlePreloader).
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_LOADING);
    // Without a loading window the layer is still valid, only empty.
    if (WindowBase* loading = WindowsManager::getInstance()->getWindow(EWINDOW_TYPE_LOADING)) {
        addChild(loading, 0);
    }
    return true;
}
