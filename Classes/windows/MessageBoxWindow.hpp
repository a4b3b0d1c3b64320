#pragma once

#include "windows/WindowBase.hpp"

#include <functional>

// Message-box kinds: 0 information (one OK button), 1 question (Yes and No).
enum EMSG_BOX_TYPE {
    EMSG_BOX_TYPE_INFO = 0,
    EMSG_BOX_TYPE_QUESTION = 1,
};

// The modal message box (window type 21): a text, one of two button sets, a dimmed background
// that takes every touch, and a pop-in and pop-out. A new box is made for every message; it
// removes itself when it closes, and a box is never reused.
class MessageBoxWindow : public WindowBase {
public:
    static constexpr std::uint8_t kDimOpacity = 150;
    static constexpr int kDimZOrder = -1;

    bool init() override;
    eng::RenderTexture* getPictureRender() override { return nullptr; }
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    void initUI();
    void showMsg(const std::string& text, int kind);
    // Replaces the callable run by Yes (before the box closes).
    void setMsgBtnYesCallBack(std::function<void()> callback) { _yesCallback = std::move(callback); }
    // Closes the box once; later calls do nothing.
    void hideMsg();
    void setBtnTouchEnable(bool enabled);
    void photoSetting() {}

private:
    eng::ui::Widget* _labelText = nullptr;
    eng::ui::Widget* _imageBack = nullptr;
    eng::ui::Widget* _btnNo = nullptr;
    eng::ui::Widget* _btnYes = nullptr;
    eng::ui::Widget* _btnOk = nullptr;
    eng::ui::Layout* _dimLayer = nullptr;
    std::function<void()> _yesCallback;
};
