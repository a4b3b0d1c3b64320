/*
 * Implements a picture that can be dragged, with a handle for scaling and turning it. Dragging the
 * picture moves the whole node and tests it against the permitted zones; once it touches none of
 * them it falls, fades and is removed through the manager. Dragging the handle compares each
 * finger point with the previous one in _lastChangePos to get a new scale and rotation. An idle
 * timer hides the handle when it is left alone. Finger points are converted to the parent's space
 * first, because the node's position is expressed there.
 */
#include "props/Decorative.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Rotate.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/NotificationCenter.hpp"
#include "engine/ui/ImageView.hpp"
#include "platform/SoundManage.hpp"
#include "windows/decoration/DecorativeManager.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr RES_SOUND_ID kSoundTouch = 4;
constexpr RES_SOUND_ID kSoundFall = 38;
constexpr int kPictureZOrder = 2;
constexpr int kHandleZOrder = 1;
// The handle turns by this angle and back again, so each full swing ends where it began.
constexpr float kWiggleAngle = 10.0f;
constexpr float kWiggleTime = 0.2f;
// The turning step is the change of the finger's angle in radians times this, in degrees.
constexpr float kTurnFactor = 100.0f;
constexpr const char* kIdleCheckKey = "Decorative::hideImgChangeWhenOverIdleTime";

// Gesture directions (of the finger's motion) and touch quadrants (around the piece).
enum { kGestureRightUp, kGestureRightDown, kGestureLeftUp, kGestureLeftDown };
enum { kQuadrantRightUp, kQuadrantLeftUp, kQuadrantLeftDown, kQuadrantRightDown };
constexpr int kTurnClockwise = 0;
constexpr int kTurnCounterClockwise = 1;

int turnIf(bool condition) {
    return condition ? kTurnCounterClockwise : kTurnClockwise;
}

// Boxes that share only an edge count as touching.
bool touches(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() <= b.getMaxX() && b.getMinX() <= a.getMaxX() && a.getMinY() <= b.getMaxY() &&
           b.getMinY() <= a.getMaxY();
}

void post(const char* message) {
    eng::NotificationCenter::getInstance()->postNotification(message);
}

DecorativeManager* manager() {
    return DecorativeManager::getInstance();
}

} // namespace

Decorative* Decorative::create(const std::string& fileName, EDECORATIVE_TYPE kind) {
    return eng::makeAutoreleased<Decorative>(fileName, kind);
}

bool Decorative::init(const std::string& fileName, EDECORATIVE_TYPE kind) {
    // The name and kind must be stored before init() runs, since it checks the kind and loads the
    // picture from the name.
    StrFileName = fileName;
    DecorativeType = kind;
    return init();
}

bool Decorative::init() {
    // The check relies on the order of the enum: a new kind has to lie between these two ends to
    // be accepted.
    if (DecorativeType < EDECORATIVE_TYPE_BACK_FIRST || DecorativeType > EDECORATIVE_TYPE_CARD) {
        eng::log("Decorative: no piece of kind %d", static_cast<int>(DecorativeType));
        return false;
    }
    if (!eng::Sprite::init()) {
        return false;
    }
    // The fade in fallDown runs on this node, and cascading is what carries it to the child
    // pictures.
    setCascadeOpacityEnabled(true);

    ImgDec = eng::ui::ImageView::create(StrFileName);
    ImgDec->setTouchEnabled(true);
    ImgDec->setSwallowTouches(true);
    ImgDec->addTouchEventListener(
        [this](eng::Ref* sender, TouchEventType event) { imgDecCallBack(sender, event); });
    addChild(ImgDec, kPictureZOrder);

    _imgChange = eng::ui::ImageView::create(kHandleIdleFrame, eng::ui::Widget::TextureResType::PLIST);
    addChild(_imgChange, kHandleZOrder);

    _imgChangeArea = eng::ui::ImageView::create(kHandleBusyFrame, eng::ui::Widget::TextureResType::PLIST);
    _imgChangeArea->setTouchEnabled(true);
    // Made transparent instead of hidden, because a hidden widget receives no touches. The player
    // sees _imgChange, while this still image catches the finger.
    _imgChangeArea->setOpacity(0);
    _imgChangeArea->addTouchEventListener(
        [this](eng::Ref* sender, TouchEventType event) { imgChangeCallBack(sender, event); });
    addChild(_imgChangeArea, kHandleZOrder);

    // Called before push, so this piece is not yet registered when the handles of the others are
    // put away.
    manager()->hideAllDecChange();
    manager()->push(this);

    // Background pieces are registered like the rest but stay fixed: they take no touches and show
    // no handle.
    if (DecorativeType == EDECORATIVE_TYPE_BACK_FIRST || DecorativeType == EDECORATIVE_TYPE_BACK_SECOND) {
        ImgDec->setTouchEnabled(false);
        _imgChangeArea->setTouchEnabled(false);
        _imgChangeArea->setVisible(false);
        _imgChange->setVisible(false);
        _canTouch = false;
    } else {
        showImgChange();
    }
    return true;
}

