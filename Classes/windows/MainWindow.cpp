/*
 * Builds the title screen and leads from its start button to the next scene. The layout is loaded
 * first, because the skeletons, the buttons and the touch listener all attach to it. Skeleton
 * events then bring in sounds and particles while the animations run. The flag _startLocked
 * governs the start button: it is set while the button appears, cleared when that animation ends
 * and set again by a tap inside the outline, whose pressed animation opens the next scene when it
 * ends.
 */
#include "windows/MainWindow.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "engine/base/Log.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/scene/Director.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonBounds.hpp"
#include "platform/SoundManage.hpp"
#include "platform/VexJni.hpp"
#include "windows/WindowRecipes.hpp"

namespace {

constexpr RES_SOUND_ID kSoundLogo = 16;
constexpr RES_SOUND_ID kSoundStart = 33;
constexpr int kFridgeGateScene = 2;

namespace title = WindowRecipes::title;
using WindowRecipes::SkeletonPlacement;

SoundManage* sound() {
    return SoundManage::getInstance();
}

// A skeleton of the title screen on the layout; null without a layout or when its files cannot be
// read (the engine logs why).
eng::SkeletonAnimation* addSkeleton(eng::ui::Widget* layout, const SkeletonPlacement& placement,
                                    float yScale) {
    if (!layout) {
        return nullptr;
    }
    eng::SkeletonAnimation* skeleton =
        eng::SkeletonAnimation::createWithJsonFile(placement.json, placement.atlas, 1.0f);
    if (!skeleton) {
        return nullptr;
    }
    // Only the height is scaled, and only by what the caller passes: the logo uses screenScaleH,
    // the other skeletons 1.
    skeleton->setPosition(placement.x, placement.y * yScale);
    layout->addChild(skeleton, placement.zOrder);
    return skeleton;
}

// A particle system at a bone of the skeleton, as the skeleton's child.
void addEffectAtBone(eng::SkeletonAnimation* skeleton, const std::string& file, const std::string& bone,
                     int zOrder, int tag = eng::Node::kInvalidTag) {
    eng::ParticleSystemQuad* effect = eng::ParticleSystemQuad::create(file);
    if (!effect) {
        return;
    }
    // The effect becomes a child of the skeleton, so the bone's coordinates serve as its position
    // unchanged. If the bone is not found, the effect is still added, at the position it was
    // created with.
    if (const eng::Bone* found = skeleton->findBone(bone)) {
        effect->setPosition(found->getWorldX(), found->getWorldY());
    }
    skeleton->addChild(effect, zOrder, tag);
}

} // namespace

// The window's pictures are loaded here, before init builds the layout, and given back in the
// destructor.
MainWindow::MainWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MAIN);
}

MainWindow::~MainWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_MAIN);
}

bool MainWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    addSkStart();
    addAniLogo();
    addGirlAni();
    addAniCloud();
    addTouchListenerWithSelf();
    // Coming back from scene 2 leaves the music as it is; any other way in starts the title music
    // from the beginning.
    if (SceneManager::getInstance()->getComeFormScene() != kFridgeGateScene) {
        sound()->stopMusic();
        sound()->playMusic(SoundMapping::kTitleMusic);
    }
    return true;
}

void MainWindow::initUI() {
    loadLayout(EWINDOW_INDEX_MAIN);
    fitBackground();
    bindButtons();
    // Only these three buttons are moved with the screen height; a button the layout lacks is
    // skipped.
    for (eng::ui::Widget* button : {_btnSoundOn, _btnSoundOff, _btnForParent}) {
        if (button) {
            button->setPositionY(button->getPositionY() * screenScaleH);
        }
    }
    showSoundButtons(sound()->isSoundOn());
}

