#pragma once

#include "engine/base/Size.hpp"
#include "engine/base/Vec2.hpp"
#include "windows/WindowBase.hpp"

#include <vector>

namespace eng {
class Touch;
}
class BlendMilkshakeMaterial;
class SkHand;
class SkMaterialBase;

// The milkshake ingredients step (window type 4, scene 3): five ingredients go into the bowl in
// a fixed order. The one whose turn it is asks to be picked up; dragged over the bowl it waits
// for a tap, pours while the bowl fills, and slides off screen. The fifth pour ends the step.
class SelectMilkshakeMaterialWindow : public WindowBase {
public:
    static constexpr float kSlideDistance = 400.0f;
    static constexpr float kSlideTime = 1.0f / 3.0f;
    // Homes up to this x slide out to the left, the others to the right.
    static constexpr float kSlideLeftUpToX = 320.0f;
    static constexpr int kHeldZOrder = 5;
    static constexpr int kOverBowlZOrder = 3;

    SelectMilkshakeMaterialWindow();
    ~SelectMilkshakeMaterialWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void hideMenu() override;
    void showMenu() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void initSkMaterial();
    void remindMoveSkMaterial();
    void initSkHand();
    void initTouchListener();
    void playReminderMoveMaterial();

    bool onTouchBegan(eng::Touch* touch);
    void onTouchMoved(eng::Touch* touch);
    void onTouchEnded(eng::Touch* touch);

    // The ingredient types still to pour; the last is the one whose turn it is.
    const std::vector<int>& getMaterialOrder() const { return _materialOrder; }
    bool isInputLocked() const { return _inputLock; }
    SkMaterialBase* getHeldMaterial() const { return _heldMaterial; }
    BlendMilkshakeMaterial* getBowlContent() const { return _bowlContent; }
    // The bowl's touch area: its lower-left corner on the screen, and its size.
    const eng::Vec2& getBowlOrigin() const { return _bowlOrigin; }
    const eng::Size& getBowlSize() const { return _bowlSize; }
    SkHand* getHand() const { return _hand; }

private:
    void takeUp(SkMaterialBase* material);
    void pour(SkMaterialBase* material);
    void checkSkCollision();
    void onOverBowl();
    void onBackHome();
    void moveSkMaterialEnd(SkMaterialBase* material);
    void onSlidOut(int materialType);

    bool _inputLock = false;
    eng::Vec2 _bowlOrigin;
    eng::Size _bowlSize;
    std::vector<int> _materialOrder;
    SkMaterialBase* _heldMaterial = nullptr;
    SkHand* _hand = nullptr;
    BlendMilkshakeMaterial* _bowlContent = nullptr;
    eng::ui::Widget* _materialPanel = nullptr;
    eng::ui::Widget* _handBegin = nullptr;
    eng::ui::Widget* _handEnd = nullptr;
};
