#include "windows/serving/ShareWindow.hpp"

#include "ScreenGlobals.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/MessageTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Ease.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/events/NotificationCenter.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/PictureSaver.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/ImageView.hpp"
#include "platform/VexJni.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr RES_SOUND_ID kSoundCamera = 39;
constexpr int kInformationBox = 0;

eng::Vec2 centreOf(const eng::Size& size) {
    return {size.width / 2.0f, size.height / 2.0f};
}

eng::RenderTexture* windowSizedTexture(const eng::Size& size, eng::Texture2D::PixelFormat format) {
    eng::RenderTexture* texture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height), format);
    if (texture) {
        texture->setPosition(centreOf(size));
    }
    return texture;
}

} // namespace

ShareWindow::ShareWindow() {
    // The first scene preloads the atlas; loading it again is a no-op that keeps the pop-up
    // whole should the cache have lost it.
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SHARE);
}

bool ShareWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    if (!_layout || !_shareTexture) {
        return false;
    }
    addPictureImg();
    SoundManage::getInstance()->playSound(kSoundCamera);
    return true;
}

void ShareWindow::initUI() {
    // Whole points, so that every picture drawn at the centre lands on whole texels and stays sharp.
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    _windowSize = eng::Size(std::floor(visible.width), std::floor(visible.height));
    if (!loadLayout(EWINDOW_INDEX_SHARE)) {
        return;
    }
    // The root swallows every touch, so nothing under the pop-up reacts while it is open.
    _layout->setContentSize(_windowSize);
    if (eng::ui::Widget* card = findWidget("Image_Card")) {
        card->setPosition(card->getPositionX() * screenScaleW, card->getPositionY() * screenScaleH);
    }
    _btnClose = findWidget("Button_close");
    _btnPhotos = findWidget("Button_photos");
    _btnEmail = findWidget("Button_email");
    bindButton(_btnClose, [this] { btnShareCloseCallBack(); });
    bindButton(_btnPhotos, [this] { btnPhotoCallBack(); });
    bindButton(_btnEmail, [this] { btnEmailCallBack(); });
    _panelPhoto = findWidget("Panel_photo");

    _composition = eng::Sprite::create();
    _composition->setPosition(centreOf(_windowSize));
    addChild(_composition, kCompositionZOrder);
    _shareTexture = windowSizedTexture(_windowSize, eng::Texture2D::PixelFormat::RGBA8888);
}

void ShareWindow::addPictureImg() {
    // The pop-up is not registered yet while it is made, so its own picture is never part of it.
    for (eng::RenderTexture* picture : WindowsManager::getInstance()->getRenderTextures()) {
        _composition->addChild(eng::Sprite::createWithTexture(picture->getTexture()));
    }
    auto* logo = eng::ui::ImageView::create("logo.png", eng::ui::Widget::TextureResType::PLIST);
    logo->setPosition(kLogoX * screenScaleW, kLogoY * screenScaleH);
    logo->setFlippedY(true);
    _composition->addChild(logo);
    _shareTexture->drawNode(_composition);

    if (_panelPhoto) {
        _panelPhoto->removeChildByTag(kShownPictureTag);
        eng::Sprite* shown = eng::Sprite::createWithTexture(_shareTexture->getTexture());
        const eng::Size& panel = _panelPhoto->getContentSize();
        const eng::Size& picture = shown->getContentSize();
        _panelPhoto->addChild(shown, 0, kShownPictureTag);
        shown->setPosition(centreOf(panel));
        shown->setScale(panel.width / picture.width, panel.height / picture.height);
    }
    _composition->setVisible(false);
}

