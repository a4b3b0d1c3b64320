/*
 * Turns a drag of the knife into automatic strokes, one along each of two lines. Touch events
 * reach ImgKnifCallBack, which moves the knife and tests it against the line rectangles; a hit
 * sets _busy and hands the knife to a chain of actions that ends in endCut. From there
 * checkSecondKnifeFace either gives the knife back to the player or, with both cut flags set,
 * fills the jar and moves on. initUI has to run first, since the rectangles, knife positions and
 * pieces used later are read from the layout there.
 */
#include "windows/jam/CutFriut.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "data/Player.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Rotate.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/ui/ImageView.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkGlassJamBase.hpp"
#include "props/SkGlassJamManager.hpp"


namespace {

constexpr RES_SOUND_ID kSoundButton = 4;
constexpr RES_SOUND_ID kSoundCut = 6;
constexpr const char* kRestingKnife = "ui_item_dao_1.png";
constexpr const char* kHeldKnife = "ani_item_dao_1.png";
constexpr float kPauseBeforeStroke = 0.5f;
constexpr float kStraighten = 0.3f;
// Peak scale of the waiting knife's pulse, which swings between this and kRestScale, 1.8.
constexpr float kPulseUp = 2.0f;
constexpr float kPulseTime = 0.3f;
constexpr float kBlinkTime = 0.3f;
constexpr float kTipTime = 0.2f;
// Offsets added to where an outer piece lies, not target positions: the left piece shifts by -50
// in x and 21 in y.
const eng::Vec2 kLeftPieceFall{-50.0f, 21.0f};
const eng::Vec2 kRightPieceFall{50.0f, 20.0f};

SoundManage* sound() {
    return SoundManage::getInstance();
}

float secondsToMove(const eng::Vec2& from, const eng::Vec2& to, float speed) {
    return from.distance(to) / speed;
}

} // namespace

// Loads the window's images before init builds the layout. The destructor clears the same index,
// so the two calls must stay paired.
CutFriut::CutFriut() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_CUT_FRUIT);
}

CutFriut::~CutFriut() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_CUT_FRUIT);
}

bool CutFriut::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    initSkAni();
    playTipAction();
    return true;
}

// A tag of 203 gives 3. The same number picks the cut pictures in initUI and the jar to fill in
// checkSecondKnifeFace.
int CutFriut::jamType() {
    return Player::getInstance()->getSelectStirJamFlaverTag() % 100;
}

eng::ui::ImageView* CutFriut::findImage(const std::string& name) const {
    return dynamic_cast<eng::ui::ImageView*>(findWidget(name));
}

// The rectangle is in the coordinates of the line's parent and takes the position as the line's
// centre: at (100, 200) with size 20 by 300 it starts at (90, 50). Scale is not counted. A null
// line gives a default rectangle.
eng::Rect CutFriut::lineRect(const eng::ui::Widget* line) {
    if (!line) {
        return {};
    }
    const eng::Size size = line->getContentSize();
    return {line->getPositionX() - size.width / 2, line->getPositionY() - size.height / 2, size.width, size.height};
}

