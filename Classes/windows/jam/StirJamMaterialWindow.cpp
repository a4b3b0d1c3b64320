/*
 * Runs the jam stirring step from falling fruit to finished batter. init builds the scene and
 * starts the fruit drop; touch input opens only after the fourth piece has landed. From then on
 * each finger move shifts the current tool and tests it against the bowl, which starts or stops
 * the batter animation, the sound and the countdown together. The countdown is shared by both
 * tools and survives pauses, so separate stretches of stirring add up. When it reaches zero the
 * tool travels home, and its arrival ends the step. _curTool, _stirring, _returning and _finished
 * decide what a touch may do.
 */
#include "windows/jam/StirJamMaterialWindow.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/ImageView.hpp"
#include "platform/SoundManage.hpp"
#include "props/Blender.hpp"
#include "props/BoneEffect.hpp"
#include "props/SkHand.hpp"
#include "props/Stirrer.hpp"
#include "windows/jam/Batter.hpp"

namespace {

constexpr RES_SOUND_ID kSoundButton = 4;
constexpr RES_SOUND_ID kSoundMixer = 2;
constexpr RES_SOUND_ID kSoundWhisk = 12;
constexpr RES_SOUND_ID kSoundFruitIn = 9;
// These three are stems without number or extension; particleFileOf completes them for the chosen
// jam.
constexpr const char* kMixerEffect = "Particles/effect_jiaobanwusijian";
constexpr const char* kRightWallSplash = "Particles/effect_shoudongjiaobanwusijian_r";
constexpr const char* kLeftWallSplash = "Particles/effect_shoudongjiaobanwusijian_l";
constexpr const char* kMixerEffectBone = "effect";
constexpr const char* kCutdownKey = "cutdownTime";
constexpr const char* kCheckMoveKey = "checkTouchMove";
constexpr const char* kIdleKey = "cutDownIdleTime";
// A tool's depth follows its state: 1 on its stand, 2 while it touches the bowl, 4 when moved
// outside it and 5 from the moment it is picked up until the first move. The hand at 10 stays
// above them.
constexpr int kToolZOrder = 1;
constexpr int kInBowlZOrder = 2;
constexpr int kTakenZOrder = 4;
constexpr int kHeldZOrder = 5;
constexpr int kHandZOrder = 10;
constexpr int kFruitPanelZOrder = 5;
constexpr int kSplashZOrder = 5;
constexpr float kBatterDrop = 32.0f;
constexpr float kSplashInset = 80.0f;
constexpr float kSplashRise = 20.0f;
// Counts from 1 and names the piece whose landing starts the batter's fruit animation. It is the
// fourth of five, so one more piece is still falling at that moment.
constexpr int kLastFallingFruit = 4;
constexpr float kFruitFall = 300.0f;
constexpr float kListenAfterSinking = 0.5f;
constexpr float kWellDoneDelay = 0.5f;

SoundManage* sound() {
    return SoundManage::getInstance();
}

} // namespace

// The step's images are loaded here and cleared in the destructor, so they stay loaded for the
// window's whole life.
StirJamMaterialWindow::StirJamMaterialWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_STIR_JAM_MATERIAL);
}

StirJamMaterialWindow::~StirJamMaterialWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_STIR_JAM_MATERIAL);
}

bool StirJamMaterialWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    // The order matters: initUI finds the widgets the later calls use, initSkeletonAni creates the
    // batter that names the fruit picture, and initDropImgFruit collects the pictures that
    // playDorpFruitAction animates.
    initUI();
    initSkeletonAni();
    initDropImgFruit();
    initTools();
    initSkHand();
    playDorpFruitAction();
    initSkAni();
    return true;
}

// The last two digits of the stored tag are the jam type, so a tag of 203 gives 3.
int StirJamMaterialWindow::jamType() const {
    return Player::getInstance()->getSelectStirJamFlaverTag() % 100;
}

// Type 3 turns a stem into stem + "06.plist". The single leading zero fits types 0 to 9, which
// give the digits 9 down to 0.
std::string StirJamMaterialWindow::particleFileOf(const std::string& stem, int jamType) {
    return stem + "0" + std::to_string(9 - jamType) + ".plist";
}