void ShareWindow::saveCapturePicture(AfterSave after) {
    if (_saved) {
        finishWaiting({after});
        return;
    }
    _waiting.push_back(after);
    if (_saving) {
        return;
    }
    eng::RenderTexture* picture = savedPicture();
    const std::string path = picture ? VexJni::getInstance()->getCaptureImgPath() : std::string();
    if (picture && path.empty()) {
        eng::log("ShareWindow: the host gives no name for the picture; nothing is saved");
    }
    if (path.empty()) {
        onSaved("");
        return;
    }
    _saving = true;
    // The pop-up may close before the file is written: the outcome still comes to it.
    eng::RefPtr<ShareWindow> self(this);
    // The composition holds the picture upside down, so its rows as GL keeps them, bottom row
    // first, are the file's from the top.
    eng::PictureSaver::getInstance()->saveRendered(
        picture, /* topRowFirst = */ false, path, true, eng::Image::PngCompression::Small,
        [self, path](bool saved) { self->onSaved(saved ? path : ""); });
}

void ShareWindow::onSaved(const std::string& path) {
    _saving = false;
    if (!path.empty()) {
        // Told at once: a call made later would be lost if the pop-up closed first.
        _capturePath = path;
        VexJni::getInstance()->FlushCapturePicture(_capturePath.c_str());
        _saved = true;
    }
    finishWaiting(std::exchange(_waiting, {}));
}

void ShareWindow::finishWaiting(const std::vector<AfterSave>& waiting) {
    if (_closing || waiting.empty()) {
        return;
    }
    if (!_saved) {
        popupSavePictureFailureMsgBox();
        return;
    }
    if (std::find(waiting.begin(), waiting.end(), AfterSave::Message) != waiting.end()) {
        popupSavePictureSuccessMsgBox();
    }
    if (std::find(waiting.begin(), waiting.end(), AfterSave::Email) != waiting.end()) {
        VexJni::getInstance()->shareToEmail(_capturePath.c_str());
    }
}

eng::RenderTexture* ShareWindow::savedPicture() {
    eng::RenderTexture* picture = windowSizedTexture(_windowSize, eng::Texture2D::PixelFormat::RGB565);
    if (!picture) {
        return nullptr;
    }
    _composition->setVisible(true);
    picture->drawNode(_composition);
    _composition->setVisible(false);
    return picture;
}

void ShareWindow::btnShareCloseCallBack() {
    if (_closing) {
        return;
    }
    startClosing();
    eng::NotificationCenter::getInstance()->postNotification(kCloseMessage);
    runAction(eng::Sequence::create(
        eng::EaseBackIn::create(eng::ScaleTo::create(kCloseTime, kCloseScale)),
        eng::CallFunc::create([] { WindowsManager::getInstance()->clearWindow(EWINDOW_TYPE_SHARE); })));
}

void ShareWindow::btnPhotoCallBack() {
    if (_closing) {
        return;
    }
    saveCapturePicture(AfterSave::Message);
}

void ShareWindow::btnEmailCallBack() {
    if (_closing) {
        return;
    }
    saveCapturePicture(AfterSave::Email);
}

void ShareWindow::onKeyReleased(eng::KeyCode key, eng::Event* event) {
    if (key != eng::KeyCode::Back) {
        return;
    }
    // The pop-up is on top: the step under it never sees the key, also while the pop-up shrinks.
    if (event) {
        event->stopPropagation();
    }
    if (!_btnActive) {
        return;
    }
    startClosing();
    WindowsManager::getInstance()->clearWindow(EWINDOW_TYPE_SHARE);
}

eng::RenderTexture* ShareWindow::getPictureRender() {
    return pictureOfLayout();
}

void ShareWindow::popupSavePictureFailureMsgBox() {
    WindowsManager::getInstance()->showMsgBox(MessageTbl::getInstance()->getStringByID(kNotSavedMessage),
                                              kInformationBox);
}

void ShareWindow::startClosing() {
    _closing = true;
    _btnActive = false;
    for (eng::ui::Widget* button : {_btnClose, _btnPhotos, _btnEmail}) {
        if (button) {
            button->setTouchEnabled(false);
        }
    }
}