void CutFriut::initUI() {
    loadLayout(EWINDOW_INDEX_CUT_FRUIT);
    fitBackground();
    bindStepButtons();
    _knife = findImage("Image_Knife");
    if (_knife) {
        _knife->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { ImgKnifCallBack(sender, event); });
    }
    // The uncut fruit is made transparent because the separate pieces are shown in its place.
    if (eng::ui::Widget* whole = findWidget("Image_Fruit")) {
        whole->setOpacity(0);
    }
    _leftPiece = findImage("Image_Fruit_Left");
    _middlePiece = findImage("Image_Fruit_Middle");
    _rightPiece = findImage("Image_Fruit_Right");
    // A flavour without a row (none chosen, a broken save) leaves the board empty.
    if (const SkGlassJamInfo* row = SkGlassJamTbl::getInstance()->getGlassJamInfoByID(jamType())) {
        const std::pair<eng::ui::ImageView*, std::string> pieces[] = {
            {_leftPiece, row->getCutImgLeft()}, {_middlePiece, row->getCutImgMid()}, {_rightPiece, row->getCutImgRight()}};
        for (const auto& [piece, frame] : pieces) {
            if (piece) {
                piece->loadTexture(frame, eng::ui::Widget::TextureResType::PLIST);
            }
        }
    }
    _leftLine = findImage("Image_Line_Left");
    _rightLine = findImage("Image_Line_Right");
    // The lines start transparent; playLineTipAction fades them in and out while the knife is
    // held.
    for (eng::ui::ImageView* line : {_leftLine, _rightLine}) {
        if (line) {
            line->setOpacity(0);
        }
    }
    _fruitPanel = findWidget("Panel_Select_Fruit");
    if (_fruitPanel) {
        _fruitPanel->setPositionY(_fruitPanel->getPositionY() * screenScaleH);
    }
    // These points serve to measure the stroke, bottom minus top, so moving both together changes
    // nothing. Where the knife starts is set by the two knife places read below.
    _leftTop = findWidget("Panel_Left_Top_Point");
    _leftBottom = findWidget("Panel_Left_Bottom_Point");
    _rightTop = findWidget("Panel_Rigth_Top_Point");
    _rightBottom = findWidget("Panel_Rigth_Bottom_Point");
    // Measured once, so a line moved after this point would no longer match its collision area.
    _leftLineRect = lineRect(_leftLine);
    _rightLineRect = lineRect(_rightLine);
    if (eng::ui::Widget* place = findWidget("Panel_Left_Knife_Pos")) {
        _leftKnifePos = place->getPosition();
    }
    if (eng::ui::Widget* place = findWidget("Panel_Right_Knife_Pos")) {
        _rightKnifePos = place->getPosition();
    }
    // The knife's children mark its blade areas. Hiding them takes them out of view, while
    // checkCollisionKnife still reads their positions and sizes.
    if (_knife) {
        for (eng::Node* blade : _knife->getChildren()) {
            blade->setVisible(false);
        }
    }
}

void CutFriut::showKnifeFrame(const char* frame) {
    if (_knife) {
        _knife->loadTexture(frame, eng::ui::Widget::TextureResType::PLIST);
    }
}