Decorative::~Decorative() {
    // Also runs for a piece whose init failed before push, so forget has to accept a piece the
    // manager does not hold.
    manager()->forget(this);
}

void Decorative::showImgChange() {
    _handleIdleTime = 0.0f;
    _imgChange->setVisible(true);
    // A drag or clearAction leaves the busy frame on the handle, so the idle frame is loaded
    // again.
    _imgChange->loadTexture(kHandleIdleFrame, eng::ui::Widget::TextureResType::PLIST);
    _imgChangeArea->setVisible(true);
    scheduleIdleCheck();
    runImgChangeAction();
}

void Decorative::runImgChangeAction() {
    // RotateBy is relative, so the old swing is stopped and the angle reset first. Otherwise a
    // swing interrupted at 6 degrees would go on between 6 and 16.
    _imgChange->stopAllActions();
    _imgChange->setRotation(0.0f);
    _imgChange->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::RotateBy::create(kWiggleTime, kWiggleAngle),
                                                         eng::RotateBy::create(kWiggleTime, -kWiggleAngle))));
}

void Decorative::hideImgChangeWhenOverIdleTime(float dt) {
    _handleIdleTime += dt;
    if (_handleIdleTime >= kHandleIdleTime) {
        hideImgChange();
    }
}

void Decorative::hideImgChange() {
    _handleIdleTime = 0.0f;
    _imgChange->stopAllActions();
    _imgChange->setVisible(false);
    _imgChangeArea->setVisible(false);
    unscheduleIdleCheck();
    // Posted on each call, even if the handle was already hidden, so listeners must cope with
    // repeats.
    post(kTouchEndMessage);
}

// Freezes the handle in its busy look and stops the idle countdown but, unlike hideImgChange,
// leaves both handle images visible and posts nothing.
void Decorative::clearAction() {
    _imgChange->stopAllActions();
    _imgChange->loadTexture(kHandleBusyFrame, eng::ui::Widget::TextureResType::PLIST);
    unscheduleIdleCheck();
}

void Decorative::scheduleIdleCheck() {
    schedule([this](float dt) { hideImgChangeWhenOverIdleTime(dt); }, kIdleCheckKey);
}

void Decorative::unscheduleIdleCheck() {
    unschedule(kIdleCheckKey);
}

eng::Vec2 Decorative::toParentSpace(const eng::Vec2& worldPoint) const {
    return getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint;
}