void MainWindow::bindButtons() {
    _btnShare = findWidget("Button_Share");
    _btnRate = findWidget("Button_Rate");
    _btnSoundOn = findWidget("Button_Sound_On");
    _btnSoundOff = findWidget("Button_Sound_Off");
    _btnForParent = findWidget("Button_ForParent");
    bindButton(
        _btnShare, [] { VexJni::getInstance()->share(); }, /* pressSound = */ false);
    bindButton(
        _btnRate, [] { VexJni::getInstance()->comment(); }, /* pressSound = */ false);
    // The visible button shows the present setting, so pressing the "on" button turns the sound
    // off and brings up the "off" button.
    bindButton(_btnSoundOn, [this] {
        showSoundButtons(false);
        sound()->setSoundOn(false);
    });
    bindButton(_btnSoundOff, [this] {
        showSoundButtons(true);
        sound()->setSoundOn(true);
    });
    bindButton(_btnForParent, [] { VexJni::getInstance()->showParentsMail(); });
}

void MainWindow::showSoundButtons(bool soundOn) {
    if (_btnSoundOn) {
        _btnSoundOn->setVisible(soundOn);
    }
    if (_btnSoundOff) {
        _btnSoundOff->setVisible(!soundOn);
    }
}

void MainWindow::addSkStart() {
    _skStart = addSkeleton(_layout, title::kStart, 1.0f);
    if (!_skStart) {
        return;
    }
    // Taps are refused until onStartEnded sees the end of the appearing animation.
    _startLocked = true;
    _skStart->update(0.0f);
    // The outline is taken once, before any animation is set, and later taps are tested against
    // this pose whatever the skeleton is playing.
    _startBounds.update(*_skStart->getSkeleton(), true);
    _startPolygon = _startBounds.getPolygon(
        _skStart->getAttachment(title::kStartOutlineSlot, title::kStartOutlineAttachment));
    // Without an outline the button still appears and idles, but onTouchEnded ignores the taps.
    if (!_startPolygon) {
        eng::log("MainWindow: the start button has no outline \"%s\" in slot \"%s\"",
                 title::kStartOutlineAttachment, title::kStartOutlineSlot);
    }
    _skStart->setEndListener(
        [this](eng::TrackEntry& entry) { onStartEnded(entry.getTrackIndex(), entry.getAnimationName()); });
    // The idle loop is queued behind the appearing animation, so it follows without further code.
    _skStart->setAnimation(0, title::kStartAppears, false);
    _skStart->addAnimation(0, title::kStartIdle, true, 0.0f);
}

// Moves the start button on when an animation on track 0 ends. The end of the appearing animation
// unlocks it, the end of the pressed one leaves the screen, and the end of any other changes
// nothing.
void MainWindow::onStartEnded(int trackIndex, const std::string& animationName) {
    if (trackIndex != 0) {
        return;
    }
    if (animationName == title::kStartAppears) {
        _startLocked = false;
        // Drops what the appearing animation left on the bones and slots, so the idle loop does
        // not inherit it.
        _skStart->setToSetupPose();
    } else if (animationName == title::kStartPressed) {
        sound()->stopMusic();
        SceneManager::getInstance()->showNextScene();
    }
}

void MainWindow::addAniLogo() {
    _skLogo = addSkeleton(_layout, title::kLogo, screenScaleH);
    if (!_skLogo) {
        return;
    }
    _skLogo->setAnimation(0, title::kLogoAppears, false);
    _skLogo->addAnimation(0, title::kLogoLoop, true, 0.0f);
    _skLogo->setEventListener([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        onLogoEvent(event.getName(), event.getIntValue(), event.getStringValue());
    });
    // Reached only with a logo on screen, so a missing skeleton also leaves out its sound.
    sound()->playSound(kSoundLogo);
}