void StirJamMaterialWindow::initUI() {
    loadLayout(EWINDOW_INDEX_STIR_JAM_MATERIAL);
    fitBackground();
    bindStepButtons();
    _collisionPanel = findWidget("Panel_Collision");
    if (_collisionPanel) {
        const eng::Size size = _collisionPanel->getContentSize();
        // The rectangle is in the coordinates of the panel's parent. It is read once here, so
        // moving or resizing the panel later would leave the walls and floor of setSkToolPos where
        // they were.
        _collisionRect = eng::Rect(_collisionPanel->getPositionX(), _collisionPanel->getPositionY(), size.width,
                                   size.height);
    }
    _bowl = findWidget("Image_bowl_back");
    _electricPlace = findWidget("ani_item_diandong.png");
    _whiskPlace = findWidget("ani_item_shoudong.png");
    // The two place widgets only mark where the tools stand; initTools puts the skeleton tools at
    // their positions.
    setNodeVisible(_electricPlace, false);
    setNodeVisible(_whiskPlace, false);
}

void StirJamMaterialWindow::initSkeletonAni() {
    _batter = eng::makeAutoreleased<Batter>();
    if (!_batter || !_bowl) {
        // Without a bowl the batter has no parent, so the pointer is cleared and the later null
        // checks skip the batter work.
        _batter = nullptr;
        return;
    }
    _batter->initAniNameWithJamType(jamType());
    const eng::Size bowl = _bowl->getContentSize();
    // Centred in the bowl and lowered by 32: a bowl of 400 by 300 puts the batter at (200, 118).
    _batter->setPosition(bowl.width / 2, bowl.height / 2 - kBatterDrop);
    _bowl->addChild(_batter, 0);
    _batter->playAniWithAniName(_batter->getBatterWithoutFruitStaticAniName(), false);
}

void StirJamMaterialWindow::initDropImgFruit() {
    eng::ui::Widget* panel = findWidget("Panel_Fruit");
    if (!panel) {
        return;
    }
    panel->setLocalZOrder(kFruitPanelZOrder);
    panel->setPositionY(panel->getPositionY() * screenScaleH);
    // The panel's child order becomes the falling order. Children that are not pictures are
    // skipped, and the pictures stay hidden until their turn.
    for (eng::Node* child : panel->getChildren()) {
        auto* picture = dynamic_cast<eng::ui::ImageView*>(child);
        if (!picture) {
            continue;
        }
        if (_batter) {
            picture->loadTexture(_batter->getFruitDropImgName());
        }
        picture->setVisible(false);
        _fallingFruit.push_back(picture);
    }
}

void StirJamMaterialWindow::initTools() {
    if (!_layout) {
        return;
    }
    _whisk = eng::makeAutoreleased<Stirrer>();
    if (_whisk && _whiskPlace) {
        _layout->addChild(_whisk, kToolZOrder);
        _whisk->setPosition(_whiskPlace->getPosition());
        // The stand position is also stored as the initial one, which is where moveToInitPos takes
        // the tool back to.
        _whisk->setInitPos(_whiskPlace->getPosition());
        _whisk->playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    }
    _mixer = eng::makeAutoreleased<Blender>();
    if (_mixer && _electricPlace) {
        _layout->addChild(_mixer, kToolZOrder);
        _mixer->setPosition(_electricPlace->getPosition());
        _mixer->setInitPos(_electricPlace->getPosition());
        _mixer->setTag(_electricPlace->getTag());
        _mixer->playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    }
}

void StirJamMaterialWindow::initSkHand() {
    _hand = eng::makeAutoreleased<SkHand>();
    if (!_hand || !_layout) {
        _hand = nullptr;
        return;
    }
    _layout->addChild(_hand, kHandZOrder);
    if (_whiskPlace) {
        _hand->setPosition(_whiskPlace->getPosition());
    }
    _hand->setVisible(false);
    _hand->playFadeIn(1.0f, 1.0f, nullptr);
}

