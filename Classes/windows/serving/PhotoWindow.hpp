#pragma once

#include "windows/WindowBase.hpp"

namespace eng {
class LayerColor;
}

// The photo step (window type 15, scene 14): the finished drink with its decorations and straw,
// a wobbling camera that flashes and opens the share pop-up, Eat (on to eating), Return (back to
// the straw) and Next, which starts a new play at the title.
class PhotoWindow : public WindowBase {
public:
    static constexpr int kFlashZOrder = 100;
    static constexpr float kFlashFadeTime = 0.3f;
    static constexpr float kAfterFlash = 0.1f;
    static constexpr float kWobblePause = 2.0f;
    static constexpr float kWobbleStepTime = 0.1f;
    static constexpr const char* kShareCloseMessage = "WindowShareClose";

    PhotoWindow();
    ~PhotoWindow() override;

    bool init() override;
    // The layout without its four buttons, which show again right after. Autoreleased.
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Shows or hides Return, Next, Eat and the camera.
    void photoSetting(bool show);
    // Lets Return, Next, the camera and Eat take touches, or not.
    void setBtnEnable(bool enable);
    // Wobbles the camera button now and then, for ever.
    void startShakeCameraBtn();
    // Stops the wobble with the camera upright.
    void stopCameraAction();

    eng::LayerColor* getFlashLayer() const { return _flash; }
    eng::ui::Widget* getCameraButton() const { return _btnCamera; }

private:
    void initUI();
    void initDecorative();
    void refreshGlass();
    void cameraTouched();
    void startNewPlay();

    eng::ui::Widget* _btnEat = nullptr;
    eng::ui::Widget* _btnCamera = nullptr;
    eng::ui::Widget* _background = nullptr;
    eng::LayerColor* _flash = nullptr;
};
