/*
 * Runs the blending step as a chain of states moved on by three sources of events. Touches go to
 * the current state, shakes go to onAcceleration, and the ends of skeleton animations move the
 * chain to its next state. While the motor runs, the face bar's listeners raise its speed, and
 * stopping the bar leads to judgeBlending. A good result shuts out further touches; a bad one goes
 * back to the state that waits for the button, with the machine still full.
 */
#include "windows/milkshake/MakeMilkshakeWindow.hpp"

#include "data/Player.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerAcceleration.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/platform/Device.hpp"
#include "engine/scene/Director.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/SoundManage.hpp"
#include "props/BlenderTool.hpp"
#include "props/FaceLoadingBar.hpp"
#include "props/SkHand.hpp"
#include "windows/milkshake/MakeMilkshakeStates.hpp"

namespace {

constexpr RES_SOUND_ID kSoundMotor = 59;
constexpr RES_SOUND_ID kSoundButtonOn = 60;
constexpr RES_SOUND_ID kSoundButtonOff = 62;
const eng::Vec2 kMachinePlace{320.0f, 200.0f};
// The lid hint, from the machine's place.
const eng::Vec2 kLidHintOffset{-20.0f, 550.0f};
const eng::Vec2 kTiltHintPlace{320.0f, 480.0f};
// Compared with the name of the animation that has just ended; a name that differs from the
// skeleton's data would leave the step waiting.
constexpr const char* kLidOpened = "bingshaji_opengaizi";
constexpr const char* kIcePoured = "bingshaji_bingkuai";
constexpr const char* kMixPoured = "daonaixi";
constexpr const char* kButtonCentre = "bone12";

SoundManage* sound() {
    return SoundManage::getInstance();
}

} // namespace

MakeMilkshakeWindow::MakeMilkshakeWindow()
    : _stateMachine(
          std::make_unique<StateMachine<MakeMilkshakeWindow>>(this, FromIdleToOpenClover::getInstance())) {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MAKE_MILKSHAKE);
}

MakeMilkshakeWindow::~MakeMilkshakeWindow() {
    // The window may be left while a shake is awaited, and the sensor would then stay on after it.
    eng::Device::setAccelerometerEnabled(false);
    Player::getInstance()->stopAcc();
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_MAKE_MILKSHAKE);
}

bool MakeMilkshakeWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    if (!_layout) {
        return false;
    }
    initFaceLoadingBar();
    initBlenderTool();
    // The touch, hint and shake code uses the machine without checking it, so the step cannot go
    // on without one. The face bar and the hand may be missing.
    if (!_blenderTool) {
        return false;
    }
    addTouchListener();
    initSkAni();
    initSkHand();
    // Needs both the machine, for the position, and the hand.
    remindClickCover();
    waitShakeDevice();
    _stateMachine->ChangeState(FromIdleToOpenClover::getInstance());
    return true;
}

void MakeMilkshakeWindow::initUI() {
    loadLayout(EWINDOW_INDEX_MAKE_MILKSHAKE);
    fitBackground();
    bindStepButtons();
}

void MakeMilkshakeWindow::initFaceLoadingBar() {
    auto* back = dynamic_cast<eng::ui::ImageView*>(findWidget("LoadingBarBack"));
    auto* fill = dynamic_cast<eng::ui::LoadingBar*>(findWidget("LoadingBar"));
    auto* face = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Face"));
    _faceLoadingBar = eng::makeAutoreleased<FaceLoadingBar>();
    // All three widgets are needed. If one is missing the pointer is reset to null, which the
    // later code tests before using the bar.
    if (!_faceLoadingBar || !back || !fill || !face) {
        eng::log("MakeMilkshakeWindow: the face bar's widgets are missing");
        _faceLoadingBar = nullptr;
        return;
    }
    _faceLoadingBar->setPosition(back->getPosition());
    _layout->addChild(_faceLoadingBar, kBarZOrder);
    _faceLoadingBar->setLoadingBarBack(back);
    _faceLoadingBar->setLoadingBarFace(fill);
    _faceLoadingBar->setImgFace(face);
    _faceLoadingBar->setInitFacePos(face->getPosition());
    _faceLoadingBar->setNorFaceName(kNormalFace);
    _faceLoadingBar->setMidFaceName(kHappyFace);
    _faceLoadingBar->setEndFaceName(kUnhappyFace);
    // The bar drives the motor through these: the first listener brings middle speed and the hint
    // to press, the second full speed and no hint, the third the verdict.
    _faceLoadingBar->setStateNorListener([this] { onFaceTurnsHappy(); });
    _faceLoadingBar->setStateMidListener([this] { onFaceTurnsUnhappy(); });
    _faceLoadingBar->setStopMoveListener([this] { judgeBlending(); });
}

void MakeMilkshakeWindow::initBlenderTool() {
    _blenderTool = eng::makeAutoreleased<BlenderTool>();
    if (!_blenderTool) {
        eng::log("MakeMilkshakeWindow: no milkshake machine");
        return;
    }
    _blenderTool->setPosition(kMachinePlace);
    _layout->addChild(_blenderTool);
}