void Decorative::imgDecCallBack(eng::Ref*, TouchEventType event) {
    if (!_canTouch) {
        return;
    }
    switch (event) {
    case TouchEventType::BEGAN:
        SoundManage::getInstance()->playSound(kSoundTouch);
        IsTouching = true;
        _lastDragPos = toParentSpace(ImgDec->getTouchBeganPosition());
        manager()->hideAllDecChange();
        // The manager's call can reach this piece as well, so its handle is shown after that call,
        // not before.
        _imgChange->setVisible(true);
        _imgChange->loadTexture(kHandleBusyFrame, eng::ui::Widget::TextureResType::PLIST);
        break;
    case TouchEventType::MOVED: {
        const eng::Vec2 point = toParentSpace(ImgDec->getTouchMovePosition());
        // Moving by the difference keeps the grabbed spot under the finger. A piece at (100, 100)
        // touched at (110, 95) and dragged to (115, 95) goes to (105, 100) and does not jump to
        // the finger.
        setPosition(getPosition() + (point - _lastDragPos));
        _lastDragPos = point;
        checkCollision();
        break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        IsTouching = false;
        manager()->hideAllDecChange();
        showImgChange();
        break;
    }
}

void Decorative::checkCollision() {
    // Without zones there is no limit, and the piece can be dragged anywhere.
    if (VecRectCheckCollision.empty()) {
        return;
    }
    const eng::Size size = ImgDec->getContentSize();
    const float scale = getScale();
    // The box is centred on the position and uses the scaled size, ignoring rotation. A 100 by 60
    // picture at scale 2 and position (300, 200) covers x 200 to 400 and y 140 to 260.
    const eng::Rect box(getPositionX() - size.width * scale / 2, getPositionY() - size.height * scale / 2,
                        size.width * scale, size.height * scale);
    // Touching one zone is enough; the box need not lie wholly within it.
    const bool inside = std::any_of(VecRectCheckCollision.begin(), VecRectCheckCollision.end(),
                                    [&box](const eng::Rect& zone) { return touches(box, zone); });
    if (!inside) {
        fallDown();
    }
}

void Decorative::fallDown() {
    if (DecorativeType == EDECORATIVE_TYPE_CARD) {
        post(kCardFallDownMessage);
    }
    SoundManage::getInstance()->playSound(kSoundFall);
    // Touches are turned off before the fall begins, so the piece cannot be caught on the way down
    // and further moves cannot start a second fall.
    ImgDec->setTouchEnabled(false);
    _imgChangeArea->setTouchEnabled(false);
    _imgChange->stopAllActions();
    _imgChange->setVisible(false);
    _imgChangeArea->setVisible(false);
    unscheduleIdleCheck();
    _canTouch = false;
    // The drag's release never arrives once the picture stops listening.
    IsTouching = false;
    post(kTouchEndMessage);
    // Moving and fading run side by side, and removal comes last because it can end this piece's
    // life. A step added after it could run on a piece that is gone.
    runAction(eng::Sequence::create(eng::Spawn::create(eng::MoveBy::create(kFallTime, {0.0f, -kFallDistance}),
                                                       eng::FadeOut::create(kFallTime)),
                                    eng::CallFunc::create([this] { manager()->removeByObj(this); })));
}

void Decorative::imgChangeCallBack(eng::Ref*, TouchEventType event) {
    if (!_canTouch || !_imgChange->isVisible()) {
        return;
    }
    switch (event) {
    case TouchEventType::BEGAN:
        // The countdown is suspended while the finger is down, or the handle could vanish in the
        // middle of a turn. The release starts it again from zero.
        unscheduleIdleCheck();
        _handleIdleTime = 0.0f;
        break;
    case TouchEventType::MOVED: {
        const eng::Vec2 point = toParentSpace(_imgChangeArea->getTouchMovePosition());
        setScaleWithPos(point);
        setRotateWithPos(toParentSpace(_imgChangeArea->getTouchBeganPosition()), point);
        // Stored last, because both calls above need the previous point to measure the change.
        _lastChangePos = point;
        break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        scheduleIdleCheck();
        break;
    }
}

void Decorative::setScaleWithPos(const eng::Vec2& point) {
    // Zero stands for no point recorded yet, so the very first move only stores its point and
    // scales nothing.
    if (_lastChangePos == eng::Vec2::ZERO) {
        return;
    }
    const float lastDistance = getPosition().distance(_lastChangePos);
    if (lastDistance == 0.0f) {
        return;
    }
    // The scale follows the finger's distance from the piece: at scale 1, moving from 100 to 120
    // points away gives 1.2. The result is then held between kMinScale and kMaxScale. The check
    // above keeps the division from having a zero divisor.
    const float scale = getScale() * getPosition().distance(point) / lastDistance;
    setScale(std::clamp(scale, kMinScale, kMaxScale));
}

void Decorative::setRotateWithPos(const eng::Vec2&, const eng::Vec2& point) {
    if (_lastChangePos == eng::Vec2::ZERO) {
        return;
    }
    const eng::Vec2 last = _lastChangePos - getPosition();
    const eng::Vec2 now = point - getPosition();
    const eng::Vec2 motion = now - last;
    // This is only the size of the turn; its sign is decided below. Angles are measured from the
    // upward axis, so going from (0, 100) to (10, 100) changes about 0.0997 radians and gives
    // nearly 10 degrees. Absolute values matter straight below the piece, where the angle flips
    // between pi and -pi: 3.1 to -3.1 gives 0 instead of a huge step.
    const float step =
        std::fabs(std::fabs(std::atan2(last.x, last.y)) - std::fabs(std::atan2(now.x, now.y))) * kTurnFactor;
    // The gesture and the quadrant are stored in fields that checkRotateDirection reads, so both
    // must be refreshed before it.
    checkGestureType(motion);
    checkQuadrant(now);
    checkRotateDirection(motion);
    setRotation(getRotation() + (_rotateDirection == kTurnClockwise ? step : -step));
}

void Decorative::checkGestureType(const eng::Vec2& motion) {
    // Zero counts as right and as up, so a motion of (0, -5) is classed as right-down.
    if (motion.x >= 0) {
        _gestureType = motion.y >= 0 ? kGestureRightUp : kGestureRightDown;
    } else {
        _gestureType = motion.y >= 0 ? kGestureLeftUp : kGestureLeftDown;
    }
}

void Decorative::checkQuadrant(const eng::Vec2& offset) {
    if (offset.y >= 0) {
        _quadrant = offset.x >= 0 ? kQuadrantRightUp : kQuadrantLeftUp;
    } else {
        _quadrant = offset.x >= 0 ? kQuadrantRightDown : kQuadrantLeftDown;
    }
}

// Going clockwise round the piece means moving right above it, down on its right, left below it
// and up on its left. The same motion can therefore mean opposite turns, and the quadrant decides
// which rule applies.
void Decorative::checkRotateDirection(const eng::Vec2& motion) {
    switch (_quadrant) {
    case kQuadrantRightUp:
        checkFirstQuadrantRotateDirection(motion);
        break;
    case kQuadrantLeftUp:
        checkSecondQuadrantRotateDirection(motion);
        break;
    case kQuadrantLeftDown:
        checkThirdQuadrantRotateDirection(motion);
        break;
    default:
        checkFourthQuadrantRotateDirection(motion);
        break;
    }
}

void Decorative::checkFirstQuadrantRotateDirection(const eng::Vec2& d) {
    switch (_gestureType) {
    case kGestureRightUp:
    case kGestureLeftDown:
        // Here rightward motion is clockwise and upward motion is counter-clockwise, so the larger
        // part wins: (5, 3) turns clockwise and (3, 5) counter-clockwise. For left-down the same
        // test makes (-5, -3) counter-clockwise. Equal parts turn clockwise.
        _rotateDirection = turnIf(d.x < d.y);
        break;
    case kGestureRightDown:
        _rotateDirection = kTurnClockwise;
        break;
    default:
        _rotateDirection = kTurnCounterClockwise;
        break;
    }
}

void Decorative::checkSecondQuadrantRotateDirection(const eng::Vec2& d) {
    switch (_gestureType) {
    case kGestureRightUp:
        _rotateDirection = kTurnClockwise;
        break;
    case kGestureRightDown:
        _rotateDirection = turnIf(d.x < d.y || d.x == 0);
        break;
    case kGestureLeftUp:
        // Left pulls counter-clockwise and up pulls clockwise in this quadrant: (-5, 3) gives
        // counter-clockwise, (-3, 5) clockwise.
        _rotateDirection = turnIf(-d.x > d.y);
        break;
    default:
        _rotateDirection = kTurnCounterClockwise;
        break;
    }
}

void Decorative::checkThirdQuadrantRotateDirection(const eng::Vec2& d) {
    switch (_gestureType) {
    case kGestureRightUp:
    case kGestureLeftDown:
        // The first quadrant's rule is mirrored below and to the left: (5, 3) is now
        // counter-clockwise and (3, 5) clockwise, while equal parts turn counter-clockwise.
        _rotateDirection = turnIf(d.x >= d.y);
        break;
    case kGestureRightDown:
        _rotateDirection = kTurnCounterClockwise;
        break;
    default:
        _rotateDirection = kTurnClockwise;
        break;
    }
}

void Decorative::checkFourthQuadrantRotateDirection(const eng::Vec2& d) {
    switch (_gestureType) {
    case kGestureRightUp:
        _rotateDirection = kTurnCounterClockwise;
        break;
    case kGestureRightDown:
        _rotateDirection = turnIf(d.x >= d.y && d.x != 0);
        break;
    case kGestureLeftUp:
        // To the lower right, up pulls counter-clockwise and left pulls clockwise, so (-3, 5) is
        // counter-clockwise and (-5, 3) clockwise.
        _rotateDirection = turnIf(-d.x < d.y);
        break;
    default:
        _rotateDirection = kTurnClockwise;
        break;
    }
}
