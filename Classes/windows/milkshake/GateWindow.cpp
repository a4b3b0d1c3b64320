/*
 * Runs a fridge scene in which ingredients are dragged onto shadows carrying the same tag. Opening
 * the door brings out the cold air, the snow, the progress bar and the drag hint; after that each
 * touch holds one ingredient, which either snaps to its shadow or goes home. _heldMaterial stays
 * set and _inputLock is raised while the ingredient travels by itself, and the callback at the end
 * of the move clears both. The step ends when the bar arrives, not when the last ingredient lands,
 * so it depends on the bar's end listener.
 */
#include "windows/milkshake/GateWindow.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Ease.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "platform/SoundManage.hpp"
#include "props/MoveLoadingBar.hpp"
#include "props/SkHand.hpp"
#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/StepSkeletons.hpp"
#include "windows/milkshake/CoolAir.hpp"
#include "windows/milkshake/MaterialPlaces.hpp"

namespace {

constexpr RES_SOUND_ID kSoundDoor = 21;
constexpr RES_SOUND_ID kSoundPlaced = 27;
constexpr int kTitleScene = 0;
constexpr int kOverlayZOrder = 10;
constexpr int kHeldZOrder = 5;
constexpr int kRestZOrder = 1;
constexpr float kCoolAirX = 320.0f;
constexpr float kCoolAirY = 721.0f;
constexpr float kSnowX = 320.0f;
constexpr float kSnowY = 668.0f;
const eng::Vec2 kHandOffset(140.0f, -50.0f);
constexpr float kHandDelay = 1.0f;
constexpr float kHandFadeTime = 1.0f;
constexpr int kEndlessRepeats = -2;
// The open door unfolds from its hinge, from this share of its width.
constexpr float kDoorSwingFrom = 0.15f;
constexpr float kDoorSwingTime = 0.25f;
// With an ease-out, a rate above 1 makes the door start fast and slow down toward the end.
constexpr float kDoorSwingRate = 2.0f;

constexpr const char* kSnowFile = "Particles/effect_xuehua.plist";
constexpr const char* kBarFill = "ui_gate_jindutiao_3.png";
constexpr const char* kBarBackground = "ui_gate_jindutiao_1.png";
constexpr const char* kBarTop = "ui_gate_jindutiao_4.png";
constexpr const char* kBarBack = "ui_gate_jindutiao_2.png";

SoundManage* sound() {
    return SoundManage::getInstance();
}

// Stretches a picture of the fridge like the background, so the two stay together.
void fitLikeBackground(eng::Node* node) {
    // Scale and position are multiplied alike, so the picture keeps its place on the stretched
    // background: with a width factor of 1.2, an x of 300 becomes 360. A widget that was not found
    // is skipped.
    if (node) {
        node->setScale(screenScaleW, screenScaleH);
        node->setPosition(node->getPositionX() * screenScaleW, node->getPositionY() * screenScaleH);
    }
}

} // namespace

GateWindow::GateWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_GATE);
}

GateWindow::~GateWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_GATE);
}

bool GateWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // The steps below add their nodes to the layout without checking it, so the window gives up
    // here when it did not load.
    if (!_layout) {
        return false;
    }
    initSkMaterial();
    initLengqiAni();
    initSkHand();
    initTouchListener();
    initLoadingBar();
    initSkAni();
    sound()->stopMusic();
    sound()->playMusic(SoundMapping::kPlayMusic);
    return true;
}

void GateWindow::initUI() {
    if (!loadLayout(EWINDOW_INDEX_GATE)) {
        return;
    }
    fitBackground();
    _imgGateOpen = findWidget("Image_Gate_Open");
    _imgGateClose = findWidget("Image_Gate_Close");
    fitLikeBackground(_imgGateOpen);
    fitLikeBackground(_imgGateClose);
    setNodeVisible(_imgGateOpen, false);
    if (_imgGateClose) {
        _imgGateClose->setVisible(true);
        _imgGateClose->setTouchEnabled(true);
        _imgGateClose->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType event) { imgGateRightCallBack(sender, event); });
    }
    bindStepButtons([] { SceneManager::getInstance()->showScene(kTitleScene); });
    if (eng::ui::Widget* shadows = findWidget("Panel_Material_Shadow")) {
        for (eng::Node* child : shadows->getChildren()) {
            // Only widgets count as shadows. The list holds the shadows still to be filled;
            // checkSkCollision takes each one out as it is used.
            if (auto* slot = dynamic_cast<eng::ui::Widget*>(child)) {
                _shadowSlots.push_back(slot);
            }
        }
    }
    _materialPanel = findWidget(StepSkeletons::kFridgeIngredientPlaces);
    if (_materialPanel) {
        // Has to be done before initSkMaterial, which places the ingredients from this panel.
        _materialPanel->setPositionY(_materialPanel->getPositionY() * screenScaleH);
    }
    _handMaterial = findWidget("Image_Hand_Material");
    if (_handMaterial) {
        _handMaterial->setPositionY(_handMaterial->getPositionY() * screenScaleH);
        _handMaterial->setVisible(false);
    }
    _handShadow = findWidget("Image_Hand_Shadow");
    _progressBarBack = findWidget("ProgressBar_Back");
    setNodeVisible(_progressBarBack, false);
}

