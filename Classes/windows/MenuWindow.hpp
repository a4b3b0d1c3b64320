#pragma once

#include "engine/base/Vec2.hpp"
#include "windows/WindowBase.hpp"

#include <vector>

namespace eng {
class LayerColor;
}

// The overlay of the cooking steps (window type 17): a fold-out list (sound on/off, camera,
// home), the button that opens the mini-games, and a white layer for the camera flash.
class MenuWindow : public WindowBase {
public:
    static constexpr float kFoldTime = 0.3f;
    static constexpr float kFoldLock = 0.31f;
    static constexpr int kFlashZOrder = 100;

    bool init() override;
    eng::RenderTexture* getPictureRender() override { return nullptr; }

    void hideMenuList();
    void showMenuList();
    // Whether every list button takes touches; the delayed form switches after `delay` seconds.
    void setBtnEnable(bool enabled);
    void setBtnEnable(float delay, bool enabled);
    void expandMenuList();
    void shrinkMenuList();

    bool isExpanded() const { return _expanded; }
    eng::LayerColor* getFlashLayer() const { return _flashLayer; }

private:
    void findButtons();
    void bindButtons();
    void foldListAtStart();
    void showMiniButton();
    void switchSound(bool on);
    void flashCamera();
    void askGoHome();

    eng::ui::Widget* _btnMusicOn = nullptr;
    eng::ui::Widget* _btnMusicOff = nullptr;
    eng::ui::Widget* _btnCamera = nullptr;
    eng::ui::Widget* _btnHome = nullptr;
    eng::ui::Widget* _btnMenuList = nullptr;
    eng::ui::Widget* _btnClose = nullptr;
    eng::ui::Widget* _btnMini = nullptr;
    std::vector<eng::ui::Widget*> _menuList;
    std::vector<eng::Vec2> _expandedPositions;
    eng::Vec2 _cameraPosition;
    eng::Vec2 _homePosition;
    bool _expanded = false;
    eng::LayerColor* _flashLayer = nullptr;
};
