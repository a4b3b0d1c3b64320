/*
 * Runs the overlay of buttons that lies over the cooking steps. init reads the layout, gathers the
 * buttons into _menuList and folds the list, after which expandMenuList and shrinkMenuList move
 * the buttons and swap the open and close buttons. _menuList and _expandedPositions are parallel,
 * so the order set in findButtons counts for both. While the list moves or the flash plays,
 * setBtnEnable keeps the buttons from taking touches, and a timer or callback turns them on again.
 * showMenuList reads _expanded to bring back the right button after hideMenuList.
 */
#include "windows/MenuWindow.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/MessageTbl.hpp"
#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/LayerColor.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkGlassJamManager.hpp"
#include "windows/MessageBoxWindow.hpp"
#include "windows/WindowRecipes.hpp"
#include "windows/decoration/DecorativeManager.hpp"

namespace {
constexpr int kGoHomeMessage = 1;
constexpr int kQuestionBox = 1;
constexpr int kCameraButtonTag = 6;
constexpr int kHomeButtonTag = 9;
constexpr float kFlashFade = 0.3f;
constexpr float kAfterFlash = 0.1f;
constexpr const char* kEnableTimerKey = "MenuWindow::setBtnEnable";

SoundManage* sound() {
    return SoundManage::getInstance();
}
} // namespace

bool MenuWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    loadLayout(EWINDOW_INDEX_MENU);
    if (eng::ui::Widget* panel = findWidget("Panel_Button")) {
        panel->setPositionY(panel->getPositionY() * screenScaleH);
    }
    // The buttons must be found before they are bound, and folding needs the list that findButtons
    // fills. A widget the layout lacks stays null, and the helpers used here skip it.
    findButtons();
    bindButtons();
    const bool soundOn = sound()->isSoundOn();
    setNodeVisible(_btnMusicOn, soundOn);
    setNodeVisible(_btnMusicOff, !soundOn);
    setNodeVisible(_btnClose, false);
    foldListAtStart();
    setNodeVisible(_btnNext, false);
    setNodeVisible(_btnReturn, false);

    _flashLayer = eng::LayerColor::create(eng::Color4B::WHITE);
    _flashLayer->setPosition(eng::Vec2::ZERO);
    _flashLayer->setVisible(false);
    addChild(_flashLayer, kFlashZOrder);

    showMiniButton();
    return true;
}

void MenuWindow::findButtons() {
    _btnMusicOn = findWidget("Button_Music_On");
    _btnMusicOff = findWidget("Button_Music_Off");
    _btnCamera = findWidget("Button_Camera");
    _btnHome = findWidget("Button_Home");
    _btnMenuList = findWidget("Button_MenuList");
    _btnClose = findWidget("Button_Close");
    _btnMini = findWidget("Button_mini");
    _btnNext = findWidget("Button_Next");
    _btnReturn = findWidget("Button_Return");
    _menuList.clear();
    // _btnClose has to stay last, since foldListAtStart leaves the last entry where it is. Missing
    // buttons are left out, so the list never holds null.
    for (eng::ui::Widget* button :
         {_btnMusicOn, _btnMusicOff, _btnCamera, _btnHome, _btnMenuList, _btnClose}) {
        if (button) {
            _menuList.push_back(button);
        }
    }
}

void MenuWindow::bindButtons() {
    bindButton(_btnMenuList, [this] { expandMenuList(); });
    bindButton(_btnClose, [this] { shrinkMenuList(); });
    // Each sound button shows the current state, so a tap on it asks for the opposite one.
    bindButton(_btnMusicOn, [this] { switchSound(false); });
    bindButton(_btnMusicOff, [this] { switchSound(true); });
    bindButton(_btnCamera, [this] { flashCamera(); });
    bindButton(_btnHome, [this] { askGoHome(); });
    bindButton(_btnMini, [this] { gotoMiniGameScene(); });
}

void MenuWindow::foldListAtStart() {
    // Both positions are read before the loop below moves the buttons; afterwards they would be
    // zero.
    if (_btnCamera) {
        _cameraPosition = _btnCamera->getPosition();
    }
    if (_btnHome) {
        _homePosition = _btnHome->getPosition();
    }
    _expandedPositions.clear();
    for (std::size_t i = 0; i < _menuList.size(); ++i) {
        eng::ui::Widget* button = _menuList[i];
        // With all six buttons found, indices 0 to 4 store their layout position and move to zero,
        // while index 5 stores zero and is not moved.
        const bool last = i + 1 == _menuList.size();
        _expandedPositions.push_back(last ? eng::Vec2::ZERO : button->getPosition());
        if (!last) {
            button->setPosition(eng::Vec2::ZERO);
        }
    }
}