// Moves the knife by hand until a cut takes over. Events are dropped while _busy is set, so a
// finger still down after a hit can neither drag the knife on nor send it home by lifting.
void CutFriut::ImgKnifCallBack(eng::Ref*, TouchEventType event) {
    if (_busy || !_knife) {
        return;
    }
    switch (event) {
    case TouchEventType::BEGAN:
        sound()->playSound(kSoundButton);
        playLineTipAction();
        // Home is recorded at touch down. This works because touch is off during a cut and during
        // the return, so the knife cannot be grabbed halfway and take a wrong home.
        _knifeHome = _knife->getPosition();
        _lastTouch = _knife->getTouchBeganPosition();
        // Ends the endless pulse, which can leave the scale anywhere from 1.8 to 2.0. The next
        // pulse uses absolute scales, so the difference does not build up.
        _knife->stopAllActions();
        showKnifeFrame(kHeldKnife);
        break;
    case TouchEventType::MOVED: {
        const eng::Vec2 touch = _knife->getTouchMovePosition();
        // Adding the finger's step since the last event keeps the knife's offset from the finger.
        // A touch going from (100, 100) to (110, 95) shifts the knife by (10, -5).
        _knife->setPosition(_knife->getPosition() + (touch - _lastTouch));
        checkCollisionKnife();
        _lastTouch = touch;
        break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        stopLineTipAction();
        stopAllActions();
        moveKnifeToInitPos();
        break;
    }
}

// Brings each blade into the fruit panel's anchor-relative space and compares it with the stored
// line rectangles. It returns on the first hit, so one move starts at most one cut; a blade
// touching both uncut lines cuts the left one.
void CutFriut::checkCollisionKnife() {
    if (_busy || !_knife || !_fruitPanel) {
        return;
    }
    for (eng::Node* blade : _knife->getChildren()) {
        const eng::Vec2 origin = _fruitPanel->convertToNodeSpaceAR(blade->convertToWorldSpaceAR(eng::Vec2::ZERO));
        const eng::Rect bladeRect(origin, blade->getContentSize());
        if (bladeRect.intersectsRect(_leftLineRect) && !_leftCutDone && _leftTop && _leftBottom) {
            // The z order doubles as a record of the side, 3 for left and 1 for right, which
            // endCut reads back to choose the piece to tip.
            _knife->setLocalZOrder(kLeftCutZOrder);
            // Must be set before stopOneLineTipAction, which acts on lines not yet cut: here it
            // hides an uncut right line while the left one goes on blinking during its cut.
            _leftCutDone = true;
            stopOneLineTipAction();
            playCutDownAction(_leftTop->getPosition(), _leftBottom->getPosition(), _leftKnifePos);
            return;
        }
        if (bladeRect.intersectsRect(_rightLineRect) && !_rightCutDone && _rightTop && _rightBottom) {
            _knife->setLocalZOrder(kRightCutZOrder);
            _rightCutDone = true;
            stopOneLineTipAction();
            playCutDownAction(_rightTop->getPosition(), _rightBottom->getPosition(), _rightKnifePos);
            return;
        }
    }
}

// Sends the knife to knifePos, pauses, strokes along the line, then takes it home. A line from (0,
// 300) to (0, 0) gives a stroke of (0, -300), lasting 1.5 s at 200 points per second. _busy stays
// set until endCut.
void CutFriut::playCutDownAction(const eng::Vec2& top, const eng::Vec2& bottom, const eng::Vec2& knifePos) {
    if (!_knife) {
        return;
    }
    _busy = true;
    _knife->setTouchEnabled(false);
    playLoopSound(kSoundCut);
    const eng::Vec2 stroke = bottom - top;
    const float strokeTime = stroke.length() / kStrokeSpeed;
    _knife->runAction(eng::Sequence::create(
        eng::MoveTo::create(secondsToMove(_knife->getPosition(), knifePos, kKnifeSpeed), knifePos),
        eng::DelayTime::create(kPauseBeforeStroke),
        eng::Spawn::create(eng::MoveBy::create(strokeTime, stroke), eng::RotateBy::create(strokeTime, -kCutTilt)),
        eng::CallFunc::create([this, knifePos, stroke] {
            // Runs when the stroke is over. The knife then stands at knifePos plus stroke, so the
            // time of the return is worked out from there. The final turn of 45 degrees cancels
            // the -45 made during the stroke.
            stopLoopSound();
            stopLineTipAction();
            const eng::Vec2 end = knifePos + stroke;
            _knife->runAction(eng::Sequence::create(
                eng::MoveTo::create(secondsToMove(end, _knifeHome, kKnifeSpeed), _knifeHome),
                eng::RotateBy::create(kStraighten, kCutTilt), eng::CallFunc::create([this] { endCut(); })));
        })));
}

// Called from an action running on the knife, so _knife is not null here. The z order has to be
// read before it is reset to 5, or neither piece would tip.
void CutFriut::endCut() {
    if (_knife->getLocalZOrder() == kLeftCutZOrder) {
        playRotatLeftFruitAction();
    } else if (_knife->getLocalZOrder() == kRightCutZOrder) {
        playRotatRightFruitAction();
    }
    _knife->setLocalZOrder(kKnifeZOrder);
    _busy = false;
    showKnifeFrame(kRestingKnife);
    checkSecondKnifeFace();
}

// With a line left, the knife can be touched and pulses again. With both cut it stays untouchable,
// as playCutDownAction left it, so no drag can start during the ending.
void CutFriut::checkSecondKnifeFace() {
    if (!_knife) {
        return;
    }
    if (!_leftCutDone || !_rightCutDone) {
        _knife->setTouchEnabled(true);
        playTipAction();
        return;
    }
    _knife->stopAllActions();
    // The pulse may have been stopped partway, so the rest scale is set outright.
    _knife->setScale(kRestScale);
    // The full state is what lets SelectJamFlavorWindow show this jar filled and pour from it.
    // Without a jar the step still ends normally.
    if (SkGlassJamBase* jar = SkGlassJamManager::getInstance()->getGlassJam(jamType())) {
        jar->setSkGlassJamState(ESKGLASSJAM_STATE_FULL);
    }
    playGreatAni();
    playFireworksPartActionAndGoToNextScene();
}

// Takes the knife home after a release that hit no line. Touch is off on the way and returns on
// arrival, together with the resting picture and the pulse.
void CutFriut::moveKnifeToInitPos() {
    if (!_knife) {
        return;
    }
    _knife->setTouchEnabled(false);
    _knife->runAction(eng::Sequence::create(
        eng::MoveTo::create(secondsToMove(_knife->getPosition(), _knifeHome, kKnifeSpeed), _knifeHome),
        eng::CallFunc::create([this] {
            showKnifeFrame(kRestingKnife);
            _knife->setTouchEnabled(true);
            playTipAction();
        })));
}

// The pulse does not end by itself, so an earlier one must be stopped before this is called again;
// the touch down in ImgKnifCallBack does that.
void CutFriut::playTipAction() {
    if (_knife) {
        _knife->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::ScaleTo::create(kPulseTime, kPulseUp), eng::ScaleTo::create(kPulseTime, kRestScale))));
    }
}

