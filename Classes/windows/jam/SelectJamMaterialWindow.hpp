#pragma once

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "windows/WindowBase.hpp"

#include <vector>

class BlendJamMaterial;
class SkHand;
class SkMaterialBase;

namespace eng {
class Touch;
}

// The jam ingredients step (window type 10, scene 9): spice, sugar, water and milk, in that
// order, are dragged from the table onto the bowl's rim and tapped to pour; the bowl shows the
// liquid going in. After the fourth pour the well-done sequence leads to fruit cutting.
class SelectJamMaterialWindow : public WindowBase {
public:
    static constexpr int kHandZOrder = 10;
    static constexpr float kExitDistance = 400.0f;
    static constexpr float kExitTime = 1.0f / 3.0f;
    static constexpr float kExitRightOf = 320.0f;

    SelectJamMaterialWindow();
    ~SelectJamMaterialWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void hideMenu() override;
    void showMenu() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void initSkMaterial();
    void initSkMaterialOrder();
    void remindMoveSkMaterial();
    void initSkHand();
    void playReminderMoveMaterial();
    void addTouchListenerWithSelf();
    void checkSkCollision();
    void fadeInMaterialByCurType(int type);
    void moveSkMaterialEnd();
    void photoSetting(bool show);

    // The ingredient type expected next; 0 once all have poured.
    int expectedType() const { return _materialOrder.empty() ? 0 : _materialOrder.back(); }
    bool isBusy() const { return _busy; }
    SkMaterialBase* getCurMaterial() const { return _curMaterial; }
    BlendJamMaterial* getBowlContents() const { return _bowlContents; }
    SkHand* getHand() const { return _hand; }

private:
    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);
    void onPutDownOnBowl();
    void onBackHome();

    bool _busy = false;
    eng::Vec2 _collisionPlace;
    eng::Size _collisionSize;
    std::vector<int> _materialOrder;
    SkMaterialBase* _curMaterial = nullptr;
    SkHand* _hand = nullptr;
    BlendJamMaterial* _bowlContents = nullptr;
};
