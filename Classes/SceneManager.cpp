/*
 * Switches the game between its numbered steps. showScene is the common path: it checks the
 * number, clears materials and windows, sets the neighbouring steps, and calls the matching entry
 * of a table whose index is the step number. showNextScene and showPreScene feed it the stored
 * neighbours and afterwards note where the player came from. Most steps only open windows; the
 * title step replaces the engine scene.
 */
#include "SceneManager.hpp"

#include "MainScene.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Director.hpp"
#include "minigames/MiniGTools.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/StepPreloader.hpp"

namespace {

using Show = void (*)(SceneManager&);

// The per-step shows in scene order.
constexpr Show kShows[SceneManager::kSceneCount] = {
    [](SceneManager& flow) { flow.showMainScene(); },
    [](SceneManager& flow) { flow.showSecondLoadingScene(); },
    [](SceneManager& flow) { flow.showGateScene(); },
    [](SceneManager& flow) { flow.showSelectMilkshakeMaterialScene(); },
    [](SceneManager& flow) { flow.showStirMilkshakeScene(); },
    [](SceneManager& flow) { flow.showMakeMilkshakeScene(); },
    [](SceneManager& flow) { flow.showSelectGlassScene(); },
    [](SceneManager& flow) { flow.showPourMilkshakeScene(); },
    [](SceneManager& flow) { flow.showSelectJamFlavorScene(); },
    [](SceneManager& flow) { flow.showSelectJamMaterialScene(); },
    [](SceneManager& flow) { flow.showCutFruitScene(); },
    [](SceneManager& flow) { flow.showStirJamMaterialScene(); },
    [](SceneManager& flow) { flow.showDecorativeScene(); },
    [](SceneManager& flow) { flow.showSelectSuckerScene(); },
    [](SceneManager& flow) { flow.showPhototScene(); },
    [](SceneManager& flow) { flow.showEatScene(); },
};

WindowsManager* windows() {
    return WindowsManager::getInstance();
}

// The step's window is requested first and the menu second.
void showStepWithMenu(EWINDOW_TYPE step) {
    windows()->showWindow(step);
    windows()->showWindow(EWINDOW_TYPE_MENU);
}

} // namespace

SceneManager::SceneManager() {
    // The function is asked anew at each query, so it reports the sound setting of that moment and
    // not the one at construction.
    MiniGTools::getInstance()->SetSoundQuery([] { return SoundManage::getInstance()->isSoundOn(); });
}

void SceneManager::showScene(int n) {
    eng::log("SceneManager::showScene nType == %d", n);
    // One comparison covers both ends: as unsigned, -1 becomes a huge number and fails like 16
    // does.
    if (static_cast<unsigned int>(n) >= static_cast<unsigned int>(kSceneCount)) {
        return;
    }
    beforeChangeScene();
    windows()->clearAllWindow();
    // Set before the windows are shown, so code run by the show can already read the neighbours or
    // override them through the setters. Step 5 gives next 6 and previous 4; step 15 gives next
    // 16, which this method would reject.
    _nextScene = n + 1;
    _preScene = n - 1;
    if (n == 0) {
        _preScene = kNoScene;
    }
    StepPreloader::getInstance()->finishFor(n);
    kShows[n](*this);
    // Assigned last: while the show runs, getCurScene still returns the step being left.
    _curScene = n;
    StepPreloader::getInstance()->preloadAfter(n);
}

void SceneManager::showNextScene() {
    showScene(_nextScene);
    // Read after showScene, which has just rewritten it: going from 5 to 6 sets the previous step
    // to 5. While the new windows are being shown, the come-from step still has its older value.
    _comeFromScene = _preScene;
}

void SceneManager::showPreScene() {
    showScene(_preScene);
    // Going back from 5 to 4 makes the next step 5, which is the step just left.
    _comeFromScene = _nextScene;
}

void SceneManager::beforeChangeScene() {
    SkMaterialManager::getInstance()->clearAllMaterial();
}

void SceneManager::showMainScene() {
    // The title's images are requested before the scene that uses them is created.
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MAIN);
    eng::Director::getInstance()->replaceScene(MainScene::createScene());
}

void SceneManager::showSecondLoadingScene() {
    windows()->showWindow(EWINDOW_TYPE_SECOND_LOADING);
}

void SceneManager::showGateScene() {
    showStepWithMenu(EWINDOW_TYPE_GATE);
}

void SceneManager::showSelectMilkshakeMaterialScene() {
    showStepWithMenu(EWINDOW_TYPE_SELECT_MILKSHAKE_MATERIAL);
}

void SceneManager::showStirMilkshakeScene() {
    showStepWithMenu(EWINDOW_TYPE_STIR_MILKSHAKE_MATERIAL);
}

void SceneManager::showMakeMilkshakeScene() {
    windows()->showWindow(EWINDOW_TYPE_MAKE_MILKSHAKE);
}

void SceneManager::showSelectGlassScene() {
    windows()->showWindow(EWINDOW_TYPE_SELECT_GLASS);
}

void SceneManager::showPourMilkshakeScene() {
    windows()->showWindow(EWINDOW_TYPE_POUR_MILKSHAKE);
}

void SceneManager::showSelectJamFlavorScene() {
    windows()->showWindow(EWINDOW_TYPE_SELECT_JAM_FLAVOR);
}

void SceneManager::showSelectJamMaterialScene() {
    showStepWithMenu(EWINDOW_TYPE_SELECT_JAM_MATERIAL);
}

void SceneManager::showCutFruitScene() {
    showStepWithMenu(EWINDOW_TYPE_CUT_FRUIT);
}

void SceneManager::showStirJamMaterialScene() {
    showStepWithMenu(EWINDOW_TYPE_STIR_JAM_MATERIAL);
}

void SceneManager::showDecorativeScene() {
    windows()->showWindow(EWINDOW_TYPE_DECORATIVE);
}

void SceneManager::showSelectSuckerScene() {
    windows()->showWindow(EWINDOW_TYPE_SELECT_SUCKER);
}

void SceneManager::showPhototScene() {
    windows()->showWindow(EWINDOW_TYPE_PHOTO);
}

void SceneManager::showEatScene() {
    windows()->showWindow(EWINDOW_TYPE_EAT);
}
