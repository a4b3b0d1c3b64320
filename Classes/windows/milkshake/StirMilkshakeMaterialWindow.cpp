/*
 * Runs the hand-stirring step as a drag game timed by keyed schedules. A touch picks up one of two
 * tools, each move drags it and tests it against the bowl, and coming into contact starts the
 * stirring countdown together with the content animation and a looped sound. Lifting the finger
 * sends the tool home, except that the whisk may rest in the bowl while an idle countdown runs.
 * The time left to stir carries over from one touch to the next. The flight home locks input;
 * onToolHome unlocks it and decides between another round and the ending.
 */
#include "windows/milkshake/StirMilkshakeMaterialWindow.hpp"

#include "SceneManager.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "platform/SoundManage.hpp"
#include "props/Blender.hpp"
#include "props/SkHand.hpp"
#include "props/Stirrer.hpp"
#include "windows/StepSkeletons.hpp"

namespace {

constexpr RES_SOUND_ID kSoundPickUp = 4;
constexpr const char* kContentJson = StepSkeletons::kBatter.json;
constexpr const char* kContentAtlas = StepSkeletons::kBatter.atlas;
constexpr const char* kContentStill = "naixi2";
constexpr const char* kContentStirring = "naixi";
constexpr float kContentDrop = 35.0f;
constexpr const char* kRightSplash = "Particles/effect_shoudongjiaobanwusijian_r.plist";
constexpr const char* kLeftSplash = "Particles/effect_shoudongjiaobanwusijian_l.plist";
constexpr float kSplashInset = 80.0f;
constexpr float kSplashRise = 20.0f;
constexpr int kSplashZOrder = 5;
constexpr const char* kMixerEffect = "Particles/effect_jiaobanwusijian.plist";
constexpr const char* kMixerEffectBone = "effect";
constexpr float kMixerHomeDrop = 20.0f;
constexpr int kHandZOrder = 10;
constexpr int kPickedZOrder = 4;
constexpr int kHeldZOrder = 5;
constexpr int kInBowlZOrder = 2;
constexpr float kHandDelay = 1.0f;
constexpr float kHandFadeTime = 1.0f;
constexpr int kEndlessRepeats = -2;
constexpr float kWellDoneDelay = 0.5f;

// Names for the timed steps. The same key stops a step and lets startSchedule see that it is
// already running, so the calls that start and stop a step must share it.
constexpr const char* kStirCountdown = "stirCountdown";
constexpr const char* kMoveCheck = "moveCheck";
constexpr const char* kIdleCountdown = "idleCountdown";

SoundManage* sound() {
    return SoundManage::getInstance();
}

} // namespace

// Paired with the destructor, which makes the matching clear call for the same window index.
StirMilkshakeMaterialWindow::StirMilkshakeMaterialWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_STIR_MILKSHAKE_MATERIAL);
}

StirMilkshakeMaterialWindow::~StirMilkshakeMaterialWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_STIR_MILKSHAKE_MATERIAL);
}

bool StirMilkshakeMaterialWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // loadLayout may have failed inside initUI. The steps below add children to the layout, so the
    // window gives up here.
    if (!_layout) {
        return false;
    }
    // The order matters from here: the content needs the bowl widget found by initUI, the hand
    // takes its place from the whisk's home, and the closing reminder needs both hand and whisk to
    // exist.
    initSkeletonAni();
    initTools();
    initSkHand();
    initSkAni();
    initTouchListener();
    playReminderMoveTool();
    return true;
}

