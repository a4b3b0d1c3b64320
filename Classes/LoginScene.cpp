/*
 * Builds the first scene around a layer that loads its data before it shows anything.
 * Configuration comes first, then the images of four windows, and the loading window is added
 * last; without that window the layer still initialises, just empty.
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
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    for (EWINDOW_INDEX index :
         {EWINDOW_INDEX_LOADING, EWINDOW_INDEX_MENU, EWINDOW_INDEX_SHARE, EWINDOW_INDEX_MESSAGE_BOX}) {
        paths->loadImgByWindowIndex(index);
    }
    if (WindowBase* loading = WindowsManager::getInstance()->getWindow(EWINDOW_TYPE_LOADING)) {
        addChild(loading, 0);
    }
    return true;
}