// Piece k waits 0.5 + 0.5k seconds, fades in for 0.2 and falls for 0.7 while shrinking and fading.
// Piece 1 therefore lands at 1.9 seconds, piece 4 at 3.4 and piece 5 at 3.9. Touch input hangs on
// piece 4, so the panel needs at least four pictures for the step to become playable.
void StirJamMaterialWindow::playDorpFruitAction() {
    if (_fallingFruit.size() < kFallingFruit) {
        eng::log("StirJamMaterialWindow: \"Panel_Fruit\" holds %zu pictures, %d are needed", _fallingFruit.size(),
                 kFallingFruit);
    }
    // The second bound keeps the loop inside the list when the panel holds fewer than five
    // pictures.
    for (int k = 1; k <= kFallingFruit && k <= static_cast<int>(_fallingFruit.size()); ++k) {
        eng::ui::ImageView* picture = _fallingFruit[k - 1];
        picture->setVisible(true);
        picture->setOpacity(0);
        auto* landed = eng::CallFunc::create([this, k] {
            sound()->playSound(kSoundFruitIn);
            if (k == kLastFallingFruit) {
                playFadeInDropFruit();
            }
        });
        picture->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.5f + 0.5f * static_cast<float>(k)), eng::FadeIn::create(0.2f),
            eng::Spawn::create(eng::MoveBy::create(0.7f, eng::Vec2(0.0f, -kFruitFall)), eng::FadeOut::create(0.7f),
                               eng::ScaleTo::create(0.7f, 0.5f)),
            landed));
    }
}

void StirJamMaterialWindow::playFadeInDropFruit() {
    if (_batter) {
        _batter->playAniWithAniName(_batter->getFruitFadeInAniName(), false);
    }
    if (!_layout) {
        return;
    }
    // Half a second after piece 4 lands is 3.9 seconds into the drop, when piece 5 lands too, so
    // the player gets control as the fall ends.
    _layout->runAction(eng::Sequence::create(eng::DelayTime::create(kListenAfterSinking), eng::CallFunc::create([this] {
        addTouchListener();
        playReminderMoveTool();
    })));
}

void StirJamMaterialWindow::addTouchListener() {
    // The flag keeps a second call from registering the same handlers twice, which would apply
    // each finger move to the tool twice.
    if (_touchListening || !_layout) {
        return;
    }
    listenToTouches(
        _layout, [this](eng::Touch* touch) { return onTouchBegan(touch); },
        [this](eng::Touch* touch) { onTouchMoved(touch); }, [this](eng::Touch* touch) { onTouchEnded(touch); });
    _touchListening = true;
}

void StirJamMaterialWindow::playReminderMoveTool() {
    if (_hand && _whiskPlace && _bowl) {
        _hand->playReminderMoveAniFromBeginToEnd(_whiskPlace->getPosition(), _bowl->getPosition(), -2, 0.0f);
    }
}

void StirJamMaterialWindow::playReminderStirMaterial() {
    if (_hand && _whisk) {
        _hand->playReminderRotatePoint(_whisk->getPosition());
    }
}

void StirJamMaterialWindow::stopReminderStirMaterial() {
    if (_hand) {
        _hand->stopReminderAniAndHide();
    }
}

// Also false when no tool is held, so callers that go on to use _curTool need their own null
// check.
bool StirJamMaterialWindow::isWhisk() const {
    return _curTool && _curTool == _whisk;
}

