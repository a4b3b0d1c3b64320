/*
 * Ties the images of one window row to the life of this screen, loaded on construction and
 * released on destruction, and shows the next scene once the bar is full.
 */
#include "windows/SecondLoadingWindow.hpp"

#include "SceneManager.hpp"
#include "engine/base/Log.hpp"

SecondLoadingWindow::SecondLoadingWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SECOND_LOADING);
}

SecondLoadingWindow::~SecondLoadingWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_SECOND_LOADING);
}

void SecondLoadingWindow::onBarFull() {
    eng::log("SecondLoadingWindow::growUpLoadingBar");
    SceneManager::getInstance()->showNextScene();
}
