/*
 * Shows a message over the screen and takes itself away when answered. init builds the buttons and
 * the dim layer, showMsg then sets the text, picks the buttons and plays the pop-in, and hideMsg
 * plays the pop-out and removes the box from its parent. The buttons take touches only after the
 * pop-in, while _btnActive makes closing happen once.
 */
#include "windows/MessageBoxWindow.hpp"

#include "ScreenGlobals.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/scene/Director.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/Text.hpp"
#include "platform/SoundManage.hpp"

namespace {
constexpr float kShowScale = 0.2f;
constexpr float kPopUp = 0.2f;
constexpr float kPopBack = 0.1f;
constexpr float kDimFade = 0.2f;
constexpr float kCloseUp = 0.1f;
constexpr float kCloseDown = 0.2f;
} // namespace

bool MessageBoxWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    return true;
}

void MessageBoxWindow::initUI() {
    loadLayout(EWINDOW_INDEX_MESSAGE_BOX);
    _dimLayer = eng::ui::Layout::create();
    _dimLayer->setContentSize(eng::Director::getInstance()->getWinSize());
    _dimLayer->setBackGroundColorType(eng::ui::Layout::BackGroundColorType::SOLID);
    _dimLayer->setBackGroundColor(eng::Color3B::BLACK);
    _dimLayer->setBackGroundColorOpacity(kDimOpacity);
    _dimLayer->setTouchEnabled(true);
    // The negative z-order puts the dim layer under the layout, so the buttons stay in front of
    // it.
    addChild(_dimLayer, kDimZOrder);

    _labelText = findWidget("Label_Text");
    _imageBack = findWidget("Image_Back");
    if (_imageBack) {
        _imageBack->setPositionY(_imageBack->getPositionY() * screenScaleH);
    }
    _btnNo = findWidget("Button_No");
    _btnYes = findWidget("Button_Yes");
    _btnOk = findWidget("Button_Ok");
    bindButton(_btnNo, [this] { hideMsg(); });
    bindButton(_btnYes, [this] {
        // Once closing, the box no longer answers: a second tap on Yes must not run it again.
        if (_yesCallback && _btnActive) {
            // The copy keeps the callable alive while it runs, even if it sets another one through
            // setMsgBtnYesCallBack.
            auto callback = _yesCallback;
            callback();
        }
        hideMsg();
    });
    bindButton(_btnOk, [this] { hideMsg(); });
}

void MessageBoxWindow::showMsg(const std::string& text, int kind) {
    if (auto* label = dynamic_cast<eng::ui::Text*>(_labelText)) {
        label->setString(text);
    }
    if (_imageBack) {
        _imageBack->setScale(kShowScale);
    }
    const bool question = kind == EMSG_BOX_TYPE_QUESTION;
    setNodeVisible(_btnOk, !question);
    setNodeVisible(_btnYes, question);
    setNodeVisible(_btnNo, question);
    // Touches come back from the last step of the pop-in, after 0.2 + 0.1 = 0.3 s.
    setBtnTouchEnable(false);
    scaleInToNodeAction(0.0f, nullptr, kPopUp, kPopBack, 0.0f,
                        eng::CallFunc::create([this] { setBtnTouchEnable(true); }), _imageBack);
    // Without the image no action runs, so its callback cannot enable the buttons and it is done
    // here.
    if (!_imageBack) {
        setBtnTouchEnable(true);
    }
    _dimLayer->setVisible(true);
    _dimLayer->setOpacity(0);
    _dimLayer->runAction(eng::FadeTo::create(kDimFade, kDimOpacity));
}

void MessageBoxWindow::setBtnTouchEnable(bool enabled) {
    for (eng::ui::Widget* button : {_btnNo, _btnOk, _btnYes}) {
        if (button) {
            button->setTouchEnabled(enabled);
        }
    }
}

void MessageBoxWindow::hideMsg() {
    if (!_btnActive) {
        return;
    }
    _btnActive = false;
    _dimLayer->setVisible(false);
    auto* removeWindow = eng::CallFunc::create([this] { removeFromParentAndCleanup(true); });
    if (_imageBack) {
        // Stopping the pop-in also drops its callback, so closing early with the back key does not
        // enable the buttons again. The box then swells for 0.1 s, shrinks for 0.2 s and is
        // removed.
        _imageBack->stopAllActions();
        _imageBack->runAction(eng::Sequence::create(eng::ScaleTo::create(kCloseUp, 1.2f),
                                                    eng::ScaleTo::create(kCloseDown, 0.0f), removeWindow));
    } else {
        // Removal is handed to an action because hideMsg may be running inside a handler of one of
        // this box's own buttons.
        runAction(removeWindow);
    }
}

void MessageBoxWindow::onKeyReleased(eng::KeyCode key, eng::Event* event) {
    if (key != eng::KeyCode::Back) {
        return;
    }
    // The event ends here so that a window beneath does not answer the same key. Back closes the
    // box as No does, without the Yes callback.
    event->stopPropagation();
    hideMsg();
}