void MakeMilkshakeWindow::addTouchListener() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Touches are passed on, so this listener, which accepts each touch, does not take them from
    // others.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { onTouchEnded(touch); };
    // A cancelled touch is handled as a release, so the state sees an end for each press.
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event*) { onTouchEnded(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               _layout);
}

// With the layout at the origin and nothing scaled, the machine stands at (320, 200), so a touch
// at (300, 750) becomes (-20, 550).
eng::Vec2 MakeMilkshakeWindow::toMachineSpace(eng::Touch* touch) const {
    return _blenderTool->convertToNodeSpaceAR(touch->getLocation());
}

bool MakeMilkshakeWindow::onTouchBegan(eng::Touch* touch) {
    // After success the current state is still the one of the running motor, so another press
    // would stop and judge the blending again.
    if (!_blendedInTime) {
        _stateMachine->getCurrentState()->onTouchBegan(toMachineSpace(touch), this);
    }
    return true;
}

void MakeMilkshakeWindow::onTouchEnded(eng::Touch* touch) {
    if (!_blendedInTime) {
        _stateMachine->getCurrentState()->onTouchEnded(toMachineSpace(touch), this);
    }
}

void MakeMilkshakeWindow::initSkHand() {
    _skHand = eng::makeAutoreleased<SkHand>();
    if (!_skHand) {
        return;
    }
    _skHand->setVisible(false);
    _layout->addChild(_skHand, kHandZOrder);
}

void MakeMilkshakeWindow::remindClickCover() {
    if (!_skHand) {
        return;
    }
    // The machine's (320, 200) plus the offset puts the hand at (300, 750).
    _skHand->setPosition(_blenderTool->getPosition() + kLidHintOffset);
    _skHand->setVisible(true);
    _skHand->playReminderClickAni();
}

void MakeMilkshakeWindow::remindRotateDevice() {
    if (_skHand) {
        _skHand->setPosition(kTiltHintPlace);
        _skHand->setVisible(true);
        _skHand->playReminderRotateDeviceToLeft();
    }
}

void MakeMilkshakeWindow::waitShakeDevice() {
    eng::log("MakeMilkshakeWindow::waitShakeDevice android");
    _accelerationListener = eng::EventListenerAcceleration::create(
        [this](const eng::Acceleration& reading, eng::Event*) { onAcceleration(reading); });
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _accelerationListener, _layout);
}

void MakeMilkshakeWindow::onAcceleration(const eng::Acceleration& reading) {
    Player* player = Player::getInstance();
    player->useAcc(reading);
    if (!player->isShake(reading)) {
        return;
    }
    player->stopAcc();
    // The state, not only the machine, must be ready: the ice waits until the lid has opened.
    State<MakeMilkshakeWindow>* state = _stateMachine->getCurrentState();
    // A shake counts only when machine and state agree: open lid for the ice, poured ice for the
    // mix. Any other pair drops it.
    if (_blenderTool->getBlenderToolState() == EBLENDERTOOL_STATE_LID_OPEN &&
        state == FromOpenCloverToPourIce::getInstance()) {
        pourIce();
    } else if (_blenderTool->getBlenderToolState() == EBLENDERTOOL_STATE_ICE_POURED &&
               state == FromPourIceToPourMilkshake::getInstance()) {
        pourMilkshake();
    }
}

void MakeMilkshakeWindow::openCover() {
    // A second tap would restart the lid and report its end twice.
    if (_blenderTool->getBlenderToolState() != EBLENDERTOOL_STATE_EMPTY) {
        return;
    }
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
    }
    _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_OPEN_LID);
    // This listener stays on the body and also hears the end of the ice animation, which is why
    // pourIce sets none.
    _blenderTool->getSkAniBody()->setEndListener([this](eng::TrackEntry& entry) {
        onBodyAnimationEnd(entry.getTrackIndex(), entry.getAnimationName());
    });
}

void MakeMilkshakeWindow::onBodyAnimationEnd(int trackIndex, const std::string& animationName) {
    // Animations on other tracks may end at any time and say nothing about the step's progress.
    if (trackIndex != 0) {
        return;
    }
    State<MakeMilkshakeWindow>* state = _stateMachine->getCurrentState();
    // Name and state must both match, so an end reported twice moves the chain only once: after
    // the first the state has changed.
    if (animationName == kLidOpened && state == FromIdleToOpenClover::getInstance()) {
        _stateMachine->ChangeState(FromOpenCloverToPourIce::getInstance());
        remindRotateDevice();
    } else if (animationName == kIcePoured && state == FromOpenCloverToPourIce::getInstance()) {
        remindRotateDevice();
        // Entering this state turns the sensor back on after beginPour turned it off.
        _stateMachine->ChangeState(FromPourIceToPourMilkshake::getInstance());
    }
}

// Shared start of both pours. Turning the sensor off keeps a long shake from reaching the step
// again during the pour; after the ice the next state turns it on, after the mix it stays off.
void MakeMilkshakeWindow::beginPour(int machineIndex) {
    eng::Device::setAccelerometerEnabled(false);
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
    }
    _blenderTool->playAniWithAniIndex(machineIndex);
}

