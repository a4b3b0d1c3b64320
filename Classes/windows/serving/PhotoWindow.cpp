/*
 * Shows the finished drink and routes the player onward: back a scene, on to eating, to the share
 * pop-up, or to a fresh play. Construction loads the window's images and subscribes to the
 * pop-up's close message, and destruction undoes both. In between, init builds the layout first,
 * because the drink pictures and the camera wobble work on its widgets. A camera tap stops the
 * wobble and runs a flash whose last action opens the pop-up; the close message then starts the
 * wobble again.
 */
#include "windows/serving/PhotoWindow.hpp"

#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Rotate.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/events/NotificationCenter.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/ui/ImageView.hpp"
#include "props/SkGlassJamManager.hpp"
#include "windows/decoration/DecorativeManager.hpp"
#include "windows/serving/ServedDrink.hpp"

#include <vector>

namespace {

constexpr int kTitleScene = 0;
constexpr int kEatScene = 15;
constexpr unsigned char kOpaque = 255;
// The camera's wobble: each angle (degrees clockwise) reached in one step.
constexpr float kWobbleAngles[] = {10.0f, -8.0f, 6.0f, -4.0f, 2.0f, 0.0f};

// Skips a null button, so callers can pass a widget the layout may lack.
void setTouchable(eng::ui::Widget* button, bool enable) {
    if (button) {
        button->setTouchEnabled(enable);
    }
}

} // namespace

PhotoWindow::PhotoWindow() {
    // The callback captures this window, so the destructor has to remove the observer or a later
    // message would reach a destroyed object.
    eng::NotificationCenter::getInstance()->addObserver(this, kShareCloseMessage,
                                                        [this](eng::Ref*) { startShakeCameraBtn(); });
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_PHOTO);
}

PhotoWindow::~PhotoWindow() {
    eng::NotificationCenter::getInstance()->removeObserver(this, kShareCloseMessage);
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_PHOTO);
}

bool PhotoWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // initUI returns nothing, so a failed layout load is recognised here by the missing _layout.
    if (!_layout) {
        return false;
    }
    initDecorative();
    startShakeCameraBtn();
    refreshGlass();
    return true;
}

void PhotoWindow::initUI() {
    if (!loadLayout(EWINDOW_INDEX_PHOTO)) {
        return;
    }
    fitBackground();
    _background = findWidget("bg");
    _btnReturn = findWidget("Button_Return");
    _btnNext = findWidget("Button_Next");
    _btnEat = findWidget("Button_Eat");
    _btnCamera = findWidget("Button_Camera");
    scaleYByScreen(_btnEat);
    scaleYByScreen(_btnCamera);
    bindButton(_btnReturn, [] { SceneManager::getInstance()->showPreScene(); });
    bindButton(_btnNext, [this] { startNewPlay(); });
    bindButton(_btnEat, [] { SceneManager::getInstance()->showScene(kEatScene); });
    bindButton(_btnCamera, [this] { cameraTouched(); });

    const eng::Size window = eng::Director::getInstance()->getWinSize();
    _flash = eng::LayerColor::create(eng::Color4B(255, 255, 255, kOpaque), window.width, window.height);
    _flash->setVisible(false);
    addChild(_flash, kFlashZOrder);
}

void PhotoWindow::initDecorative() {
    ServedDrink::showMilkshakeWithDecorations(_layout);
}

void PhotoWindow::refreshGlass() {
    ServedDrink::showCup(_layout);
    // The cast gives null both for a missing widget and for one that is not an image view; the
    // straw picture is then left alone.
    if (auto* straw = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Sucker"))) {
        straw->loadTexture(Player::getInstance()->getSuckerFileName());
    }
}

void PhotoWindow::photoSetting(bool show) {
    setNodeVisible(_btnReturn, show);
    setNodeVisible(_btnNext, show);
    setNodeVisible(_btnEat, show);
    setNodeVisible(_btnCamera, show);
}

void PhotoWindow::setBtnEnable(bool enable) {
    setTouchable(_btnReturn, enable);
    setTouchable(_btnNext, enable);
    setTouchable(_btnCamera, enable);
    setTouchable(_btnEat, enable);
}

void PhotoWindow::startShakeCameraBtn() {
    if (!_btnCamera) {
        return;
    }
    // One wobble at a time, however often the pop-up says it closed.
    stopCameraAction();
    // One round lasts 2.6 seconds: a pause of 2.0, then six turns of 0.1 each. The angles are
    // absolute and the last is 0, so each round ends upright, ready for the next pause.
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(kWobblePause)};
    for (const float angle : kWobbleAngles) {
        steps.push_back(eng::RotateTo::create(kWobbleStepTime, angle));
    }
    _btnCamera->runAction(eng::RepeatForever::create(eng::Sequence::create(steps)));
}

void PhotoWindow::stopCameraAction() {
    if (_btnCamera) {
        _btnCamera->stopAllActions();
        // Stopping can catch the button mid-turn, so the angle is reset by hand.
        _btnCamera->setRotation(0.0f);
    }
}

void PhotoWindow::cameraTouched() {
    // Locks all four buttons until the pop-up has been opened, so a second tap cannot start
    // another flash or leave the scene meanwhile.
    setBtnEnable(false);
    stopCameraAction();
    _flash->setVisible(true);
    // The previous shot's fade left the layer transparent, so each shot starts again from full
    // opacity. The pop-up follows 0.4 seconds later: 0.3 of fade and 0.1 of delay.
    _flash->setOpacity(kOpaque);
    _flash->runAction(eng::Sequence::create(eng::FadeOut::create(kFlashFadeTime),
                                            eng::DelayTime::create(kAfterFlash),
                                            eng::CallFunc::create([this] {
                                                WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_SHARE);
                                                setBtnEnable(true);
                                            })));
}

void PhotoWindow::startNewPlay() {
    // The old play's jam, decorations and player record are cleared before the title scene is
    // requested.
    SkGlassJamManager::getInstance()->clearAllGlassJam();
    DecorativeManager::getInstance()->clearAllDec();
    Player* player = Player::getInstance();
    player->resetPlayerInfo();
    setTouchable(_btnNext, false);
    player->clearAllDecInfo();
    SceneManager::getInstance()->showScene(kTitleScene);
}

void PhotoWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back || !_btnActive) {
        return;
    }
    // Clearing the flag makes a second Back press return early, so one visit goes back only one
    // scene by key.
    _btnActive = false;
    setTouchable(_btnReturn, false);
    SceneManager::getInstance()->showPreScene();
}

eng::RenderTexture* PhotoWindow::getPictureRender() {
    photoSetting(false);
    eng::RenderTexture* picture = pictureOfLayout();
    // Shows all four buttons whatever their visibility was before the picture.
    photoSetting(true);
    return picture;
}
