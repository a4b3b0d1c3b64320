#pragma once

#include "vex/Singleton.hpp"

// A step of the play (0 title .. 15 eating); -1 = none.
typedef int SCENE_MANAGER_SHOW_TYPE;

// Moves the player through the sixteen steps: a step change clears every window and shows the
// windows of the new step. "Next" is the current step + 1 and "previous" the current - 1; a few
// windows jump to fixed steps instead.
class SceneManager : public vex::Singleton<SceneManager> {
public:
    static constexpr int kSceneCount = 16;
    static constexpr SCENE_MANAGER_SHOW_TYPE kNoScene = -1;

    // Also installs the mini-games' sound query.
    SceneManager();

    virtual SCENE_MANAGER_SHOW_TYPE getComeFormScene() const { return _comeFromScene; }
    virtual void setComeFormScene(SCENE_MANAGER_SHOW_TYPE scene) { _comeFromScene = scene; }
    virtual int getNextScene() const { return _nextScene; }
    virtual void setNextScene(int scene) { _nextScene = scene; }
    virtual int getPreScene() const { return _preScene; }
    virtual void setPreScene(int scene) { _preScene = scene; }
    virtual int getCurScene() const { return _curScene; }
    virtual void setCurScene(int scene) { _curScene = scene; }

    // Logs the request; an index outside 0..15 changes nothing.
    void showScene(int n);
    // Afterwards the come-from step is the one that was left.
    void showNextScene();
    void showPreScene();
    void beforeChangeScene();

    void showMainScene();
    void showSecondLoadingScene();
    void showGateScene();
    void showSelectMilkshakeMaterialScene();
    void showStirMilkshakeScene();
    void showMakeMilkshakeScene();
    void showSelectGlassScene();
    void showPourMilkshakeScene();
    void showSelectJamFlavorScene();
    void showSelectJamMaterialScene();
    void showCutFruitScene();
    void showStirJamMaterialScene();
    void showDecorativeScene();
    void showSelectSuckerScene();
    void showPhototScene();
    void showEatScene();

private:
    SCENE_MANAGER_SHOW_TYPE _comeFromScene = kNoScene;
    int _nextScene = kNoScene;
    int _preScene = kNoScene;
    int _curScene = kNoScene;
};
