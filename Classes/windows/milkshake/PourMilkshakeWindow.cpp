/*
 * Runs the pouring step as a chain of callbacks. Init loads the layout and hangs the machine and
 * the milkshake skeleton on the glass widget; the end of the machine's slide turns on the hint and
 * the accelerometer. The first reading judged a shake starts the pour-out and the rising animation
 * together, and the end of the rising animation starts the closing one. The pictures of the glass
 * and the shake detector live in Player, so the accelerometer and the detector have to be shut
 * down along with the window.
 */
#include "windows/milkshake/PourMilkshakeWindow.hpp"

#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerAcceleration.hpp"
#include "engine/platform/Device.hpp"
#include "engine/scene/Director.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/ImageView.hpp"
#include "props/BlenderTool.hpp"
#include "props/SkHand.hpp"
#include "windows/StepSkeletons.hpp"

namespace {

constexpr const char* kMilkshakeJson = StepSkeletons::kPouredMilkshake.json;
constexpr const char* kMilkshakeAtlas = StepSkeletons::kPouredMilkshake.atlas;
// The skeleton's two clips differ by one character: "animation2" is set when the window is built,
// "animation" when the pour starts, and onMilkshakeEnd tells them apart by this name.
constexpr const char* kEmptyGlass = "animation2";
constexpr const char* kRising = "animation";
const eng::Vec2 kMilkshakePlace{107.0f, 178.0f};
const eng::Vec2 kTiltHintPlace{320.0f, 480.0f};

// A missing widget or one that is no ImageView fails the cast, and an empty path is skipped; in
// these cases the picture from the layout stays.
void loadLocalPicture(eng::ui::Widget* widget, const std::string& path) {
    auto* image = dynamic_cast<eng::ui::ImageView*>(widget);
    if (image && !path.empty()) {
        image->loadTexture(path);
    }
}

} // namespace

PourMilkshakeWindow::PourMilkshakeWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_POUR_MILKSHAKE);
}

// Leaving before a shake would otherwise keep the accelerometer running, since waitShakeDevice
// turned it on. After a pour both calls merely repeat what onAcceleration did.
PourMilkshakeWindow::~PourMilkshakeWindow() {
    eng::Device::setAccelerometerEnabled(false);
    Player::getInstance()->stopAcc();
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_POUR_MILKSHAKE);
}

bool PourMilkshakeWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // The machine and the milkshake are added to the glass without another check, so init has to
    // give up here when it is missing.
    if (!_glass) {
        return false;
    }
    initBlenderTool();
    initMilkshake();
    initSkAni();
    refreshGlass();
    return true;
}

void PourMilkshakeWindow::initUI() {
    loadLayout(EWINDOW_INDEX_POUR_MILKSHAKE);
    fitBackground();
    bindStepButtons();
    _glass = findWidget("Image_Glass");
    if (!_glass) {
        eng::log("PourMilkshakeWindow: the layout has no \"Image_Glass\"");
    }
}

void PourMilkshakeWindow::initBlenderTool() {
    _blenderTool = eng::makeAutoreleased<BlenderTool>();
    if (!_blenderTool) {
        return;
    }
    _glass->addChild(_blenderTool);
    _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_JUG_ONLY);
    eng::ui::Widget* begin = findWidget("Image_Blender_BeginPos");
    eng::ui::Widget* end = findWidget("Image_Blender_EndPos");
    if (begin) {
        _blenderTool->setLocalZOrder(begin->getLocalZOrder());
        _blenderTool->setPosition(begin->getPosition());
    }
    // Without an end marker the target is the machine's own position: the move then covers no
    // distance but still takes its 0.5 seconds, and waitShakeDevice follows as usual.
    const eng::Vec2 arrival = end ? end->getPosition() : _blenderTool->getPosition();
    _blenderTool->runAction(eng::Sequence::create(
        {eng::MoveTo::create(kSlideInTime, arrival), eng::CallFunc::create([this] { waitShakeDevice(); })}));
}

void PourMilkshakeWindow::initMilkshake() {
    _skMilkshake = eng::SkeletonAnimation::createWithJsonFile(kMilkshakeJson, kMilkshakeAtlas, 1.0f);
    if (!_skMilkshake) {
        eng::log("PourMilkshakeWindow: no milkshake skeleton");
        return;
    }
    _glass->addChild(_skMilkshake);
    _skMilkshake->setToSetupPose();
    _skMilkshake->setAnimation(0, kEmptyGlass, false);
    _skMilkshake->setPosition(kMilkshakePlace);
    // The listener hears the end of any clip on this skeleton, the empty-glass one included, which
    // is why onMilkshakeEnd filters by track and name.
    _skMilkshake->setEndListener(
        [this](eng::TrackEntry& entry) { onMilkshakeEnd(entry.getTrackIndex(), entry.getAnimationName()); });
}

void PourMilkshakeWindow::refreshGlass() {
    Player* player = Player::getInstance();
    loadLocalPicture(_glass, player->getGlassShadowImgPath());
    loadLocalPicture(findWidget("Image_Glass_Mid"), player->getGlassMidImgPath());
    loadLocalPicture(findWidget("Image_Glass_Top"), player->getGlassTopImgPath());
}

void PourMilkshakeWindow::waitShakeDevice() {
    eng::log("PourMilkshakeWindow::waitShakeDevice android");
    _skHand = eng::makeAutoreleased<SkHand>();
    if (_skHand) {
        _skHand->setPosition(kTiltHintPlace);
        _layout->addChild(_skHand, kHandZOrder);
        _skHand->playReminderRotateDeviceToRight();
    }
    // Turned on only after the slide, so a shake made while the jug is still moving cannot start
    // the pour.
    eng::Device::setAccelerometerEnabled(true);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        eng::EventListenerAcceleration::create(
            [this](const eng::Acceleration& reading, eng::Event*) { onAcceleration(reading); }),
        _layout);
}

void PourMilkshakeWindow::onAcceleration(const eng::Acceleration& reading) {
    Player* player = Player::getInstance();
    // The detector is fed before isShake is asked about the same reading; keep this order.
    player->useAcc(reading);
    if (_poured || !player->isShake(reading)) {
        return;
    }
    // Latched before the pour starts, so a reading that still arrives after the accelerometer is
    // switched off cannot pour a second time.
    _poured = true;
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
    }
    player->stopAcc();
    eng::Device::setAccelerometerEnabled(false);
    if (_blenderTool) {
        _blenderTool->playAniWithAniIndex(EBLENDERTOOL_ANI_POUR_OUT);
    }
    growUpMilkshake();
}

void PourMilkshakeWindow::growUpMilkshake() {
    if (_skMilkshake) {
        _skMilkshake->setAnimation(0, kRising, false);
    }
}

void PourMilkshakeWindow::onMilkshakeEnd(int trackIndex, const std::string& animationName) {
    // Only the rising clip on track 0 finishes the step; letting the empty-glass clip through
    // would play the great animation before a pour.
    if (trackIndex != 0 || animationName != kRising) {
        return;
    }
    setNodeVisible(_btnReturn, false);
    playGreatAni();
}

void PourMilkshakeWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

eng::RenderTexture* PourMilkshakeWindow::getPictureRender() {
    return pictureOfLayout();
}