bool StirJamMaterialWindow::onTouchBegan(eng::Touch* touch) {
    if (_returning || _finished) {
        return false;
    }
    const eng::Vec2 location = touch->getLocation();
    // The finger's position is converted into the tool skeleton's own space before the hit test,
    // so the test follows the tool wherever it stands.
    auto touches = [&location](SkCookingTools* tool) {
        return tool && tool->getSkCookingToolAni() &&
               tool->checkTouchInSkAni(tool->getSkCookingToolAni()->convertToNodeSpace(location));
    };
    // The whisk is tested first and wins where both tools lie under the finger.
    if (touches(_whisk)) {
        sound()->playSound(kSoundButton);
        _curTool = _whisk;
        _whisk->setLocalZOrder(kTakenZOrder);
        if (_mixer) {
            _mixer->setTouchEnable(false);
        }
        _whisk->playAniByType(ESKCOOKINGTOOL_ANI_HOLD);
        // The whisk may have been left in the bowl with its idle countdown running. Taking it
        // again cancels that and restores the full five seconds. Clearing _stirring makes the next
        // move in the bowl count as a fresh entry, which restarts the sound, the animation and the
        // timers.
        unschedule(kIdleKey);
        _idleTime = kIdleTime;
        _stirring = false;
    } else if (touches(_mixer)) {
        sound()->playSound(kSoundButton);
        _curTool = _mixer;
        _mixer->setLocalZOrder(kTakenZOrder);
        if (_whisk) {
            _whisk->setTouchEnable(false);
        }
        _mixer->playAniByType(ESKCOOKINGTOOL_ANI_HOLD);
    } else {
        return false;
    }
    _curTool->setLocalZOrder(kHeldZOrder);
    // Gives checkTouchMove a starting point, so its first comparison is made against where the
    // tool was picked up.
    _lastToolPos = _curTool->getPosition();
    if (_hand) {
        _hand->stopReminderAniAndHide();
    }
    return true;
}

void StirJamMaterialWindow::onTouchMoved(eng::Touch* touch) {
    if (_returning || _finished || !_curTool) {
        return;
    }
    // The tool moves before the bowl test, so the test sees the new position. The walls apply only
    // once _stirring is set, so the move that enters the bowl is not clamped; the next one is.
    setSkToolPos(touch->getDelta());
    checkCollisionAndMoveTool();
}

// While stirring, the tool is held 20 inside the left and right edges and above a floor that
// depends on the tool. With an area starting at x 100 and 300 wide, x stays between 120 and 380.
// There is no upper limit, which is how the tool can be lifted out.
void StirJamMaterialWindow::setSkToolPos(const eng::Vec2& delta) {
    if (!_curTool) {
        return;
    }
    const eng::Rect& area = _collisionRect;
    const eng::Vec2 old = _curTool->getPosition();
    float x = old.x + delta.x;
    float y = old.y + delta.y;
    if (_stirring) {
        const float right = area.origin.x + area.size.width - kWallMargin;
        const float left = area.origin.x + kWallMargin;
        if (x >= right) {
            x = right;
            // Splashes only on arrival at the wall: once clamped, old.x equals the limit, so
            // pushing on against it adds no more.
            if (isWhisk() && old.x != right) {
                addManulaStirLeftPart();
            }
        } else if (x <= left) {
            x = left;
            if (isWhisk() && old.x != left) {
                addManulaStirRightPart();
            }
        }
        y = std::max(y, area.origin.y + (isWhisk() ? kWhiskFloor : kMixerFloor));
    }
    _curTool->setPosition(x, y);
}

bool StirJamMaterialWindow::toolTouchesBowl() const {
    if (!_curTool || !_curTool->getSkCookingToolAni() || !_collisionPanel) {
        return false;
    }
    // The panel's position goes from its parent's space through world space into the tool
    // skeleton's space, because the two nodes have different parents.
    const eng::Vec2 corner =
        _curTool->getSkCookingToolAni()->convertToNodeSpace(_collisionPanel->getParent()->convertToWorldSpace(
            _collisionPanel->getPosition()));
    return _curTool->checkIntersectsRectSkAni(corner, _collisionRect);
}