void StirMilkshakeMaterialWindow::initUI() {
    if (!loadLayout(EWINDOW_INDEX_STIR_MILKSHAKE_MATERIAL)) {
        return;
    }
    fitBackground();
    bindStepButtons();
    if (eng::ui::Widget* area = findWidget("Panel_Collision")) {
        // The panel's position is taken as the lower-left corner of the area. The wall limits, the
        // floor and the contact test all work from this rectangle.
        _bowlArea = eng::Rect(area->getPosition(), area->getContentSize());
    }
    _bowlBack = findWidget("Image_bowl_back");
    // The two tool pictures in the layout are hidden and serve as markers: initTools puts the real
    // tools at their positions.
    _whiskHome = findWidget("ani_item_shoudong.png");
    setNodeVisible(_whiskHome, false);
    setNodeVisible(findWidget("ani_item_diandong.png"), false);
}

void StirMilkshakeMaterialWindow::initSkeletonAni() {
    if (!_bowlBack) {
        return;
    }
    _content = eng::SkeletonAnimation::createWithJsonFile(kContentJson, kContentAtlas, 1.0f);
    if (!_content) {
        eng::log("StirMilkshakeMaterialWindow: the skeleton \"%s\" cannot be read", kContentJson);
        return;
    }
    const eng::Size bowl = _bowlBack->getContentSize();
    // The content sits at the middle of the bowl's width and 35 below the middle of its height: a
    // bowl of 400 by 200 gives (200, 65).
    _content->setPosition(bowl.width / 2.0f, bowl.height / 2.0f - kContentDrop);
    _bowlBack->addChild(_content, 0);
    _content->setAnimation(0, kContentStill, false);
}

void StirMilkshakeMaterialWindow::initTools() {
    eng::ui::Widget* mixerHome = findWidget("ani_item_diandong.png");
    _stirrer = eng::makeAutoreleased<Stirrer>();
    if (_stirrer && _whiskHome) {
        _layout->addChild(_stirrer, kStandZOrder);
        _stirrer->setPosition(_whiskHome->getPosition());
        _stirrer->setInitPos(_whiskHome->getPosition());
        _stirrer->playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    }
    _blender = eng::makeAutoreleased<Blender>();
    if (_blender && mixerHome) {
        // The mixer's home is 20 below its marker, so a marker at y 300 gives a home at y 280.
        // Both the starting position and the home position must get this value, or the mixer would
        // come back to another place than it left.
        const eng::Vec2 home = mixerHome->getPosition() + eng::Vec2(0.0f, -kMixerHomeDrop);
        _layout->addChild(_blender, kStandZOrder);
        _blender->setPosition(home);
        _blender->setInitPos(home);
        _blender->setTag(mixerHome->getTag());
        _blender->playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    }
}

void StirMilkshakeMaterialWindow::initSkHand() {
    _hand = eng::makeAutoreleased<SkHand>();
    if (!_hand) {
        return;
    }
    // Hand and tools are siblings in the layout. Order 10 keeps the hand in front of a tool, whose
    // order goes no higher than 5.
    _layout->addChild(_hand, kHandZOrder);
    if (_whiskHome) {
        _hand->setPosition(_whiskHome->getPosition());
    }
    _hand->setVisible(false);
    _hand->playFadeIn(kHandDelay, kHandFadeTime, nullptr);
}

void StirMilkshakeMaterialWindow::initTouchListener() {
    listenToTouches(
        _layout, [this](eng::Touch* touch) { return onTouchBegan(touch); },
        [this](eng::Touch* touch) { onTouchMoved(touch); },
        [this](eng::Touch* touch) { onTouchEnded(touch); });
}

void StirMilkshakeMaterialWindow::playReminderMoveTool() {
    if (_hand && _stirrer && _bowlBack) {
        _hand->playReminderMoveAniFromBeginToEnd(_stirrer->getInitPos(), _bowlBack->getPosition(),
                                                 kEndlessRepeats, 0.0f);
    }
}

