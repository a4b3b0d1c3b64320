/*
 * Puts a window's layout, buttons, touches and result animations to work around one layout
 * pointer, which loadLayout sets. A cooking step therefore loads its layout first, then calls
 * bindStepButtons and initSkAni, as both look into that layout. Playing a result animation drives
 * the rest through the skeleton's listeners: its start hides the buttons and raises the
 * touch-swallowing layer, its events add sparkles and sounds, and its end gives the buttons back,
 * shows OK or goes on, depending on _stepSucceeded and the animation's name. _btnActive is the
 * state shared by this cycle and the back key.
 */
#include "windows/WindowBase.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/MessageTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Ease.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerKeyboard.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/skeleton/Armature.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGame.hpp"
#include "vex/Random.hpp"
#include "windows/WindowRecipes.hpp"

namespace {

constexpr RES_SOUND_ID kSoundButton = 4;
constexpr RES_SOUND_ID kSoundFirework = 8;
constexpr RES_SOUND_ID kSoundGreat = 11;
constexpr RES_SOUND_ID kSoundWellDone = 37;
constexpr int kJamStirringScene = 11;
constexpr int kJamFlavourScene = 8;
constexpr int kSaveSuccessMessage = 2;
constexpr int kInformationBox = 0;

namespace wellDone = WindowRecipes::wellDone;
namespace fireworks = WindowRecipes::fireworks;
namespace zOrder = WindowRecipes::zOrder;

constexpr float kMiniGameWait = 1.0f;

SoundManage* sound() {
    return SoundManage::getInstance();
}

} // namespace

WindowBase::WindowBase() {
    _keyboardListener = eng::EventListenerKeyboard::create();
    // The callbacks go through the virtual key methods, so a derived window hears keys by
    // overriding them and registers no listener of its own.
    _keyboardListener->onKeyPressed = [this](eng::KeyCode key, eng::Event* event) {
        onKeyPressed(key, event);
    };
    _keyboardListener->onKeyReleased = [this](eng::KeyCode key, eng::Event* event) {
        onKeyReleased(key, event);
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _keyboardListener, this);
}

WindowBase::~WindowBase() {
    // The listener's callbacks hold a bare `this`, so it has to leave the dispatcher before the
    // window's memory goes.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_keyboardListener);
    WindowsManager::getInstance()->saveLog();
}

void WindowBase::onExit() {
    stopLoopSound();
    eng::Layer::onExit();
}

// Does nothing by default: a cooking step that wants the back key overrides this and hands the key
// to leaveStepOnBackKey.
void WindowBase::onKeyPressed(eng::KeyCode, eng::Event*) {}

void WindowBase::onKeyReleased(eng::KeyCode, eng::Event*) {}

// On failure _layout keeps its earlier value, null for a fresh window, and nothing is added. The
// later lookups then return null, and the button helpers skip null widgets, so a window without
// its layout comes up bare.
eng::ui::Widget* WindowBase::loadLayout(EWINDOW_INDEX index) {
    const std::string path = WindowsPathTbl::getInstance()->getWindowPath(index);
    eng::ui::Widget* layout = eng::ui::LayoutReader::widgetFromJsonFile(path);
    if (!layout) {
        eng::log("WindowBase: the layout of window row %d (\"%s\") cannot be read", static_cast<int>(index),
                 path.c_str());
        return nullptr;
    }
    // Goes through the virtual setter, so a derived window that overrides it also learns of the
    // new layout.
    setMLayout(layout);
    addChild(layout);
    return layout;
}

eng::ui::Widget* WindowBase::findOptionalWidget(const std::string& name) const {
    return _layout ? eng::ui::Helper::seekWidgetByName(_layout, name) : nullptr;
}

eng::ui::Widget* WindowBase::findWidget(const std::string& name) const {
    eng::ui::Widget* widget = findOptionalWidget(name);
    // Without a layout nothing is noted: loadLayout has already logged that failure, and each
    // widget name would only repeat it.
    if (_layout && !widget) {
        eng::MissingContent::note(eng::MissingContent::Kind::Widget, name);
    }
    return widget;
}