void MakeMilkshakeWindow::pourIce() {
    beginPour(EBLENDERTOOL_ANI_POUR_ICE);
}

void MakeMilkshakeWindow::pourMilkshake() {
    beginPour(EBLENDERTOOL_ANI_POUR_MIX);
    // The end of the mix is heard on the bowl, not on the body as for the lid and the ice.
    _blenderTool->getSkAniBowl()->setEndListener([this](eng::TrackEntry& entry) {
        onBowlAnimationEnd(entry.getTrackIndex(), entry.getAnimationName());
    });
}

void MakeMilkshakeWindow::onBowlAnimationEnd(int trackIndex, const std::string& animationName) {
    if (trackIndex != 0 || animationName != kMixPoured ||
        _stateMachine->getCurrentState() != FromPourIceToPourMilkshake::getInstance()) {
        return;
    }
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
        eng::SkeletonAnimation* button = _blenderTool->getSkAniBtn();
        if (const eng::Bone* centre = button->findBone(kButtonCentre)) {
            // A bone's world coordinates are relative to its skeleton, so they go through the
            // button's node to the scene and from there into the layout, the hand's parent.
            _skHand->setPosition(_layout->convertToNodeSpace(
                button->convertToWorldSpace({centre->getWorldX(), centre->getWorldY()})));
        }
    }
    // Must follow the placing of the hand, since entering this state plays the hint at the hand's
    // current position.
    _stateMachine->ChangeState(FromPourMilkshakeToWaitClickBtnOn::getInstance());
}

void MakeMilkshakeWindow::startBlending() {
    sound()->playSound(kSoundButtonOn);
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
    }
    blenderIceAndMilkshake();
    // Leaves the waiting state as the previous one, which retry relies on to return to it.
    _stateMachine->ChangeState(FromWaitClickBtnOnToBlender::getInstance());
}

void MakeMilkshakeWindow::blenderIceAndMilkshake() {
    setNodeVisible(_btnReturn, false);
    _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_SLOW);
    if (_faceLoadingBar) {
        // Set on each start, so every run of the bar begins at the same speed.
        _faceLoadingBar->setMoveSpeedScale(1.0f);
        _faceLoadingBar->startMove();
    }
    // The motor loops until stopSound is called.
    sound()->playSound(kSoundMotor, /* remember = */ true, /* loop = */ true);
}

void MakeMilkshakeWindow::stopBlenderIceAndMilkshake() {
    sound()->stopSound();
    sound()->playSound(kSoundButtonOff);
    if (_faceLoadingBar) {
        // Stopping the bar brings the verdict through its stop listener; only without a bar is it
        // called directly, so a press is judged once.
        _faceLoadingBar->stopMove();
    } else {
        judgeBlending();
    }
}

void MakeMilkshakeWindow::playRemindClickBtnOnOff() {
    if (_skHand) {
        _skHand->setVisible(true);
        // The hand is still where onBowlAnimationEnd put it, as hiding and showing it here do not
        // move it.
        _skHand->playReminderClickAni(_skHand->getPosition());
    }
}

void MakeMilkshakeWindow::stopRemindClickBtnOnOff() {
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
    }
}

void MakeMilkshakeWindow::onFaceTurnsHappy() {
    _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_MIDDLE);
    playRemindClickBtnOnOff();
}

void MakeMilkshakeWindow::onFaceTurnsUnhappy() {
    _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_MOTOR_FAST);
    stopRemindClickBtnOnOff();
}

void MakeMilkshakeWindow::judgeBlending() {
    sound()->stopSound();
    // Only the middle face wins. The normal face means stopped too early and gives the runny
    // result, the end face means too late and gives the frozen one. Without a bar the face counts
    // as normal.
    const EFACE_STAT face = _faceLoadingBar ? _faceLoadingBar->getFaceStat() : EFACE_STAT_NOR;
    if (face != EFACE_STAT_MID) {
        retry(/* frozen = */ face == EFACE_STAT_END);
        return;
    }
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
    }
    // From here on both touch handlers ignore the machine.
    _blendedInTime = true;
    setStepSucceeded(true);
    playWellDonwAni();
    _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_RESULT_RIGHT);
}

void MakeMilkshakeWindow::retry(bool frozen) {
    // The previous state is the one waiting for the button. Entering it shows the press hint
    // again, and the player can blend once more without pouring.
    _stateMachine->ChangeState(_stateMachine->getPreviousState());
    if (_faceLoadingBar) {
        // Without this the next run would start from where the last one stopped.
        _faceLoadingBar->setPercent(0.0f);
    }
    setStepSucceeded(false);
    if (frozen) {
        playFrozenAni();
        _blenderTool->stopPlayRandomSkEffect();
        _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_RESULT_FROZEN);
    } else {
        playNotFrozenAni();
        _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_RESULT_RUNNY);
    }
}

void MakeMilkshakeWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

eng::RenderTexture* MakeMilkshakeWindow::getPictureRender() {
    return pictureOfLayout();
}