void MenuWindow::showMiniButton() {
    eng::ui::Widget* mini = _btnMini;
    // Without a mini button NodeElasticAppear does nothing and the callback never runs. The pulse
    // waits for the bounce to end because both change the scale, and it then repeats until
    // something stops it.
    NodeElasticAppear(
        mini,
        [mini] {
            constexpr WindowRecipes::Pulse pulse = WindowRecipes::kMiniGameButtonPulse;
            PulseNode(mini, pulse.scaleUp, pulse.scaleBack, pulse.duration, true, true);
        },
        0.0f);
}

void MenuWindow::setBtnEnable(bool enabled) {
    for (eng::ui::Widget* button : _menuList) {
        button->setTouchEnabled(enabled);
    }
}

void MenuWindow::setBtnEnable(float delay, bool enabled) {
    // The timer calls the immediate form, so the list is read when the delay is over and not when
    // it is set.
    scheduleOnce([this, enabled](float) { setBtnEnable(enabled); }, delay, kEnableTimerKey);
}

void MenuWindow::expandMenuList() {
    // Touches stay off for kFoldLock, 0.31 s, slightly longer than the 0.3 s move, so that no tap
    // starts another move halfway.
    setBtnEnable(false);
    for (std::size_t i = 0; i < _menuList.size(); ++i) {
        _menuList[i]->runAction(eng::MoveTo::create(kFoldTime, _expandedPositions[i]));
    }
    setBtnEnable(kFoldLock, true);
    setNodeVisible(_btnClose, true);
    setNodeVisible(_btnMenuList, false);
    _expanded = true;
}

void MenuWindow::shrinkMenuList() {
    setBtnEnable(false);
    for (eng::ui::Widget* button : _menuList) {
        eng::Vec2 target = eng::Vec2::ZERO;
        if (button->getTag() == kCameraButtonTag) {
            target = _cameraPosition;
        } else if (button->getTag() == kHomeButtonTag) {
            target = _homePosition;
        }
        button->runAction(eng::MoveTo::create(kFoldTime, target));
    }
    setBtnEnable(kFoldLock, true);
    setNodeVisible(_btnClose, false);
    setNodeVisible(_btnMenuList, true);
    _expanded = false;
}

void MenuWindow::switchSound(bool on) {
    setNodeVisible(_btnMusicOff, !on);
    setNodeVisible(_btnMusicOn, on);
    sound()->setSoundOn(on);
}

void MenuWindow::flashCamera() {
    setBtnEnable(false);
    // A flash that is still running is stopped together with its callback, which would otherwise
    // open the share window a second time.
    _flashLayer->stopAllActions();
    _flashLayer->setVisible(true);
    _flashLayer->setOpacity(255);
    // The fade and the pause last 0.4 s together, so the white has gone before the share window
    // opens. The same callback gives back the touches taken away above.
    _flashLayer->runAction(eng::Sequence::create(
        eng::FadeOut::create(kFlashFade), eng::DelayTime::create(kAfterFlash), eng::CallFunc::create([this] {
            WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_SHARE);
            setBtnEnable(true);
        })));
}

void MenuWindow::askGoHome() {
    MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox(
        MessageTbl::getInstance()->getStringByID(kGoHomeMessage), kQuestionBox);
    if (!box) {
        return;
    }
    // The callback captures nothing from this menu, so it does not depend on the menu's state when
    // Yes is tapped. Decorations, glass jams and player data are cleared before scene 0 is shown,
    // so that the scene starts from the reset state.
    box->setMsgBtnYesCallBack([] {
        DecorativeManager::getInstance()->clearAllDec();
        SkGlassJamManager::getInstance()->clearAllGlassJam();
        Player::getInstance()->resetPlayerInfo();
        SceneManager::getInstance()->showScene(0);
    });
}

void MenuWindow::hideMenuList() {
    for (eng::ui::Widget* button :
         {_btnMenuList, _btnMusicOn, _btnMusicOff, _btnCamera, _btnHome, _btnClose, _btnReturn}) {
        setNodeVisible(button, false);
    }
    if (_btnMini) {
        // The pulse repeats forever and must be stopped explicitly. It may have been caught
        // between two sizes, hence the scale goes back to 1.
        _btnMini->stopAllActions();
        _btnMini->setVisible(false);
        _btnMini->setScale(1.0f);
    }
}

void MenuWindow::showMenuList() {
    // _expanded survives hiding, so a list that was open comes back with its close button and a
    // folded one with its open button.
    setNodeVisible(_btnClose, _expanded);
    setNodeVisible(_btnMenuList, !_expanded);
    const bool soundOn = sound()->isSoundOn();
    setNodeVisible(_btnMusicOn, soundOn);
    setNodeVisible(_btnMusicOff, !soundOn);
    setNodeVisible(_btnCamera, true);
    setNodeVisible(_btnHome, true);
    setNodeVisible(_btnReturn, false);
    showMiniButton();
}
