#pragma once

#include "engine/base/Rect.hpp"
#include "windows/WindowBase.hpp"

#include <vector>

class Glass;
class SkHand;

// The cup step (window type 7, scene 6): the player drags a copy of one of the nine cups from
// the shelves to the stage; the stage then shows that cup, the play state keeps it and Next
// appears with its twinkle. A cup let go elsewhere glides back to the shelf.
class SelectGlassWindow : public WindowBase {
public:
    static constexpr int kGlassZOrder = 5;
    static constexpr int kHandZOrder = 10;
    static constexpr float kGlideSpeed = 1200.0f; // points per second
    // From the touched cup's anchor point to where its copy appears.
    static constexpr float kCopyOffsetX = 54.0f;
    static constexpr float kCopyOffsetY = 87.0f;
    // The copy's box, around its position, that must meet the stage.
    static constexpr float kCopyBoxWidth = 108.0f;
    static constexpr float kCopyBoxHeight = 175.0f;

    SelectGlassWindow();
    ~SelectGlassWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void hideMenu() override;
    void showMenu() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void photoSetting() {}

    void initUI();
    void initGlass();
    void initSkHand();
    // Glides the dragged cup to the point, then lands it on the stage or puts it back.
    void moveImgGlassToPos(const eng::Vec2& target);

    // Borrowed; null until the first cup is touched.
    Glass* getDraggedGlass() const { return _glass; }
    SkHand* getSkHand() const { return _skHand; }
    const std::vector<eng::ui::Widget*>& getCups() const { return _cups; }
    bool isMoving() const { return _moving; }
    // The stage a dragged cup must meet, in the layout's points.
    const eng::Rect& getStageRect() const { return _stageRect; }

private:
    // The place of a marker widget, which is hidden; the origin without one.
    eng::Vec2 hiddenMarker(const char* name) const;
    void onCupTouch(eng::ui::Widget* cup, TouchEventType event);
    void takeCup(eng::ui::Widget* cup);
    void dragCup(const eng::Vec2& touch);
    void onGlideArrived();
    void showChosenCup(int tag);
    void setCupsTouchEnabled(bool enabled);
    void playDragHint();

    bool _moving = false;
    bool _onStage = false;
    eng::Vec2 _startPos;
    eng::Vec2 _lastTouchPos;
    eng::Rect _stageRect;
    Glass* _glass = nullptr;
    eng::ui::Widget* _stageGlass = nullptr;
    eng::ui::Widget* _stageTop = nullptr;
    eng::ui::Widget* _stageMid = nullptr;
    std::vector<eng::ui::Widget*> _cups;
    eng::Vec2 _hintBegin;
    eng::Vec2 _hintEnd;
    SkHand* _skHand = nullptr;
};
