#pragma once

#include "engine/base/Rect.hpp"
#include "windows/WindowBase.hpp"
#include "windows/decoration/DecorativeInfo.hpp"

#include <vector>

class Decorative;
namespace eng::ui {
class ImageView;
class ListView;
} // namespace eng::ui

// The decoration categories, in the order of their buttons and lists.
enum EICECREAM_DECORATION_TYPE {
    EICECREAM_DECORATION_TYPE_ICECREAM = 0,
    EICECREAM_DECORATION_TYPE_CREAM = 1,
    EICECREAM_DECORATION_TYPE_FRUIT = 2,
    EICECREAM_DECORATION_TYPE_CHOCOLATE = 3,
    EICECREAM_DECORATION_TYPE_CANDY = 4,
};

// The decorating step (window type 13, scene 12): the chosen cup with the milkshake under its
// jam, five categories of entries that put pieces on the milkshake, arrows that scroll the shown
// list while held, and a hint that walks over the category buttons after 3 s without input.
// Next records the pieces in the play state and goes to the straw step.
class DecorativeWindow : public WindowBase {
public:
    static constexpr int kCategoryCount = 5;
    static constexpr float kIdleTime = 3.0f;
    static constexpr float kScrollSpeed = 400.0f;
    static constexpr int kPieceZOrder = 101;
    static constexpr int kBackPieceZOrder = 98;

    DecorativeWindow();
    ~DecorativeWindow() override;

    bool init() override;
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    // Shows or hides Return, Next and Refresh.
    void photoSetting(bool show);

    void btnIcereamShellCallBack(eng::Ref* sender, TouchEventType event);
    void btnCreamCallBack(eng::Ref* sender, TouchEventType event);
    void btnFruitCallBack(eng::Ref* sender, TouchEventType event);
    void btnChocolateCallBack(eng::Ref* sender, TouchEventType event);
    void btnCandyCallBack(eng::Ref* sender, TouchEventType event);
    // A list entry: makes a piece, or takes a back piece away, when a touch on it begins.
    void imgDecorativeCallBack(eng::Ref* sender, TouchEventType event);
    void whenDecCardFallDown();

    eng::ui::ImageView* getMilkshake() const { return _milkshake; }
    eng::ui::ListView* getCurListView() const { return _curListView; }
    EICECREAM_DECORATION_TYPE getCurType() const { return _curType; }
    float getIdleCountdown() const { return _idleCountdown; }
    Decorative* getFirstBackPiece() const { return _firstBackPiece; }
    Decorative* getSecondBackPiece() const { return _secondBackPiece; }
    const std::vector<eng::Rect>& getZones() const { return _zones; }
    // The scroll place of the shown list: 0 at its left end, 100 at its right end or when it fits.
    float getCurListViewPercent(float shift = 0.0f) const;

private:
    void initUI();
    void initBtn();
    void initCategoryButtons();
    void initGlass();
    void initListView();
    void initAllDecorativeCallBack();
    void refreshGlass();
    void switchListViewVisible(EICECREAM_DECORATION_TYPE type);
    void categoryButtonTouched(eng::Ref* sender, TouchEventType event, EICECREAM_DECORATION_TYPE type);
    void arrowTouched(TouchEventType event, const char* scrollKey, void (DecorativeWindow::*scroll)(float));
    void scrollListViewLeft(float dt);
    void scrollListViewRight(float dt);
    void reachListEnd(eng::ui::Widget* endArrow, eng::ui::Widget* otherArrow, const char* scrollKey);
    void brightenArrows();
    void makeDecorative(int tag, EDECORATIVE_TYPE kind);
    // Takes the back piece away, if it is still on the milkshake, and forgets it.
    void removeBackPiece(Decorative*& piece);
    void refreshTouched(TouchEventType event);
    void nextTouched(TouchEventType event);
    void returnTouched(TouchEventType event);

    void startCutDownIdleTime();
    void stopCutDownIdleTime();
    void cutdownIdleTime(float dt);
    void playReminderBtnAction();
    void stopReminderBtnAction();
    void refreshNextListType();
    eng::ui::Widget* getReminderBtnByType(EICECREAM_DECORATION_TYPE type) const;

    bool _listDrag = false;
    eng::ui::ImageView* _milkshake = nullptr;
    eng::ui::Widget* _btnLeft = nullptr;
    eng::ui::Widget* _btnRight = nullptr;
    eng::ui::Widget* _btnIcecream = nullptr;
    eng::ui::Widget* _btnCream = nullptr;
    eng::ui::Widget* _btnFruit = nullptr;
    eng::ui::Widget* _btnChocolate = nullptr;
    eng::ui::Widget* _btnCandy = nullptr;
    eng::ui::ListView* _curListView = nullptr;
    eng::ui::ListView* _listIcecream = nullptr;
    eng::ui::ListView* _listCream = nullptr;
    eng::ui::ListView* _listFruit = nullptr;
    eng::ui::ListView* _listChocolate = nullptr;
    eng::ui::ListView* _listCandy = nullptr;
    EICECREAM_DECORATION_TYPE _curType = EICECREAM_DECORATION_TYPE_ICECREAM;
    float _idleCountdown = kIdleTime;
    Decorative* _firstBackPiece = nullptr;
    Decorative* _secondBackPiece = nullptr;
    std::vector<eng::ui::ListView*> _listViews;
    std::vector<eng::Rect> _zones;
    std::vector<eng::ui::Widget*> _categoryButtons;
};