// Meant to run once per loaded layout. The scale is set outright, but the position is multiplied
// from its current value, so a second call would move the background again. With factors 1.2 and
// 1.0, a background at (480, 320) goes to (576, 320).
void WindowBase::fitBackground() const {
    if (eng::ui::Widget* background = findWidget("bg")) {
        background->setScale(screenScaleW, screenScaleH);
        background->setPosition(background->getPositionX() * screenScaleW,
                                background->getPositionY() * screenScaleH);
    }
}

eng::RenderTexture* WindowBase::pictureOfLayout() const {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    eng::RenderTexture* picture =
        eng::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!picture) {
        return nullptr;
    }
    // A render texture is placed by its centre, so half the window's size makes the picture cover
    // the window exactly.
    picture->setPosition(window.width / 2.0f, window.height / 2.0f);
    picture->drawNode(_layout);
    return picture;
}

// The action runs on ENDED alone, so a touch that is cancelled triggers nothing. An empty onEnded
// is allowed and leaves a button that only makes its press sound.
void WindowBase::bindButton(eng::ui::Widget* button, std::function<void()> onEnded, bool pressSound) {
    if (!button) {
        return;
    }
    button->addTouchEventListener(
        [onEnded = std::move(onEnded), pressSound](eng::Ref*, TouchEventType event) {
            if (event == TouchEventType::BEGAN && pressSound) {
                sound()->playSound(kSoundButton);
            } else if (event == TouchEventType::ENDED && onEnded) {
                onEnded();
            }
        });
}

void WindowBase::setNodeVisible(eng::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

// Multiplies the current y, so it is for one call per node: with a factor of 1.1, y 200 becomes
// 220, and a second call would make it 242.
void WindowBase::scaleYByScreen(eng::Node* node) {
    if (node) {
        node->setPositionY(node->getPositionY() * screenScaleH);
    }
}

void WindowBase::setArrowActive(eng::ui::Widget* arrow, bool active) {
    if (arrow) {
        arrow->setBright(active);
        arrow->setTouchEnabled(active);
    }
}

void WindowBase::goOnFromFinishedStep() {
    SceneManager* flow = SceneManager::getInstance();
    if (flow->getCurScene() == kJamStirringScene) {
        flow->showScene(kJamFlavourScene);
    } else {
        flow->showNextScene();
    }
}

// Needs the layout loaded, as the buttons are looked up in it. Return and Next are expected in
// every step and are noted when absent; OK and the "Image_WellDone" picture are optional.
void WindowBase::bindStepButtons(std::function<void()> leave) {
    // Kept in a member because the Return button and the back key both call it; the default lambda
    // makes sure it is not empty once this method has run.
    _leaveStep = leave ? std::move(leave) : [] { SceneManager::getInstance()->showPreScene(); };
    _btnReturn = findWidget("Button_Return");
    _btnNext = findWidget("Button_Next");
    _btnOK = findOptionalWidget("Button_OK");
    // Reads _leaveStep when the touch ends, not when the button is bound, so a later
    // bindStepButtons call also changes where this button leads.
    bindButton(_btnReturn, [this] { _leaveStep(); });
    bindButton(_btnNext, [] { SceneManager::getInstance()->showNextScene(); });
    setNodeVisible(_btnNext, false);
    if (_btnOK) {
        _btnOK->setVisible(false);
        _btnOK->setTouchEnabled(true);
        _btnOK->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType event) { btnOKCallBack(sender, event); });
    }
    if (eng::ui::Widget* wellDone = findOptionalWidget("Image_WellDone")) {
        wellDone->setPositionY(wellDone->getPositionY() * screenScaleH);
        wellDone->setVisible(false);
    }
}

// A null _btnReturn or an empty _leaveStep means bindStepButtons has not run or found no button;
// the key is then ignored. During a result animation _btnActive is false and Return is hidden, so
// the key cannot leave the step halfway through it.
void WindowBase::leaveStepOnBackKey(eng::KeyCode key) {
    if (key != eng::KeyCode::Back || !_btnActive || !_btnReturn || !_btnReturn->isVisible() || !_leaveStep) {
        return;
    }
    // Cleared before leaving, so that a second press of the key while the scene changes stops at
    // the check above instead of skipping back two scenes.
    _btnActive = false;
    _btnReturn->setTouchEnabled(false);
    _leaveStep();
}

