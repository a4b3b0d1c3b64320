#include "windows/LoadingWindow.hpp"

#include "SceneManager.hpp"

void LoadingWindow::onBarFull() {
    SceneManager* flow = SceneManager::getInstance();
    flow->setComeFormScene(SceneManager::kNoScene);
    flow->showScene(0);
}