bool StirMilkshakeMaterialWindow::onTouchBegan(eng::Touch* touch) {
    if (_inputLock) {
        return false;
    }
    const eng::Vec2 location = touch->getLocation();
    // The whisk is tested first, so it wins where the two tools overlap. The point is converted to
    // the skeleton's own space because the hit test is made on the skeleton, not on the tool node.
    if (_stirrer &&
        _stirrer->checkTouchInSkAni(_stirrer->getSkCookingToolAni()->convertToNodeSpace(location))) {
        // The whisk may have been resting in the bowl. Its idle countdown is stopped and refilled,
        // and the bowl flag is cleared because onTouchEnded stops the schedules but leaves the
        // flag set; with it still set, the next move would not count as an entry and startStirring
        // would not run.
        unschedule(kIdleCountdown);
        _idleTimeLeft = kIdleTime;
        _inBowl = false;
        return pickUp(_stirrer, _blender);
    }
    if (_blender &&
        _blender->checkTouchInSkAni(_blender->getSkCookingToolAni()->convertToNodeSpace(location))) {
        return pickUp(_blender, _stirrer);
    }
    return false;
}

bool StirMilkshakeMaterialWindow::pickUp(SkCookingTools* tool, SkCookingTools* other) {
    sound()->playSound(kSoundPickUp);
    _heldTool = tool;
    tool->setLocalZOrder(kPickedZOrder);
    if (other) {
        // Keeps the second tool out of play while the first is in use. onToolHome enables both
        // again.
        other->setTouchEnable(false);
    }
    tool->playAniByType(ESKCOOKINGTOOL_ANI_HOLD);
    tool->setLocalZOrder(kHeldZOrder);
    // Gives checkWhiskMoving its first position to compare with.
    _lastToolPos = tool->getPosition();
    if (_hand) {
        _hand->stopReminderAniAndHide();
    }
    return true;
}

void StirMilkshakeMaterialWindow::onTouchMoved(eng::Touch* touch) {
    if (_inputLock || _finished || !_heldTool) {
        return;
    }
    // The tool moves first and is tested afterwards, so the walls limit it from the move after the
    // one that brought it into the bowl.
    setSkToolPos(touch->getDelta());
    checkCollisionAndMoveTool();
}

void StirMilkshakeMaterialWindow::setSkToolPos(const eng::Vec2& delta) {
    const eng::Vec2 from = _heldTool->getPosition();
    eng::Vec2 to = from + delta;
    // Side walls and floor hold the tool, but there is no upper limit, so the way out of the bowl
    // is upwards. With an area from x 100 to 500, the tool stays between 120 and 480. The mixer's
    // floor is 35 higher than the whisk's.
    if (_inBowl) {
        const bool whisk = _heldTool == _stirrer;
        const float right = _bowlArea.getMaxX() - kWallMargin;
        const float left = _bowlArea.getMinX() + kWallMargin;
        if (to.x >= right) {
            to.x = right;
            // Splashes on arrival at the wall. While the whisk is pushed on against it, the old x
            // already equals the limit and no further splash is made.
            if (whisk && from.x != right) {
                splash(true);
            }
        } else if (to.x <= left) {
            to.x = left;
            if (whisk && from.x != left) {
                splash(false);
            }
        }
        const float floor = _bowlArea.getMinY() + (whisk ? kWhiskFloor : kMixerFloor);
        if (to.y <= floor) {
            to.y = floor;
        }
    }
    _heldTool->setPosition(to);
}

void StirMilkshakeMaterialWindow::splash(bool rightWall) {
    if (!_bowlBack) {
        return;
    }
    eng::ParticleSystemQuad* drops = eng::ParticleSystemQuad::create(rightWall ? kRightSplash : kLeftSplash);
    if (!drops) {
        return;
    }
    const eng::Size bowl = _bowlBack->getContentSize();
    // In a bowl 500 wide, the right splash is at x 420 and the left one at x 80.
    const float x = rightWall ? bowl.width - kSplashInset : kSplashInset;
    drops->setPosition(x, bowl.height / 2.0f + kSplashRise);
    drops->setAutoRemoveOnFinish(true);
    _bowlBack->addChild(drops, kSplashZOrder, rightWall ? kRightSplashTag : kLeftSplashTag);
}