void WindowBase::setStepMenuVisible(bool visible) {
    setNodeVisible(_btnReturn, visible);
    if (visible) {
        WindowsManager::getInstance()->showMenuWindowMenuList();
    } else {
        WindowsManager::getInstance()->hideMenuWindowMenuList();
    }
}

// Touches are swallowed only when `began` returns true; returning false lets the touch go on to
// other listeners, and `moved` and `ended` are not called for it. The three functions are called
// unchecked, so each must be set.
void WindowBase::listenToTouches(eng::Node* target, std::function<bool(eng::Touch*)> began,
                                 std::function<void(eng::Touch*)> moved,
                                 std::function<void(eng::Touch*)> ended) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began = std::move(began)](eng::Touch* touch, eng::Event*) {
        return began(touch);
    };
    listener->onTouchMoved = [moved = std::move(moved)](eng::Touch* touch, eng::Event*) { moved(touch); };
    // `ended` is copied here and below, not moved, because two callbacks need it: moving it into
    // the first would leave the cancel callback with an empty function.
    listener->onTouchEnded = [ended](eng::Touch* touch, eng::Event*) { ended(touch); };
    listener->onTouchCancelled = [ended](eng::Touch* touch, eng::Event*) { ended(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               target);
}

eng::RenderTexture* WindowBase::pictureOfLayoutWithoutReturn() const {
    // Remembers whether Return was showing, so that taking a picture while it is hidden does not
    // bring it back afterwards. The change is undone before the method returns, which is why it
    // can be const for its callers.
    const bool returnShown = _btnReturn && _btnReturn->isVisible();
    setNodeVisible(_btnReturn, false);
    eng::RenderTexture* picture = pictureOfLayout();
    setNodeVisible(_btnReturn, returnShown);
    return picture;
}

void WindowBase::addPartOnMenuNext() {
    // The twinkle's tag doubles as the mark that this has been done, so repeated choices in a step
    // do not stack several twinkles on the button.
    if (!_btnNext || _btnNext->getChildByTag(kShowNextTag)) {
        return;
    }
    _btnNext->setVisible(true);
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("Particles/Ani_Component.json");
    eng::Armature* twinkle = eng::Armature::create("Ani_Component");
    // No child with the tag exists in this case, so the next call tries to create the twinkle
    // again.
    if (!twinkle) {
        return;
    }
    _btnNext->addChild(twinkle, kShowNextZOrder, kShowNextTag);
    twinkle->getAnimation()->play("ShowNext");
    const eng::Size& size = _btnNext->getContentSize();
    // A child's position is measured from its parent's lower left corner, so half the content size
    // centres the twinkle: (60, 40) on a button of 120 by 80.
    twinkle->setPosition(size.width / 2, size.height / 2);
}

void WindowBase::playLoopSound(RES_SOUND_ID id) {
    sound()->playSound(id, /* remember = */ true, /* loop = */ true);
    _loopSoundPlaying = true;
}

// stopSound takes no id, so the flag is what ties the call to this window. It also makes repeated
// calls harmless, for instance one from a step and another from onExit.
void WindowBase::stopLoopSound() {
    if (_loopSoundPlaying) {
        sound()->stopSound();
        _loopSoundPlaying = false;
    }
}

void WindowBase::showBtnOK() {
    if (_btnOK) {
        _btnOK->setVisible(true);
        // The layer was raised when the result animation started; it has to come down with OK's
        // arrival, so that touches reach the layout again.
        hideSwallowTouchLayout();
    }
}

void WindowBase::hideBtnOK() {
    setNodeVisible(_btnOK, false);
}

// The press shrinks or swells the button through ButtonAction, and the lift puts its scale back to
// 1 before going on. A cancelled touch does neither the reset nor the step change.
void WindowBase::btnOKCallBack(eng::Ref* sender, TouchEventType event) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (event == TouchEventType::BEGAN) {
        sound()->playSound(kSoundButton);
        ButtonAction(button);
    } else if (event == TouchEventType::ENDED) {
        if (button) {
            button->setScale(1.0f);
        }
        goOnFromFinishedStep();
        hideBtnOK();
    }
}

