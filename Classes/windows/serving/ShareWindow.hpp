#pragma once

#include "engine/base/RefPtr.hpp"
#include "windows/WindowBase.hpp"

#include <string>
#include <vector>

namespace eng {
class Sprite;
}

// The share pop-up (window type 18) the camera buttons open: one picture composed from the
// windows on screen with the game's logo, shown in a frame, which its buttons keep in the
// pictures folder or hand to an e-mail. Each opening is a new window and composes anew.
class ShareWindow : public WindowBase {
public:
    static constexpr int kCompositionZOrder = -1;
    static constexpr int kShownPictureTag = 2;
    static constexpr float kLogoX = 150.0f;
    static constexpr float kLogoY = 400.0f;
    static constexpr float kCloseScale = 0.2f;
    static constexpr float kCloseTime = 0.5f;
    static constexpr int kSavedMessage = 2;
    static constexpr int kNotSavedMessage = 3;
    static constexpr const char* kCloseMessage = "WindowShareClose";

    ShareWindow();

    bool init() override;
    // The layout as the window shows it. Autoreleased.
    eng::RenderTexture* getPictureRender() override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    // Nothing to hide: the pop-up has no picture of its own in the share picture.
    void photoSetting(bool) {}

    void initUI();
    // Composes the picture from the registered windows' pictures and the logo into the share
    // texture, and shows it in the photo panel.
    void addPictureImg();
    // What a tap asks for once the picture is saved: the saved message, or handing it to e-mail.
    enum class AfterSave { Message, Email };
    // Saves the picture once per opening, upright and the window's size, under the name the host
    // gives, and tells the gallery; then does `after`, or shows the not-saved message. The picture
    // is drawn in this frame and read back in the next; the file is encoded and written away from
    // the frame, so this comes two frames or more later, unless the picture was saved earlier in
    // this pop-up. Nothing is shown once the pop-up is closing.
    void saveCapturePicture(AfterSave after);

    void btnShareCloseCallBack();
    void btnPhotoCallBack();
    void btnEmailCallBack();

    const std::string& getCapturePath() const { return _capturePath; }
    bool isSaved() const { return _saved; }
    bool isSaving() const { return _saving; }
    bool isClosing() const { return _closing; }
    eng::RenderTexture* getShareTexture() const { return _shareTexture.get(); }
    eng::ui::Widget* getPhotoPanel() const { return _panelPhoto; }

private:
    // The composition drawn once more, in the 16-bit format the file keeps.
    eng::RenderTexture* savedPicture();
    void onSaved(const std::string& path);
    void finishWaiting(const std::vector<AfterSave>& waiting);
    void popupSavePictureFailureMsgBox();
    // Closing has begun: no more taps and no back key.
    void startClosing();

    eng::Size _windowSize;
    eng::ui::Widget* _btnClose = nullptr;
    eng::ui::Widget* _btnPhotos = nullptr;
    eng::ui::Widget* _btnEmail = nullptr;
    eng::ui::Widget* _panelPhoto = nullptr;
    eng::Sprite* _composition = nullptr;
    eng::RefPtr<eng::RenderTexture> _shareTexture;
    std::string _capturePath;
    bool _saved = false;
    bool _saving = false;
    std::vector<AfterSave> _waiting;
    bool _closing = false;
};
