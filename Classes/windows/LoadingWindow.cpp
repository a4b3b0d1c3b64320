/*
 * Runs one preloading piece per scheduler call until the preloader has none left or the bar fills,
 * then moves on to scene 0.
 */
#include "windows/LoadingWindow.hpp"

#include "SceneManager.hpp"

bool LoadingWindow::init() {
    if (!BaseLoadingWindow::init()) {
        return false;
    }
    schedule([this](float) { preloadTitlePiece(); }, kPreloadTimerKey);
    return true;
}

void LoadingWindow::preloadTitlePiece() {
    if (!_titlePreloader.loadNext(this)) {
        unschedule(kPreloadTimerKey);
    }
}

void LoadingWindow::onBarFull() {
    unschedule(kPreloadTimerKey);
    // Needed even after preloading, since the bar may fill before that piece ran.
    TitlePreloader::loadWindowAtlases();
    SceneManager* flow = SceneManager::getInstance();
    flow->setComeFormScene(SceneManager::kNoScene);
    flow->showScene(0);
    // The title holds what it uses by now.
    _titlePreloader = TitlePreloader();
}