// Undoes hideBtnReturnAndNext except for Next, which is left as it is. Without a Return button,
// _btnActive and the swallowing layer are not changed either.
void WindowBase::showBtnReturnAndNext() {
    if (_btnReturn) {
        _btnReturn->setVisible(true);
        _btnActive = true;
        hideSwallowTouchLayout();
    }
    setNodeVisible(_btnRefresh, true);
    // The menu window is looked up first, so that it is shown only where one is registered.
    if (WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU)) {
        WindowsManager::getInstance()->showWindow(EWINDOW_TYPE_MENU);
    }
}

void WindowBase::hideBtnReturnAndNext() {
    // Turns off the back key too, since leaveStepOnBackKey checks this flag; hiding the buttons
    // alone would stop only touches on them.
    _btnActive = false;
    showSwallowTouchLayout();
    setNodeVisible(_btnReturn, false);
    setNodeVisible(_btnNext, false);
    setNodeVisible(_btnRefresh, false);
    if (WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_MENU)) {
        WindowsManager::getInstance()->hideWindow(EWINDOW_TYPE_MENU);
    }
}

// Creates a fresh layer on each call and keeps only the newest in the member, so it belongs in the
// window's set-up, once. It is fully transparent: the player sees no change while it takes the
// touches.
void WindowBase::initSwallowTouchLayout() {
    _swallowTouchLayout = eng::ui::Layout::create();
    _swallowTouchLayout->setContentSize(eng::Director::getInstance()->getWinSize());
    _swallowTouchLayout->setBackGroundColorOpacity(0);
    _swallowTouchLayout->setTouchEnabled(true);
    _swallowTouchLayout->setVisible(false);
    addChild(_swallowTouchLayout, zOrder::kSwallowLayer);
}

void WindowBase::showSwallowTouchLayout() {
    setNodeVisible(_swallowTouchLayout, true);
}

void WindowBase::hideSwallowTouchLayout() {
    setNodeVisible(_swallowTouchLayout, false);
}

void WindowBase::initSkAni() {
    // Made before the skeleton is tried, so the show and hide calls have their layer even when the
    // animation is missing.
    initSwallowTouchLayout();
    _skWellDone = eng::SkeletonAnimation::createWithJsonFile(wellDone::kJson, wellDone::kAtlas, 1.0f);
    if (!_skWellDone || !_layout) {
        eng::log("WindowBase: no well-done animation");
        // Drops the pointer also when the skeleton loaded but there is no layout to hold it. Null
        // is what the other methods test, so playResultAnimation then does nothing.
        _skWellDone = nullptr;
        return;
    }
    _skWellDone->setPosition(wellDone::kX, wellDone::kY * screenScaleH);
    _skWellDone->setScale(wellDone::kScale);
    _skWellDone->setVisible(false);
    _layout->addChild(_skWellDone, zOrder::kWellDone);
    _skWellDone->setStartListener([this](eng::TrackEntry&) { onWellDoneStart(); });
    _skWellDone->setEndListener([this](eng::TrackEntry& entry) { onWellDoneEnd(entry.getAnimationName()); });
    _skWellDone->setEventListener([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        onWellDoneEvent(event.getName(), event.getIntValue(), event.getStringValue());
    });
}

void WindowBase::onWellDoneStart() {
    hideBtnReturnAndNext();
    _btnActive = false;
    sound()->pauseBackgroundMusic();
}

// Three ways on: after a failed step the buttons return so the player can try again; after the
// well-done animation the player confirms with OK; after another animation, such as the great one,
// the flow goes on by itself.
void WindowBase::onWellDoneEnd(const std::string& animationName) {
    sound()->resumeBackgroundMusic();
    if (!_stepSucceeded) {
        showBtnReturnAndNext();
    } else if (animationName == wellDone::kWellDone) {
        showBtnOK();
    } else {
        goOnFromFinishedStep();
    }
}

// The skeleton file steers these effects: for the three effect events the string value names the
// particle file, and for "sound" the integer value is the sound's id. Other events are ignored.
void WindowBase::onWellDoneEvent(const std::string& eventName, int intValue, const std::string& stringValue) {
    if (eventName == "effect_lizi_zhuanquan" || eventName == "effect_star1" || eventName == "effect_star2") {
        addRandPart(stringValue);
    } else if (eventName == "sound") {
        sound()->playSound(intValue);
    }
}

