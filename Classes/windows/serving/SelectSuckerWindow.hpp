#pragma once

#include "engine/base/Rect.hpp"
#include "engine/base/Vec2.hpp"
#include "windows/WindowBase.hpp"

#include <string>
#include <vector>

class SkHand;
namespace eng::ui {
class ImageView;
class PageView;
} // namespace eng::ui

// The straw step (window type 14, scene 13): the decorated drink in its cup and a shelf of
// straws in three pages that slides in from the left. A straw dragged onto the cup stands in
// it, is stored in the play state for the eating step, and brings up Next; the last one dropped
// counts. Straws dropped elsewhere glide back to the shelf.
class SelectSuckerWindow : public WindowBase {
public:
    static constexpr int kPageCount = 3;
    static constexpr float kShelfStartX = -1920.0f;
    static constexpr float kGlideSpeed = 1200.0f; // points per second
    static constexpr float kSettleTime = 1.0f;
    static constexpr float kFadeTime = 0.5f;
    // Only this share of a straw's size, round its anchor, has to meet the cup.
    static constexpr float kHitShare = 0.28f;
    static constexpr int kDraggedZOrder = 11;
    static constexpr int kHandZOrder = 5;
    static constexpr const char* kStrawPicturePrefix = "UI/Sucker/ui_item_xiguan_";

    SelectSuckerWindow();
    ~SelectSuckerWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // The picture of a straw of that tag (tag mod 100).
    static std::string strawPicture(int tag);
    // A straw's touch: drags it, drops it on the cup or glides it home.
    void suckerTouched(eng::Ref* sender, TouchEventType event);

    int getCurPage() const { return _curPage; }
    bool isPlaced() const { return _placed; }
    const eng::Rect& getDropRect() const { return _dropRect; }
    const std::vector<eng::ui::Widget*>& getSuckers() const { return _suckers; }
    SkHand* getHand() const { return _hand; }
    eng::Vec2 getHintBegin() const { return _hintBegin; }
    eng::Vec2 getHintEnd() const { return _hintEnd; }

private:
    void initUI();
    void initSucker();
    void initSkHand();
    void initDecorative();
    void refreshGlass();
    void palyStartAction();
    void playReminderMoveSucker();
    void stopReminderMoveSucker();
    void leftTouched(TouchEventType event);
    void rightTouched(TouchEventType event);
    void onPageTurned();
    void showArrows();
    void dragBegan(eng::ui::Widget* straw);
    void dragMoved(eng::ui::Widget* straw);
    void glideHome(eng::ui::Widget* straw);
    // Drops the dragged straw on the cup when its small hit box meets the cup.
    void checkCollisionSaucer();
    void setSuckersTouchEnabled(bool enabled);

    int _curPage = 0;
    bool _placed = false;
    eng::ui::Widget* _dragged = nullptr;
    eng::Vec2 _shelfPos;
    eng::Vec2 _lastTouch;
    eng::Rect _dropRect;
    eng::Vec2 _hintBegin;
    eng::Vec2 _hintEnd;
    SkHand* _hand = nullptr;
    eng::ui::Widget* _btnLeft = nullptr;
    eng::ui::Widget* _btnRight = nullptr;
    eng::ui::PageView* _pageView = nullptr;
    eng::ui::ImageView* _sucker = nullptr;
    std::vector<eng::ui::Widget*> _suckers;
    std::vector<eng::Node*> _dots;
};
