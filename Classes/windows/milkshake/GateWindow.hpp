#pragma once

#include "windows/WindowBase.hpp"

#include <vector>

namespace eng {
class Touch;
}
class CoolAir;
class MoveLoadingBar;
class SkHand;
class SkMaterialBase;

// The fridge step (window type 3, scene 2): the player opens the fridge door and drags each
// ingredient inside onto the shadow slot of its type on the counter; the bar fills a fifth per
// placement and the well-done sequence follows the fifth.
class GateWindow : public WindowBase {
public:
    static constexpr int kSnowTag = 100007;
    static constexpr int kPlacementsToFinish = 5;
    static constexpr float kPercentPerPlacement = 20.0f;

    GateWindow();
    ~GateWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void hideMenu() override;
    void showMenu() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void initSkMaterial();
    void initLengqiAni();
    void initSkHand();
    void initTouchListener();
    void initLoadingBar();
    void imgGateRightCallBack(eng::Ref* sender, TouchEventType event);
    void playReminderMoveMaterial();

    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);

    bool isInputLocked() const { return _inputLock; }
    int getPlacedCount() const { return _placedCount; }
    SkMaterialBase* getHeldMaterial() const { return _heldMaterial; }
    const std::vector<eng::ui::Widget*>& getShadowSlots() const { return _shadowSlots; }
    CoolAir* getCoolAir() const { return _coolAir; }
    SkHand* getHand() const { return _hand; }
    MoveLoadingBar* getLoadingBar() const { return _loadingBar; }

private:
    void openDoor();
    void swingDoorOpen();
    // Places the held ingredient on the first free slot of its type that it touches.
    void checkSkCollision();
    void onPlaced();
    void onBackHome();
    void onBarArrived();

    bool _inputLock = false;
    int _placedCount = 0;
    eng::ui::Widget* _imgGateOpen = nullptr;
    eng::ui::Widget* _imgGateClose = nullptr;
    eng::ui::Widget* _handMaterial = nullptr;
    eng::ui::Widget* _handShadow = nullptr;
    eng::ui::Widget* _progressBarBack = nullptr;
    std::vector<eng::ui::Widget*> _shadowSlots;
    eng::ui::Widget* _materialPanel = nullptr;
    SkMaterialBase* _heldMaterial = nullptr;
    CoolAir* _coolAir = nullptr;
    SkHand* _hand = nullptr;
    MoveLoadingBar* _loadingBar = nullptr;
};