void WindowBase::playResultAnimation(const char* animationName) {
    if (!_skWellDone) {
        return;
    }
    _skWellDone->setVisible(true);
    // Clears what the previous animation left on the bones and slots, so that a replay or a
    // different result starts from the same pose.
    _skWellDone->setToSetupPose();
    _skWellDone->setAnimation(0, animationName, false);
}

// The sound and the fireworks do not depend on the skeleton, so they play even where initSkAni
// could not load it.
void WindowBase::playWellDonwAni() {
    playResultAnimation(wellDone::kWellDone);
    sound()->playSound(kSoundWellDone);
    playFireworksPartActionAndGoToNextScene();
}

void WindowBase::playGreatAni() {
    playResultAnimation(wellDone::kGreat);
    sound()->playSound(kSoundGreat);
}

void WindowBase::playFrozenAni() {
    playResultAnimation(wellDone::kFrozen);
}

void WindowBase::playNotFrozenAni() {
    playResultAnimation(wellDone::kNotFrozen);
}

void WindowBase::hideSkAni() {
    if (_layout) {
        // The fireworks sequence runs on the layout, so this ends the bursts still to come. It
        // also stops other actions the layout itself is running, but not those of its children.
        _layout->stopAllActions();
    }
    if (_skWellDone) {
        _skWellDone->setToSetupPose();
        _skWellDone->setVisible(false);
    }
}

// Changes no scene itself: the way on comes from onWellDoneEnd and the OK button. The sequence
// runs on the layout so that hideSkAni can cut it short.
void WindowBase::playFireworksPartActionAndGoToNextScene() {
    if (!_layout) {
        return;
    }
    auto* burst = eng::CallFunc::create([this] {
        eng::ParticleSystemQuad* effect = eng::ParticleSystemQuad::create(fireworks::kFile);
        if (effect && _layout) {
            const eng::Size window = eng::Director::getInstance()->getWinSize();
            // The margin comes off both sides here and is added back once below, which keeps
            // bursts away from the edges. For a window 960 wide and a margin of 100, the random
            // span is 760 and it starts at 100. The window must be larger than twice the margin in
            // both directions.
            const long width = static_cast<long>(window.width) - 2 * fireworks::kMargin;
            const long height = static_cast<long>(window.height) - 2 * fireworks::kMargin;
            const long x = vex::Random::below(width) + fireworks::kMargin;
            const long y = vex::Random::below(height) + fireworks::kMargin;
            effect->setPosition(static_cast<float>(x), static_cast<float>(y));
            _layout->addChild(effect, zOrder::kFireworks);
        }
        // Outside the check, so each burst is heard even when its particle file cannot be loaded.
        sound()->playSound(kSoundFirework);
    });
    _layout->runAction(eng::Sequence::create(
        eng::Repeat::create(eng::Sequence::create(burst, eng::DelayTime::create(fireworks::kBetweenBursts)),
                            fireworks::kBursts),
        eng::DelayTime::create(fireworks::kAfterBursts)));
}

void WindowBase::addRandPart(const std::string& name) {
    // `name` is a file name relative to the particle folder: "star.plist" would load
    // "Particles/star.plist".
    eng::ParticleSystemQuad* sparkles = eng::ParticleSystemQuad::create("Particles/" + name);
    if (!sparkles || !_layout) {
        return;
    }
    if (_skWellDone) {
        sparkles->setPosition(_skWellDone->getPosition());
    }
    _layout->addChild(sparkles, zOrder::kSparkles);
}

void WindowBase::ButtonAction(eng::Node* node) {
    if (!node) {
        return;
    }
    // Stops a press animation still under way, so quick taps do not leave two sequences scaling
    // the same node. Other actions on the node, such as a pulse, end here as well.
    node->stopAllActions();
    node->runAction(WindowRecipes::scaleSequence(WindowRecipes::kButtonPress));
}

