/*
 * Lets the child drag a straw from a paged shelf into the cup and stores the choice in Player.
 * init wires the widgets with touches off; the shelf then slides in, and the end of that slide
 * turns touches on and starts the hand hint. From there suckerTouched drives a drag: began records
 * the shelf place, moved shifts the straw and tests it against the cup, and ended sends it home.
 * All positions compared with the cup are in world coordinates. A straw with running actions
 * ignores touches, which keeps a drag from mixing with a glide or a fade.
 */
#include "windows/serving/SelectSuckerWindow.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/PageView.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkHand.hpp"
#include "vex/VexString.hpp"
#include "windows/serving/ServedDrink.hpp"

namespace {

constexpr RES_SOUND_ID kSoundButton = 4;
constexpr int kStrawDivisor = 100;
// Dots with a higher tag are the unlit backs under the lit ones.
constexpr int kLastDotTag = 3;
constexpr float kHintBeginX = 162.0f;
constexpr float kHintBeginY = 750.0f;
constexpr float kHintBeginDrop = 10.0f;
constexpr int kHintRepeatsUntilStopped = -2;
constexpr unsigned char kOpaque = 255;
constexpr const char* kPages[SelectSuckerWindow::kPageCount] = {"Panel_Page_1", "Panel_Page_2",
                                                                "Panel_Page_3"};

SoundManage* sound() {
    return SoundManage::getInstance();
}

} // namespace

SelectSuckerWindow::SelectSuckerWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SELECT_SUCKER);
}

SelectSuckerWindow::~SelectSuckerWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_SELECT_SUCKER);
}

bool SelectSuckerWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // initUI leaves _layout unset when loading fails; the steps below add children to it and
    // search it.
    if (!_layout) {
        return false;
    }
    initSucker();
    initSkHand();
    initDecorative();
    refreshGlass();
    // Comes last because the callback at the end of the slide uses the straws and the hand set up
    // above.
    palyStartAction();
    return true;
}

// Only the tag's last two digits choose the picture: tags 5 and 205 give the same one, since 205 %
// 100 is 5.
std::string SelectSuckerWindow::strawPicture(int tag) {
    return kStrawPicturePrefix + vex::VexString::int2String(tag % kStrawDivisor) + ".png";
}

void SelectSuckerWindow::initUI() {
    if (!loadLayout(EWINDOW_INDEX_SELECT_SUCKER)) {
        return;
    }
    fitBackground();
    _btnReturn = findWidget("Button_Return");
    _btnNext = findWidget("Button_Next");
    bindButton(_btnReturn, [] { SceneManager::getInstance()->showPreScene(); });
    bindButton(_btnNext, [] { SceneManager::getInstance()->showNextScene(); });
    // Next stays hidden until a straw has been dropped in the cup. glideHome also reads this to
    // tell whether the child still needs the hint.
    setNodeVisible(_btnNext, false);

    _btnLeft = findWidget("Button_Left");
    _btnRight = findWidget("Button_Right");
    for (eng::ui::Widget* arrow : {_btnLeft, _btnRight}) {
        scaleYByScreen(arrow);
        if (arrow) {
            // Neither arrow works during the slide-in. The right one is enabled when the slide
            // ends, the left one once a page turn has made it useful.
            arrow->setTouchEnabled(false);
        }
    }
    if (_btnLeft) {
        // The shelf opens on page 0, where there is nothing to the left. leftTouched reads this
        // brightness before it plays the button sound.
        _btnLeft->setBright(false);
        _btnLeft->addTouchEventListener([this](eng::Ref*, TouchEventType event) { leftTouched(event); });
    }
    if (_btnRight) {
        _btnRight->addTouchEventListener([this](eng::Ref*, TouchEventType event) { rightTouched(event); });
    }

    _pageView = dynamic_cast<eng::ui::PageView*>(findWidget("PageView"));
    if (_pageView) {
        // Parks the shelf off the left side. Only x changes later, so the y scaled here is also
        // the height it slides in at.
        _pageView->setPosition(kShelfStartX, _pageView->getPositionY() * screenScaleH);
        _pageView->addEventListener([this](eng::Ref*, eng::ui::PageView::EventType) { onPageTurned(); });
        // Only the arrows turn the pages.
        _pageView->setTouchEnabled(false);
    } else {
        eng::log("SelectSuckerWindow: \"PageView\" is missing; there are no straws");
    }

    if (eng::ui::Widget* middle = findWidget("Image_Glass_Mid")) {
        // The drop area is the cup's middle picture, measured once in world coordinates to match
        // the hit box in checkCollisionSaucer.
        _dropRect = eng::Rect(middle->convertToWorldSpace(eng::Vec2::ZERO), middle->getContentSize());
    }
    _sucker = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Sucker"));
    setNodeVisible(_sucker, false);

    eng::ui::Widget* dots = findWidget("PanelDots");
    scaleYByScreen(dots);
    _dots.clear();
    if (dots) {
        for (eng::Node* dot : dots->getChildren()) {
            if (dot->getTag() <= kLastDotTag) {
                // A dot's tag is the index of the page it stands for, so the dot with tag 0 is lit
                // at the start.
                dot->setVisible(dot->getTag() == 0);
                _dots.push_back(dot);
            }
        }
    }
}