void MainWindow::addGirlAni() {
    _skBackground = addSkeleton(_layout, title::kBackground, 1.0f);
    if (!_skBackground) {
        return;
    }
    _skBackground->setAnimation(0, title::kBackgroundAppears, false);
    _skBackground->addAnimation(0, title::kBackgroundLoop, true, 0.0f);
    _skBackground->setEventListener([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        onBackgroundEvent(event.getName(), event.getIntValue());
    });
    // When an animation of the background ends, the magic effect goes with it, and the next
    // "effect_mofa" event can add a new one. The wings effect has another tag and stays.
    _skBackground->setEndListener(
        [this](eng::TrackEntry&) { _skBackground->removeChildByTag(kMagicEffectTag, true); });
}

void MainWindow::addAniCloud() {
    if (eng::SkeletonAnimation* clouds = addSkeleton(_layout, title::kClouds, 1.0f)) {
        clouds->setAnimation(0, title::kCloudsLoop, true);
    }
}

void MainWindow::onBackgroundEvent(const std::string& name, int intValue) {
    if (name == "effect_chibang") {
        // The tag serves as the check: a repeated event finds the child already there and adds no
        // second effect.
        if (!_skBackground->getChildByTag(kWingsEffectTag)) {
            addEffectAtBone(_skBackground, title::kWings.file, title::kWings.bone, title::kWings.zOrder,
                            kWingsEffectTag);
        }
    } else if (name == "effect_mofa") {
        if (!_skBackground->getChildByTag(kMagicEffectTag)) {
            addEffectAtBone(_skBackground, title::kMagic.file, title::kMagic.bone, title::kMagic.zOrder,
                            kMagicEffectTag);
        }
    } else if (name == "sound") {
        sound()->playSound(intValue);
    }
}

void MainWindow::onLogoEvent(const std::string& name, int intValue, const std::string& stringValue) {
    if (name == "effect01") {
        // The event's string names the bone. No tag is given, so each event adds one more sparkle.
        addEffectAtBone(_skLogo, title::kLogoSparkle, stringValue, 0);
    } else if (name == "sound") {
        sound()->playSound(intValue);
    }
}

void MainWindow::addTouchListenerWithSelf() {
    if (!_layout) {
        return;
    }
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Touches are passed on, so this listener does not keep them from others.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { onTouchEnded(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               _layout);
}

bool MainWindow::onTouchBegan(eng::Touch*) {
    // Refusing the touch here means that its end is not reported either, so a finger put down
    // during the appearing animation cannot start the game when lifted.
    return !_startLocked;
}

void MainWindow::onTouchEnded(eng::Touch* touch) {
    // Checked again because the lock may have closed since the touch began: with two fingers down,
    // the first one lifted on the button locks it for the second.
    if (!_skStart || _startLocked) {
        return;
    }
    // The outline is in the skeleton's own coordinates, so the touch is converted before the test.
    const eng::Vec2 point = _skStart->convertToNodeSpace(touch->getLocation());
    if (!_startPolygon || !_startPolygon->containsPoint(point.x, point.y)) {
        return;
    }
    sound()->playSound(kSoundStart);
    // Removes an earlier burst, so at most one with this tag is on the layout.
    _layout->removeChildByTag(kStartEffectTag, true);
    if (eng::ParticleSystemQuad* effect = eng::ParticleSystemQuad::create(title::kStartBurst)) {
        // The burst is a sibling of the button on the layout, so the button's position can be used
        // as it is.
        effect->setPosition(_skStart->getPosition());
        _layout->addChild(effect, title::kStartBurstZOrder, kStartEffectTag);
    }
    _skStart->setAnimation(0, title::kStartPressed, false);
    // Nothing unlocks the button after this: the pressed animation runs undisturbed by further
    // taps and its end opens the next scene.
    _startLocked = true;
}

void MainWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) {
        return;
    }
    eng::log("MainWindow::onKeyReleased %d", _btnActive ? 1 : 0);
    // The back key leads to the exit call only while _btnActive is set; otherwise it is just
    // logged.
    if (_btnActive) {
        VexJni::getInstance()->ExitAD();
    }
}

eng::RenderTexture* MainWindow::getPictureRender() {
    return pictureOfLayout();
}