// Each half takes `duration`, so with 0.5 a full pulse lasts one second. Both scales are absolute,
// not relative to the node's current scale. Without stopFirst, earlier actions keep running, and
// one that also scales the node would compete with the pulse.
void WindowBase::PulseNode(eng::Node* node, float scaleUp, float scaleBack, float duration,
                           bool repeatForever, bool stopFirst) {
    if (!node) {
        return;
    }
    if (stopFirst) {
        node->stopAllActions();
    }
    auto* pulse =
        eng::Sequence::create(eng::EaseExponentialIn::create(eng::ScaleTo::create(duration, scaleUp)),
                              eng::EaseExponentialOut::create(eng::ScaleTo::create(duration, scaleBack)));
    if (repeatForever) {
        node->runAction(eng::RepeatForever::create(pulse));
    } else {
        node->runAction(pulse);
    }
}

eng::FiniteTimeAction* WindowBase::genBounceShowAction() {
    return WindowRecipes::scaleSequence(WindowRecipes::kBounceShow);
}

eng::FiniteTimeAction* WindowBase::genBounceDisappearAction() {
    return WindowRecipes::scaleSequence(WindowRecipes::kBounceDisappear);
}

namespace {
// Stopping the node's actions also drops the callback of an earlier appear or disappear that has
// not finished, so a caller must not count on it once it starts another. The start scale applies
// at once, before the delay: with a delay of 0.5, an appearing node stays at scale 0 for half a
// second, then bounces in.
void runElastic(eng::Node* node, float startScale, eng::FiniteTimeAction* bounce,
                const std::function<void()>& callback, float delay) {
    node->stopAllActions();
    node->setVisible(true);
    node->setScale(startScale);
    node->runAction(eng::Sequence::create(delay > 0.0f ? eng::DelayTime::create(delay) : nullptr, bounce,
                                          callback ? eng::CallFunc::create(callback) : nullptr));
}
} // namespace

void WindowBase::NodeElasticAppear(eng::Node* node, const std::function<void()>& callback, float delay) {
    if (node) {
        runElastic(node, 0.0f, genBounceShowAction(), callback, delay);
    }
}

// The node is still flagged visible afterwards, as only its scale changes; a caller that needs it
// hidden can do so in the callback.
void WindowBase::NodeElasticDisAppear(eng::Node* node, const std::function<void()>& callback, float delay) {
    if (node) {
        runElastic(node, 1.0f, genBounceDisappearAction(), callback, delay);
    }
}

// The steps run strictly one after another. With delay 0.5, upTime 0.2, backTime 0.1 and after 1,
// `last` starts 1.8 seconds in, plus the time `first` takes. Earlier actions on the node are not
// stopped.
void WindowBase::scaleInToNodeAction(float delay, eng::FiniteTimeAction* first, float upTime, float backTime,
                                     float after, eng::FiniteTimeAction* last, eng::Node* node) {
    if (!node) {
        return;
    }
    node->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), first, eng::ScaleTo::create(upTime, WindowRecipes::kPopUpSwell),
        eng::ScaleTo::create(backTime, WindowRecipes::kPopUpRest), eng::DelayTime::create(after), last));
}

void WindowBase::gotoMiniGameScene() {
    if (_miniGamePending) {
        return;
    }
    // Set before the wait rather than when the scene opens, so that a second tap during that
    // second is refused too. onMiniGameResult clears it.
    _miniGamePending = true;
    runAction(eng::Sequence::create(eng::DelayTime::create(kMiniGameWait), eng::CallFunc::create([this] {
                                        eng::Director::getInstance()->pushScene(MiniGame::loadMiniGame(true));
                                        MiniGTools::getInstance()->SetResultCallback(
                                            [this](int result) { onMiniGameResult(result); });
                                    })));
}

void WindowBase::onMiniGameResult(int result) {
    eng::log("WindowBase::gotoMiniGameScene result == %d", result);
    _miniGamePending = false;
    // Run as an action of this window even with no delay, so the music restarts when the window's
    // actions are next stepped, not inside the mini-game's callback.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.0f), eng::CallFunc::create([] {
                                        sound()->stopMusic();
                                        sound()->playMusic(SoundMapping::kPlayMusic);
                                    })));
}

void WindowBase::popupSavePictureSuccessMsgBox() {
    WindowsManager::getInstance()->showMsgBox(MessageTbl::getInstance()->getStringByID(kSaveSuccessMessage),
                                              kInformationBox);
}