// Gathers the straws of all pages into one list, so that touches can be switched for the whole
// shelf at once. A missing page is logged and skipped, and the others still work.
void SelectSuckerWindow::initSucker() {
    _suckers.clear();
    for (const char* name : kPages) {
        eng::ui::Widget* page = findWidget(name);
        if (!page) {
            eng::log("SelectSuckerWindow: \"%s\" is missing", name);
            continue;
        }
        for (eng::Node* child : page->getChildren()) {
            auto* straw = dynamic_cast<eng::ui::Widget*>(child);
            if (!straw) {
                continue;
            }
            // Straws stay untouchable until the shelf has arrived; a drag during the slide would
            // be disturbed by the moving parent.
            straw->setTouchEnabled(false);
            straw->addTouchEventListener(
                [this](eng::Ref* sender, TouchEventType event) { suckerTouched(sender, event); });
            _suckers.push_back(straw);
        }
    }
}

void SelectSuckerWindow::initSkHand() {
    // The height follows the screen scale but the drop does not: a scale of 1 gives 750 - 10 =
    // 740, a scale of 1.2 gives 900 - 10 = 890.
    _hintBegin = eng::Vec2(kHintBeginX, kHintBeginY * screenScaleH - kHintBeginDrop);
    if (_sucker) {
        // The hint ends where the straw stands in the cup. The widget is hidden at this point, but
        // its position is already valid.
        _hintEnd = _sucker->convertToWorldSpace(eng::Vec2::ZERO);
    }
    _hand = eng::makeAutoreleased<SkHand>();
    if (!_hand) {
        return;
    }
    _hand->setVisible(false);
    _layout->addChild(_hand, kHandZOrder);
}

void SelectSuckerWindow::initDecorative() {
    ServedDrink::showMilkshakeWithDecorations(_layout);
}

void SelectSuckerWindow::refreshGlass() {
    ServedDrink::showCup(_layout);
}

void SelectSuckerWindow::palyStartAction() {
    if (!_pageView) {
        return;
    }
    const eng::Vec2 arrival(0.0f, _pageView->getPositionY());
    // Time is distance over speed, so the pace is the same on every layout. From x = -1920 to 0 at
    // 1200 points per second takes 1.6 seconds; with the settle time, touches start after 2.6.
    const float glide = _pageView->getPosition().distance(arrival) / kGlideSpeed;
    _pageView->runAction(eng::Sequence::create(eng::MoveTo::create(glide, arrival),
                                               eng::DelayTime::create(kSettleTime),
                                               eng::CallFunc::create([this] {
                                                   for (eng::ui::Layout* page : _pageView->getPages()) {
                                                       page->setTouchEnabled(true);
                                                   }
                                                   setSuckersTouchEnabled(true);
                                                   playReminderMoveSucker();
                                                   if (_btnRight) {
                                                       _btnRight->setTouchEnabled(true);
                                                   }
                                               })));
}