void CutFriut::playLineTipAction() {
    const std::pair<eng::ui::ImageView*, bool> lines[] = {{_leftLine, _leftCutDone}, {_rightLine, _rightCutDone}};
    for (const auto& [line, cut] : lines) {
        if (line && !cut) {
            line->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeIn::create(kBlinkTime), eng::FadeOut::create(kBlinkTime))));
        }
    }
}

// Chooses by the flags: a line not yet cut is stopped and hidden. On the first cut that is the
// other line; on the second neither line qualifies and nothing changes.
void CutFriut::stopOneLineTipAction() {
    const std::pair<eng::ui::ImageView*, bool> lines[] = {{_leftLine, _leftCutDone}, {_rightLine, _rightCutDone}};
    for (const auto& [line, cut] : lines) {
        if (line && !cut) {
            line->stopAllActions();
            line->setOpacity(0);
        }
    }
}

void CutFriut::stopLineTipAction() {
    for (eng::ui::ImageView* line : {_leftLine, _rightLine}) {
        if (line) {
            line->stopAllActions();
            line->setOpacity(0);
        }
    }
}

// RotateTo sets a final angle while MoveBy adds an offset, so a second run would shift the piece
// again. _leftCutDone keeps it to one run, as _rightCutDone does for the right piece.
void CutFriut::playRotatLeftFruitAction() {
    if (_leftPiece) {
        _leftPiece->runAction(eng::Spawn::create(eng::RotateTo::create(kTipTime, -kPieceTilt),
                                                 eng::MoveBy::create(kTipTime, kLeftPieceFall)));
    }
}

void CutFriut::playRotatRightFruitAction() {
    if (_rightPiece) {
        _rightPiece->runAction(eng::Spawn::create(eng::RotateTo::create(kTipTime, kPieceTilt),
                                                  eng::MoveBy::create(kTipTime, kRightPieceFall)));
    }
}

void CutFriut::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

void CutFriut::photoSetting(bool show) {
    setNodeVisible(_btnReturn, show);
}

eng::RenderTexture* CutFriut::getPictureRender() {
    return pictureOfLayoutWithoutReturn();
}