void StirJamMaterialWindow::checkCollisionAndMoveTool() {
    if (!_curTool) {
        return;
    }
    if (toolTouchesBowl()) {
        _curTool->setLocalZOrder(kInBowlZOrder);
        // Already stirring means the sound and timers were started on entry; going on would start
        // them again with each finger move.
        if (_stirring) {
            return;
        }
        // The stirring animation is started once. Later entries resume it where it was paused, so
        // the batter's progress is kept.
        if (!_bowlStarted) {
            playSkeletonAni();
        }
        // Only the whisk is watched for movement. The mixer's time counts for as long as it is in
        // the bowl, even when held still.
        if (isWhisk()) {
            schedule([this](float dt) { checkTouchMove(dt); }, kCheckMoveKey);
        }
        resumSkeletonAni();
        playStirSound();
        schedule([this](float dt) { cutdownTime(dt); }, kCutdownKey);
        _stirring = true;
        return;
    }
    // Runs on each move outside the bowl, not just on leaving, so these calls must bear repeating.
    pauseSkeletonAni();
    if (isWhisk()) {
        unschedule(kCheckMoveKey);
    }
    _curTool->setLocalZOrder(kTakenZOrder);
    stopStirSound();
    unschedule(kCutdownKey);
    _stirring = false;
}

// Compares the whisk's position with that of the previous tick. No change pauses the batter and
// the countdown. A whisk pressed into a wall and the floor also counts as still, since clamping
// leaves its position unchanged.
void StirJamMaterialWindow::checkTouchMove(float) {
    if (!_curTool) {
        return;
    }
    if (_curTool->getPosition() == _lastToolPos) {
        stopStirSound();
        pauseSkeletonAni();
        unschedule(kCutdownKey);
    } else {
        resumSkeletonAni();
        if (!isScheduled(kCutdownKey)) {
            schedule([this](float dt) { cutdownTime(dt); }, kCutdownKey);
        }
    }
    _lastToolPos = _curTool->getPosition();
}

void StirJamMaterialWindow::cutdownTime(float dt) {
    // The remainder is never refilled, so 2.5 seconds with the whisk and 3.5 with the mixer
    // complete the six.
    _remainingStirTime -= dt;
    if (_remainingStirTime > 0.0f) {
        return;
    }
    // Exactly zero marks the stirring as done: onTouchEnded then ignores the finger's release, and
    // moveToolToInitPosEnd ends the step instead of offering another round.
    _remainingStirTime = 0.0f;
    stopStirSound();
    pauseSkeletonAni();
    unschedule(kCutdownKey);
    if (_curTool) {
        _curTool->setTouchEnable(false);
    }
    _stirring = false;
    if (isWhisk()) {
        unschedule(kCheckMoveKey);
    }
    moveToolToInitPos();
}

void StirJamMaterialWindow::onTouchEnded(eng::Touch*) {
    if (_returning || _finished || _remainingStirTime <= 0.0f || !_curTool) {
        return;
    }
    pauseSkeletonAni();
    stopStirSound();
    const bool inBowl = toolTouchesBowl();
    // The mixer goes home whenever it is released. The whisk stays if let go in the bowl, with a
    // stirring hint and an idle countdown, and goes home only when that runs out or when it is
    // released outside.
    if (!isWhisk()) {
        if (inBowl) {
            unschedule(kCutdownKey);
        }
        moveToolToInitPos();
        return;
    }
    unschedule(kCutdownKey);
    if (inBowl) {
        playReminderStirMaterial();
        schedule([this](float dt) { cutDownIdleTime(dt); }, kIdleKey);
        unschedule(kCheckMoveKey);
    } else {
        stopReminderStirMaterial();
        moveToolToInitPos();
    }
}

void StirJamMaterialWindow::cutDownIdleTime(float dt) {
    _idleTime -= dt;
    if (_idleTime > 0.0f) {
        return;
    }
    _idleTime = 0.0f;
    unschedule(kIdleKey);
    moveToolToInitPos();
}

void StirJamMaterialWindow::moveToolToInitPos() {
    removeStirPart();
    if (!_curTool) {
        return;
    }
    // Touches are refused from here until moveToolToInitPosEnd runs, so the tool cannot be grabbed
    // on its way. _curTool stays set until then.
    _returning = true;
    _curTool->setTouchEnable(false);
    _curTool->moveToInitPos(eng::CallFunc::create([this] { moveToolToInitPosEnd(); }));
}