bool StirMilkshakeMaterialWindow::touchesBowl(SkCookingTools* tool) const {
    // The area's corner is converted to the space around the skeleton's anchor, since the
    // intersection test is made from there.
    const eng::Vec2 corner = tool->getSkCookingToolAni()->convertToNodeSpaceAR(_bowlArea.origin);
    return tool->checkIntersectsRectSkAni(corner, _bowlArea);
}

void StirMilkshakeMaterialWindow::checkCollisionAndMoveTool() {
    if (touchesBowl(_heldTool)) {
        _heldTool->setLocalZOrder(kInBowlZOrder);
        // Contact goes on for many moves, but stirring is started on the first one. The flag is
        // cleared once the tool is outside, so coming back starts it again.
        if (!_inBowl) {
            startStirring();
        }
        return;
    }
    pauseContent();
    unschedule(kMoveCheck);
    _heldTool->setLocalZOrder(kPickedZOrder);
    stopStirSound();
    unschedule(kStirCountdown);
    _inBowl = false;
}

void StirMilkshakeMaterialWindow::startStirring() {
    // The stirring animation is set once in the whole step. Later entries resume it where
    // pauseContent stopped it.
    if (!_contentStarted && _content) {
        _content->setVisible(true);
        _content->setAnimation(0, kContentStirring, false);
        _contentStarted = true;
    }
    // The mixer gets no movement check: its time counts while it is held still in the bowl too.
    if (_heldTool == _stirrer) {
        startSchedule(kMoveCheck, &StirMilkshakeMaterialWindow::checkWhiskMoving);
    }
    resumeContent();
    playStirSound();
    startSchedule(kStirCountdown, &StirMilkshakeMaterialWindow::countStirring);
    _inBowl = true;
}

void StirMilkshakeMaterialWindow::resumeContent() {
    if (_content) {
        _content->resume();
    }
    // The tag check keeps a second effect from being added while one is still attached to the
    // mixer.
    if (_blender && _heldTool == _blender && !_blender->getChildByTag(kMixerEffectTag)) {
        if (eng::ParticleSystemQuad* effect = eng::ParticleSystemQuad::create(kMixerEffect)) {
            if (const eng::Bone* bone = _blender->getSkCookingToolAni()->findBone(kMixerEffectBone)) {
                effect->setPosition(bone->getWorldX(), bone->getWorldY());
            }
            _blender->addChild(effect, kStandZOrder + 1, kMixerEffectTag);
        }
    }
}

void StirMilkshakeMaterialWindow::pauseContent() {
    if (_content) {
        _content->pause();
    }
    if (_blender && _heldTool == _blender) {
        _blender->removeChildByTag(kMixerEffectTag, true);
    }
}

void StirMilkshakeMaterialWindow::playStirSound() {
    playLoopSound(_heldTool == _blender ? kSoundMixer : kSoundWhisk);
}

void StirMilkshakeMaterialWindow::stopStirSound() {
    stopLoopSound();
}

void StirMilkshakeMaterialWindow::startSchedule(const char* key,
                                                void (StirMilkshakeMaterialWindow::*step)(float)) {
    // Does nothing while the key is running, so checkWhiskMoving can ask for the countdown on each
    // call without starting it again.
    if (!isScheduled(key)) {
        schedule([this, step](float dt) { (this->*step)(dt); }, key);
    }
}

void StirMilkshakeMaterialWindow::checkWhiskMoving(float) {
    // Compares the position with the one seen on the previous call. Unchanged means the whisk
    // rests: content and countdown stop until a later call finds it moved.
    if (_stirrer->getPosition() == _lastToolPos) {
        stopStirSound();
        pauseContent();
        unschedule(kStirCountdown);
    } else {
        resumeContent();
        startSchedule(kStirCountdown, &StirMilkshakeMaterialWindow::countStirring);
    }
    _lastToolPos = _stirrer->getPosition();
}

