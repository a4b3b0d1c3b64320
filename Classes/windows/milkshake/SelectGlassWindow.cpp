/*
 * Lets the player drag a copy of a shelf cup while the cup itself stays where it is. Touching a
 * cup creates or re-dresses the single copy, _glass; moves shift it and test it against the stage.
 * Contact or release starts a glide that ends in onGlideArrived, which either records the choice
 * in Player and brings up Next or resumes the hint. _onStage tells that callback which of the two
 * it is, and _moving blocks drag and release handling while the glide runs.
 */
#include "windows/milkshake/SelectGlassWindow.hpp"

#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/ui/ImageView.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkHand.hpp"
#include "windows/milkshake/Glass.hpp"

namespace {

constexpr RES_SOUND_ID kSoundTakeCup = 32;
constexpr RES_SOUND_ID kSoundCupOnStage = 68;
constexpr const char* kCupPanels[] = {"Image_Panel_1", "Image_Panel_2"};
constexpr float kHintDelay = 0.5f;
constexpr float kHintFadeTime = 0.5f;
constexpr int kEndlessHint = -2;

} // namespace

SelectGlassWindow::SelectGlassWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SELECT_GLASS);
}

SelectGlassWindow::~SelectGlassWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_SELECT_GLASS);
}

bool SelectGlassWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    if (!_layout) {
        return false;
    }
    initGlass();
    initSkHand();
    return true;
}

void SelectGlassWindow::initUI() {
    loadLayout(EWINDOW_INDEX_SELECT_GLASS);
    fitBackground();
    bindStepButtons();
    _stageGlass = findWidget("Image_Glass");
    _stageTop = findWidget("Image_Glass_Top");
    _stageMid = findWidget("Image_Glass_Mid");
    setNodeVisible(_stageGlass, false);
    if (eng::ui::Widget* stage = findWidget("Panel_Collision")) {
        stage->setVisible(false);
        // The panel's position is taken as the lower left corner of the stage.
        _stageRect = eng::Rect(stage->getPosition().x, stage->getPosition().y, stage->getContentSize().width,
                               stage->getContentSize().height);
    }
    _hintBegin = hiddenMarker("Image_Hand_Begin");
    _hintEnd = hiddenMarker("Image_Hand_End");
}

eng::Vec2 SelectGlassWindow::hiddenMarker(const char* name) const {
    eng::ui::Widget* marker = findWidget(name);
    if (!marker) {
        return eng::Vec2::ZERO;
    }
    marker->setVisible(false);
    return marker->getPosition();
}

void SelectGlassWindow::initGlass() {
    for (const char* name : kCupPanels) {
        eng::ui::Widget* panel = findWidget(name);
        if (!panel) {
            eng::log("SelectGlassWindow: no cup panel \"%s\"", name);
            continue;
        }
        // Each widget in the panels counts as a cup, and its tag is the glass type handed to Glass
        // and Player.
        for (eng::Node* child : panel->getChildren()) {
            auto* cup = dynamic_cast<eng::ui::Widget*>(child);
            if (!cup) {
                continue;
            }
            _cups.push_back(cup);
            cup->setTouchEnabled(true);
            cup->addTouchEventListener(
                [this, cup](eng::Ref*, TouchEventType event) { onCupTouch(cup, event); });
        }
    }
}

void SelectGlassWindow::initSkHand() {
    _skHand = eng::makeAutoreleased<SkHand>();
    if (!_skHand) {
        return;
    }
    _skHand->setVisible(false);
    _skHand->setPosition(_hintBegin);
    _layout->addChild(_skHand, kHandZOrder);
    _skHand->playFadeIn(kHintDelay, kHintFadeTime, eng::CallFunc::create([this] { playDragHint(); }));
}

void SelectGlassWindow::playDragHint() {
    if (_skHand) {
        _skHand->playReminderMoveAniFromBeginToEnd(_hintBegin, _hintEnd, kEndlessHint, 0.0f);
    }
}