void GateWindow::initSkMaterial() {
    if (_materialPanel) {
        MaterialPlaces::placeMaterials(_materialPanel, _layout, /* placeholderZOrder = */ false);
    }
}

void GateWindow::initLengqiAni() {
    _coolAir = eng::makeAutoreleased<CoolAir>();
    if (!_coolAir) {
        return;
    }
    _layout->addChild(_coolAir, kOverlayZOrder);
    _coolAir->setPosition(kCoolAirX * screenScaleW, kCoolAirY * screenScaleH);
}

void GateWindow::initSkHand() {
    _hand = eng::makeAutoreleased<SkHand>();
    if (!_hand) {
        return;
    }
    _layout->addChild(_hand, kOverlayZOrder);
    if (_handMaterial) {
        // Starts beside the ingredient picture: with that at (200, 300), the hand stands at (340,
        // 250).
        _hand->setPosition(_handMaterial->getPosition() + kHandOffset);
    }
    _hand->setVisible(false);
    // The click hint begins only once the hand has faded in, and plays where the hand already is.
    _hand->playFadeIn(kHandDelay, kHandFadeTime,
                      eng::CallFunc::create([this] { _hand->playReminderClickAni(_hand->getPosition()); }));
}

void GateWindow::initTouchListener() {
    // A cancelled hold must not keep the ingredient: it goes home as on a release.
    listenToTouches(
        _layout, [this](eng::Touch* touch) { return onTouchBegan(touch); },
        [this](eng::Touch* touch) { onTouchMoved(touch); },
        [this](eng::Touch* touch) { onTouchEnded(touch); });
}

// Takes its position from a placeholder in the layout and stays hidden until openDoor shows it.
void GateWindow::initLoadingBar() {
    _loadingBar = MoveLoadingBar::create(kBarFill, kBarBackground, kBarTop, kBarBack);
    if (!_loadingBar) {
        return;
    }
    _layout->addChild(_loadingBar, kOverlayZOrder);
    if (_progressBarBack) {
        _loadingBar->setPosition(_progressBarBack->getPosition());
    }
    _loadingBar->setEndListener([this] { onBarArrived(); });
    _loadingBar->setVisible(false);
}

// The sound answers the press, while the door waits for the release; a press that ends in any
// other event makes the sound but leaves the door shut.
void GateWindow::imgGateRightCallBack(eng::Ref*, TouchEventType event) {
    if (event == TouchEventType::BEGAN) {
        sound()->playSound(kSoundDoor);
    } else if (event == TouchEventType::ENDED) {
        openDoor();
    }
}

void GateWindow::openDoor() {
    if (_hand) {
        // The click hint has done its work once the door opens; the drag hint started next takes
        // over the same hand.
        _hand->setReminderClickCompleteAndStopAni(true);
    }
    playReminderMoveMaterial();
    swingDoorOpen();
    setNodeVisible(_imgGateClose, false);
    if (_coolAir) {
        _coolAir->showCoolAir();
    }
    // Any earlier snow under this tag goes first, so opening again cannot stack a second system on
    // top.
    _layout->removeChildByTag(kSnowTag, true);
    if (eng::ParticleSystemQuad* snow = eng::ParticleSystemQuad::create(kSnowFile)) {
        snow->setPosition(kSnowX * screenScaleW, kSnowY * screenScaleH);
        _layout->addChild(snow, kOverlayZOrder, kSnowTag);
    }
    setNodeVisible(_loadingBar, true);
}

void GateWindow::swingDoorOpen() {
    if (!_imgGateOpen) {
        return;
    }
    _imgGateOpen->setVisible(true);
    // Only the width is narrowed. With a width factor of 1.2 the door grows from 0.18 to 1.2 in a
    // quarter of a second, ending at the scale that fitLikeBackground gave it.
    _imgGateOpen->setScaleX(screenScaleW * kDoorSwingFrom);
    _imgGateOpen->runAction(eng::EaseOut::create(
        eng::ScaleTo::create(kDoorSwingTime, screenScaleW, screenScaleH), kDoorSwingRate));
}

void GateWindow::playReminderMoveMaterial() {
    if (_hand && _handMaterial && _handShadow) {
        _hand->playReminderMoveAniFromBeginToEnd(_handMaterial->getPosition(), _handShadow->getPosition(),
                                                 kEndlessRepeats, 0.0f);
    }
}