void StirMilkshakeMaterialWindow::countStirring(float dt) {
    _stirTimeLeft -= dt;
    if (_stirTimeLeft > 0.0f) {
        return;
    }
    // Set to exactly zero, because onTouchEnded and onToolHome compare with 0.0f to learn that
    // stirring is complete. A small negative rest would send the player into another round.
    _stirTimeLeft = 0.0f;
    stopStirSound();
    pauseContent();
    unschedule(kStirCountdown);
    _heldTool->setTouchEnable(false);
    _inBowl = false;
    unschedule(kMoveCheck);
    moveToolToInitPos();
}

void StirMilkshakeMaterialWindow::countIdle(float dt) {
    _idleTimeLeft -= dt;
    if (_idleTimeLeft > 0.0f) {
        return;
    }
    _idleTimeLeft = 0.0f;
    moveToolToInitPos();
    unschedule(kIdleCountdown);
}

void StirMilkshakeMaterialWindow::onTouchEnded(eng::Touch*) {
    // Stirring can be completed while the finger is still down. The tool is then already on its
    // way home, and the release must not send it a second time.
    if (_inputLock || _finished || _stirTimeLeft == 0.0f || !_heldTool) {
        return;
    }
    pauseContent();
    stopStirSound();
    const bool inside = touchesBowl(_heldTool);
    if (_heldTool == _blender) {
        if (_inBowl) {
            unschedule(kStirCountdown);
        }
        moveToolToInitPos();
    } else if (inside) {
        // The whisk was let go inside the bowl: it stays there, the hand shows the circling
        // reminder at it, and countIdle takes it home unless it is picked up in time.
        if (_hand) {
            _hand->playReminderRotatePoint(_heldTool->getPosition());
        }
        startSchedule(kIdleCountdown, &StirMilkshakeMaterialWindow::countIdle);
        unschedule(kStirCountdown);
        unschedule(kMoveCheck);
    } else {
        if (_hand) {
            _hand->stopReminderAniAndHide();
        }
        unschedule(kStirCountdown);
        moveToolToInitPos();
    }
}

void StirMilkshakeMaterialWindow::moveToolToInitPos() {
    if (_blender && _heldTool == _blender) {
        _blender->removeChildByTag(kMixerEffectTag, true);
    }
    // Input stays locked until the callback runs at home, so neither tool can be taken during the
    // flight.
    _inputLock = true;
    _heldTool->setTouchEnable(false);
    _heldTool->moveToInitPos(eng::CallFunc::create([this] { onToolHome(); }));
}

void StirMilkshakeMaterialWindow::onToolHome() {
    _inputLock = false;
    _inBowl = false;
    for (SkCookingTools* tool : tools()) {
        tool->setTouchEnable(true);
        tool->setLocalZOrder(kStandZOrder);
    }
    // Some stirring is still to do: the remaining time is kept, and the hand shows the way to the
    // bowl again.
    if (_stirTimeLeft != 0.0f) {
        playReminderMoveTool();
        return;
    }
    _finished = true;
    for (SkCookingTools* tool : tools()) {
        tool->setTouchEnable(false);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(kWellDoneDelay),
                                    eng::CallFunc::create([this] { playWellDonwAni(); })));
}

std::vector<SkCookingTools*> StirMilkshakeMaterialWindow::tools() const {
    std::vector<SkCookingTools*> made;
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one.
    for (SkCookingTools* tool :
         {static_cast<SkCookingTools*>(_stirrer), static_cast<SkCookingTools*>(_blender)}) {
        if (tool) {
            made.push_back(tool);
        }
    }
    return made;
}

void StirMilkshakeMaterialWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

eng::RenderTexture* StirMilkshakeMaterialWindow::getPictureRender() {
    return pictureOfLayout();
}