void SelectGlassWindow::onCupTouch(eng::ui::Widget* cup, TouchEventType event) {
    switch (event) {
    case TouchEventType::BEGAN:
        takeCup(cup);
        break;
    case TouchEventType::MOVED:
        // A finger may still be down after the copy has landed: onGlideArrived hides it, and the
        // visibility check then ignores the rest of that touch.
        if (_glass && _glass->isVisible() && !_moving) {
            dragCup(cup->getTouchMovePosition());
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        // On contact with the stage dragCup has already started the glide, so a release then must
        // not send the copy home.
        if (_glass && _glass->isVisible() && !_moving && !_onStage) {
            moveImgGlassToPos(_startPos);
        }
        break;
    }
}

void SelectGlassWindow::takeCup(eng::ui::Widget* cup) {
    SoundManage::getInstance()->playSound(kSoundTakeCup);
    hideMenu();
    if (_skHand) {
        _skHand->stopReminderAniAndHide();
    }
    if (!_glass) {
        _glass = Glass::createGlassWithType(cup->getTag());
        // _glass stays null here, so the next touch tries to create it again; the return button
        // hidden above has to come back now, as no glide will follow to show it.
        if (!_glass) {
            showMenu();
            return;
        }
        _layout->addChild(_glass, kGlassZOrder);
    } else {
        _glass->refreschGlassSpWithTag(cup->getTag());
    }
    _glass->setVisible(true);
    _glass->setTag(cup->getTag());
    // The cup lives in a shelf panel and the copy in _layout, hence the way through world
    // coordinates; the result is also where a cup let go off the stage returns to.
    _startPos = _layout->convertToNodeSpace(cup->convertToWorldSpace(cup->getAnchorPoint())) +
                eng::Vec2(kCopyOffsetX, kCopyOffsetY);
    _glass->setPosition(_startPos);
    _lastTouchPos = cup->getTouchBeganPosition();
}

void SelectGlassWindow::dragCup(const eng::Vec2& touch) {
    // Adding the finger's step instead of jumping to the finger keeps the copy's distance from it.
    _glass->setPosition(_glass->getPosition() + (touch - _lastTouchPos));
    _lastTouchPos = touch;
    const eng::Vec2& at = _glass->getPosition();
    // With the copy at (400, 500) the box spans x 346 to 454 and y 413 to 588.
    const eng::Rect box(at.x - kCopyOffsetX, at.y - kCopyOffsetY, kCopyBoxWidth, kCopyBoxHeight);
    _onStage = box.intersectsRect(_stageRect);
    if (_onStage) {
        if (_skHand) {
            _skHand->setReminderMoveCompleteAndStopAni(true);
        }
        moveImgGlassToPos(_stageGlass ? _stageGlass->getPosition() : at);
    }
}

// Touch is off for the cups during the glide because takeCup does not check _moving, and a new
// touch would move the copy away under the running action. The speed is constant: 600 points take
// 0.5 seconds.
void SelectGlassWindow::moveImgGlassToPos(const eng::Vec2& target) {
    _moving = true;
    setCupsTouchEnabled(false);
    const float duration = _glass->getPosition().distance(target) / kGlideSpeed;
    _glass->runAction(eng::Sequence::create(
        {eng::MoveTo::create(duration, target), eng::CallFunc::create([this] { onGlideArrived(); })}));
}

void SelectGlassWindow::onGlideArrived() {
    // _onStage is read before it is cleared below, and it has to be false again for the next cup's
    // release to glide home.
    if (_onStage) {
        const int tag = _glass->getTag();
        showChosenCup(tag);
        Player::getInstance()->setSelectGlassTag(tag);
        Player::getInstance()->refreshGlassImgPathByTag(tag);
        SoundManage::getInstance()->playSound(kSoundCupOnStage);
        addPartOnMenuNext();
    } else {
        playDragHint();
    }
    _glass->setVisible(false);
    _onStage = false;
    _moving = false;
    setCupsTouchEnabled(true);
    showMenu();
}

void SelectGlassWindow::showChosenCup(int tag) {
    if (!Player::isCupTag(tag)) {
        return;
    }
    const struct {
        eng::ui::Widget* widget;
        const char* part;
    } parts[] = {{_stageGlass, Player::kCupShadowPart},
                 {_stageTop, Player::kCupTopPart},
                 {_stageMid, Player::kCupMidPart}};
    for (const auto& part : parts) {
        if (auto* image = dynamic_cast<eng::ui::ImageView*>(part.widget)) {
            image->loadTexture(Player::cupPicturePath(tag, part.part));
        }
    }
    // initUI hid only this one of the three stage pictures, so showing it is enough.
    setNodeVisible(_stageGlass, true);
}

void SelectGlassWindow::setCupsTouchEnabled(bool enabled) {
    for (eng::ui::Widget* cup : _cups) {
        cup->setTouchEnabled(enabled);
    }
}

void SelectGlassWindow::hideMenu() {
    setNodeVisible(_btnReturn, false);
}

void SelectGlassWindow::showMenu() {
    setNodeVisible(_btnReturn, true);
}

void SelectGlassWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

eng::RenderTexture* SelectGlassWindow::getPictureRender() {
    return pictureOfLayout();
}