void SelectSuckerWindow::playReminderMoveSucker() {
    if (!_hand) {
        return;
    }
    // Ends any earlier run first, so two hints never play over each other.
    _hand->stopHandAni();
    _hand->playReminderMoveAniFromBeginToEnd(_hintBegin, _hintEnd, kHintRepeatsUntilStopped, 0.0f);
}

void SelectSuckerWindow::stopReminderMoveSucker() {
    if (!_hand) {
        return;
    }
    if (eng::SkeletonAnimation* picture = _hand->getSkHandAni()) {
        picture->stopAllActions();
        // The actions may be stopped while the hand is partly faded, and the next hint would
        // otherwise begin at that opacity.
        picture->setOpacity(kOpaque);
    }
    _hand->stopReminderAniAndHide();
}

// The press gives the sound and hides the hint; the page turns on release. _curPage moves at once,
// ahead of the scroll, and the check keeps it from going below 0.
void SelectSuckerWindow::leftTouched(TouchEventType event) {
    if (event == TouchEventType::BEGAN) {
        if (_btnLeft && _btnLeft->isBright()) {
            sound()->playSound(kSoundButton);
            stopReminderMoveSucker();
        }
    } else if (event == TouchEventType::ENDED && _curPage >= 1) {
        --_curPage;
        if (_pageView) {
            _pageView->scrollToPage(_curPage);
        }
    }
}

void SelectSuckerWindow::rightTouched(TouchEventType event) {
    if (event == TouchEventType::BEGAN) {
        sound()->playSound(kSoundButton);
        stopReminderMoveSucker();
    } else if (event == TouchEventType::ENDED && _curPage <= kPageCount - 2) {
        ++_curPage;
        if (_pageView) {
            _pageView->scrollToPage(_curPage);
        }
    }
}

// Runs from the page view's own event and takes the index from there, so dots and arrows follow
// the page shown. The listener is added only when _pageView exists, which is why it is not checked
// here.
void SelectSuckerWindow::onPageTurned() {
    const int page = _pageView->getCurrentPageIndex();
    for (eng::Node* dot : _dots) {
        dot->setVisible(dot->getTag() == page);
    }
    showArrows();
}

// Page 0 leaves only the right arrow active, page 1 both, and page 2 only the left.
void SelectSuckerWindow::showArrows() {
    const int page = _pageView->getCurrentPageIndex();
    setArrowActive(_btnLeft, page > 0);
    setArrowActive(_btnRight, page < kPageCount - 1);
}

void SelectSuckerWindow::suckerTouched(eng::Ref* sender, TouchEventType event) {
    auto* straw = dynamic_cast<eng::ui::Widget*>(sender);
    // A straw gliding home or fading after a drop is refused here. This also swallows the rest of
    // the touch that dropped it, so its release does not send it gliding.
    if (!straw || straw->getNumberOfRunningActions() > 0) {
        return;
    }
    switch (event) {
    case TouchEventType::BEGAN:
        dragBegan(straw);
        break;
    case TouchEventType::MOVED:
        dragMoved(straw);
        break;
    case TouchEventType::ENDED:
    // A cancelled touch is handled like a release, otherwise the straw would be left hanging where
    // the touch broke off.
    case TouchEventType::CANCELED:
        if (!_placed) {
            glideHome(straw);
        }
        break;
    }
}

void SelectSuckerWindow::dragBegan(eng::ui::Widget* straw) {
    sound()->playSound(kSoundButton);
    stopReminderMoveSucker();
    _dragged = straw;
    straw->setLocalZOrder(kDraggedZOrder);
    // The straw is at rest here, because suckerTouched refuses moving ones, so this is its true
    // shelf place. Both glideHome and the drop return it there.
    _shelfPos = straw->getPosition();
    _lastTouch = straw->getTouchBeganPosition();
}