void StirJamMaterialWindow::moveToolToInitPosEnd() {
    _returning = false;
    _stirring = false;
    for (SkCookingTools* tool : {static_cast<SkCookingTools*>(_whisk), static_cast<SkCookingTools*>(_mixer)}) {
        if (tool) {
            tool->setTouchEnable(true);
            tool->setLocalZOrder(kToolZOrder);
        }
    }
    _curTool = nullptr;
    // With time left, both tools are free again and the hint returns. At zero, _finished shuts out
    // further touches before the half-second wait for the closing sequence.
    if (_remainingStirTime > 0.0f) {
        playReminderMoveTool();
        return;
    }
    _finished = true;
    for (SkCookingTools* tool : {static_cast<SkCookingTools*>(_whisk), static_cast<SkCookingTools*>(_mixer)}) {
        if (tool) {
            tool->setTouchEnable(false);
        }
    }
    if (_layout) {
        _layout->runAction(eng::Sequence::create(eng::DelayTime::create(kWellDoneDelay),
                                                 eng::CallFunc::create([this] { playWellDonwAni(); })));
    }
}

void StirJamMaterialWindow::playSkeletonAni() {
    if (!_batter) {
        return;
    }
    _bowlStarted = true;
    _batter->setVisible(true);
    _batter->playAniWithAniName(_batter->getBatterStirAniName(), false);
}

// Freezes the batter and removes the mixer's particles as well; resumSkeletonAni undoes both,
// adding particles only if the mixer is the current tool.
void StirJamMaterialWindow::pauseSkeletonAni() {
    if (_batter && _batter->getSkAniBatter()) {
        _batter->getSkAniBatter()->pause();
    }
    removeStirPart();
}

void StirJamMaterialWindow::resumSkeletonAni() {
    if (_batter && _batter->getSkAniBatter()) {
        _batter->getSkAniBatter()->resume();
    }
    if (_curTool && _curTool == _mixer) {
        addStirPart();
    }
}

void StirJamMaterialWindow::addStirPart() {
    if (!_mixer || _curTool != _mixer || !_mixer->getSkCookingToolAni() ||
        _mixer->getSkCookingToolAni()->getChildByTag(kMixerEffectTag)) {
        return;
    }
    placeBoneEffect(_mixer->getSkCookingToolAni(), particleFileOf(kMixerEffect, jamType()), kMixerEffectBone,
                    kMixerEffectTag);
}

void StirJamMaterialWindow::removeStirPart() {
    if (_mixer && _mixer->getSkCookingToolAni()) {
        _mixer->getSkCookingToolAni()->removeChildByTag(kMixerEffectTag);
    }
}

void StirJamMaterialWindow::addSplash(const std::string& stem, int tag, float x) {
    if (!_bowl) {
        return;
    }
    eng::ParticleSystemQuad* splash = eng::ParticleSystemQuad::create(particleFileOf(stem, jamType()));
    if (!splash) {
        return;
    }
    // Each splash removes itself when its particles end, so nothing here has to track it.
    splash->setAutoRemoveOnFinish(true);
    splash->setPosition(x, _bowl->getContentSize().height / 2 + kSplashRise);
    _bowl->addChild(splash, kSplashZOrder, tag);
}

// Despite its name this serves the right wall: in a bowl 400 wide the splash sits at x 320, and
// addManulaStirRightPart puts its own at 80.
void StirJamMaterialWindow::addManulaStirLeftPart() {
    if (_bowl) {
        addSplash(kRightWallSplash, kLeftWallSplashTag, _bowl->getContentSize().width - kSplashInset);
    }
}

void StirJamMaterialWindow::addManulaStirRightPart() {
    addSplash(kLeftWallSplash, kRightWallSplashTag, kSplashInset);
}

// Picks the loop by the current tool, so _curTool must be set before the call.
void StirJamMaterialWindow::playStirSound() {
    playLoopSound(isWhisk() ? kSoundWhisk : kSoundMixer);
}

void StirJamMaterialWindow::stopStirSound() {
    stopLoopSound();
}

void StirJamMaterialWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

eng::RenderTexture* StirJamMaterialWindow::getPictureRender() {
    return pictureOfLayout();
}