bool GateWindow::onTouchBegan(eng::Touch* touch) {
    // Checking the held ingredient as well as the lock turns away a second finger during a drag.
    if (_inputLock || _heldMaterial) {
        return false;
    }
    SkMaterialBase* material = SkMaterialManager::getInstance()->checkTouchSkMaterial(touch->getLocation());
    // Only a resting ingredient can be taken, so one already on its shadow stays there.
    if (!material || material->getSkMaterialState() != ESKMATERIAL_STATE_REST) {
        return false;
    }
    _heldMaterial = material;
    material->setSkMaterialState(ESKMATERIAL_STATE_HELD);
    material->setLocalZOrder(kHeldZOrder);
    material->playAniByAniIndex(ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP, false);
    if (_hand) {
        _hand->stopReminderAniAndHide();
    }
    hideMenu();
    return true;
}

void GateWindow::onTouchMoved(eng::Touch* touch) {
    if (_inputLock || !_heldMaterial) {
        return;
    }
    _heldMaterial->setPosition(_heldMaterial->getPosition() + touch->getDelta());
    checkSkCollision();
}

// Looks for a shadow with the held ingredient's tag and, on contact, starts the placement. Needs
// _heldMaterial to be set, which onTouchMoved has checked; shadows of other ingredients are passed
// over even when touched.
void GateWindow::checkSkCollision() {
    for (auto slot = _shadowSlots.begin(); slot != _shadowSlots.end(); ++slot) {
        if ((*slot)->getTag() != _heldMaterial->getTag()) {
            continue;
        }
        const eng::Vec2 target = MaterialPlaces::worldAnchorOf(*slot);
        // The shadow's anchor is taken into the skeleton's own space, where the overlap test
        // works.
        const eng::Vec2 local = _heldMaterial->getAni()->convertToNodeSpace(target);
        if (!_heldMaterial->checkIntersectsRectSkAni(local, (*slot)->getContentSize())) {
            continue;
        }
        _heldMaterial->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
        _heldMaterial->moveToPosAndPutDownWithEffect(target, eng::CallFunc::create([this] { onPlaced(); }));
        (*slot)->setVisible(false);
        // From here the finger no longer matters: further moves and the release both return early,
        // so the ingredient cannot be sent home while it settles.
        _inputLock = true;
        ++_placedCount;
        if (_loadingBar) {
            // The bar is given the running total, not a step: the third placement asks for three
            // times kPercentPerPlacement.
            _loadingBar->moveLoadingToPercent(_placedCount * kPercentPerPlacement);
        }
        sound()->playSound(kSoundPlaced);
        // Erasing invalidates the loop's iterator, so the function must return straight after. It
        // also keeps a filled shadow from being matched and counted twice.
        _shadowSlots.erase(slot);
        return;
    }
}

// Finishes a placement. The pointer is cleared last because the lines above still need it, and
// once it is null and the lock is down the next ingredient can be taken.
void GateWindow::onPlaced() {
    _inputLock = false;
    _heldMaterial->setLocalZOrder(kRestZOrder);
    _heldMaterial->setSkMaterialState(ESKMATERIAL_STATE_PLACED);
    _heldMaterial = nullptr;
    showMenu();
    if (_hand) {
        _hand->setReminderMoveCompleteAndStopAni(true);
    }
}

void GateWindow::onTouchEnded(eng::Touch*) {
    if (_inputLock || !_heldMaterial) {
        return;
    }
    // Reached only when the ingredient was released short of its shadow. The lock covers the way
    // home, and _heldMaterial is kept for onBackHome.
    _inputLock = true;
    _heldMaterial->moveToInitPos(eng::CallFunc::create([this] { onBackHome(); }));
}

// The counterpart of onPlaced for a missed drag: the count and the shadows stay as they were, and
// the drag hint starts over.
void GateWindow::onBackHome() {
    _inputLock = false;
    _heldMaterial->setLocalZOrder(kRestZOrder);
    _heldMaterial = nullptr;
    playReminderMoveMaterial();
    showMenu();
}

void GateWindow::onBarArrived() {
    // The bar can also arrive after earlier placements, so the count decides whether the step is
    // over.
    if (_placedCount >= kPlacementsToFinish) {
        playWellDonwAni();
    }
}

// Called when an ingredient is taken up; onPlaced and onBackHome both bring the menu back, so
// either end of a drag restores it.
void GateWindow::hideMenu() {
    setStepMenuVisible(false);
}

void GateWindow::showMenu() {
    setStepMenuVisible(true);
}

void GateWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

eng::RenderTexture* GateWindow::getPictureRender() {
    return pictureOfLayoutWithoutReturn();
}