void SelectSuckerWindow::dragMoved(eng::ui::Widget* straw) {
    const eng::Vec2 touch = straw->getTouchMovePosition();
    // Moves by the finger's step since the last event instead of jumping to the finger, so the
    // straw keeps the point at which it was grabbed.
    straw->setPosition(straw->getPosition() + (touch - _lastTouch));
    checkCollisionSaucer();
    _lastTouch = touch;
}

void SelectSuckerWindow::glideHome(eng::ui::Widget* straw) {
    // A straw let go 600 points away needs half a second. A plain tap gives a distance of 0, and
    // the callback still runs to reset the order and perhaps the hint.
    const float glide = straw->getPosition().distance(_shelfPos) / kGlideSpeed;
    straw->runAction(
        eng::Sequence::create(eng::MoveTo::create(glide, _shelfPos), eng::CallFunc::create([this, straw] {
                                  straw->setLocalZOrder(0);
                                  const bool handHidden = _hand && !_hand->isVisible();
                                  const bool nextHidden = !_btnNext || !_btnNext->isVisible();
                                  // The hint returns only for a child who has not yet placed a
                                  // straw, and only on the first page, where the hand's starting
                                  // point lies.
                                  if (handHidden && nextHidden && _curPage == 0) {
                                      playReminderMoveSucker();
                                  }
                              })));
}

void SelectSuckerWindow::checkCollisionSaucer() {
    if (!_dragged || _placed) {
        return;
    }
    const eng::Size size = _dragged->getContentSize();
    const eng::Vec2 centre = _dragged->convertToWorldSpaceAR(eng::Vec2::ZERO);
    const float width = kHitShare * size.width;
    const float height = kHitShare * size.height;
    // The box is centred on the anchor: a straw of 100 by 500 is tested as 28 by 140, so brushing
    // the cup with an end does not count as a drop.
    const eng::Rect hitBox(centre.x - 0.5f * width, centre.y - 0.5f * height, width, height);
    if (!hitBox.intersectsRect(_dropRect)) {
        return;
    }
    // Set as soon as the cup is hit and cleared about a second later, when both fades are done.
    // Until then no further drop is accepted and no straw takes a touch.
    _placed = true;
    setSuckersTouchEnabled(false);
    eng::ui::Widget* straw = _dragged;
    // The straw jumps back to the shelf between the fades, while it is invisible; the cup shows
    // its own picture of it instead.
    straw->runAction(eng::Sequence::create(eng::FadeOut::create(kFadeTime), eng::Place::create(_shelfPos),
                                           eng::FadeIn::create(kFadeTime),
                                           eng::CallFunc::create([this, straw] {
                                               straw->setLocalZOrder(0);
                                               _placed = false;
                                               setSuckersTouchEnabled(true);
                                           })));
    const std::string picture = strawPicture(straw->getTag());
    if (_sucker) {
        _sucker->loadTexture(picture);
        _sucker->setVisible(true);
    }
    // Overwrites any earlier choice, so the last straw dropped is the one that PhotoWindow loads.
    Player::getInstance()->setSuckerFileName(picture);
    addPartOnMenuNext();
}

void SelectSuckerWindow::setSuckersTouchEnabled(bool enabled) {
    for (eng::ui::Widget* straw : _suckers) {
        straw->setTouchEnabled(enabled);
    }
}

void SelectSuckerWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    // Back does only what the Return button could do, so it is ignored while that button is
    // missing or hidden.
    if (key != eng::KeyCode::Back || !_btnActive || !_btnReturn || !_btnReturn->isVisible()) {
        return;
    }
    _btnActive = false;
    _btnReturn->setTouchEnabled(false);
    SceneManager::getInstance()->showPreScene();
}

eng::RenderTexture* SelectSuckerWindow::getPictureRender() {
    return pictureOfLayout();
}
