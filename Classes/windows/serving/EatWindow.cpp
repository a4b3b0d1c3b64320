/*
 * Turns eating the decorations into a timed erasing game, followed by drinking through the straw.
 * The player's decorations are stamped onto a front and a back drawing board; the first touch
 * starts a count-in, and later touches erase bites from both boards. The remaining pixels are
 * counted at the go signal and again as whole seconds pass, and the last count decides between the
 * straw and another try. With nothing to eat, the turn is skipped and the straw is offered at
 * once. The end of the drinking animation starts the closing sequence.
 */
#include "windows/serving/EatWindow.hpp"

#include "Component/GraphicsBoard.hpp"
#include "SceneManager.hpp"
#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/render/Image.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkHand.hpp"
#include "vex/VexString.hpp"
#include "windows/WindowRecipes.hpp"
#include "windows/decoration/DecorativeInfo.hpp"
#include "windows/serving/ServedDrink.hpp"

#include "windows/StepSkeletons.hpp"
#include <algorithm>

namespace {

namespace recipe = WindowRecipes::eat;

constexpr RES_SOUND_ID kSoundTick = 5;
constexpr RES_SOUND_ID kSoundBite = 7;
constexpr RES_SOUND_ID kSoundGo = 10;
constexpr RES_SOUND_ID kSoundNotGood = 17;
constexpr RES_SOUND_ID kSoundReady = 29;
constexpr RES_SOUND_ID kSoundDrinking = 58;
constexpr int kPhotoScene = 14;

constexpr const char* kBrushFrame = "clean_brush.png";
constexpr const char* kReadyFrame = "ready.png";
constexpr const char* kGoFrame = "go.png";
constexpr const char* kNotGoodFrame = "not good.png";
constexpr const char* kDigitFramePrefix = "shijianbiao";
constexpr const char* kCrumbsFile = "Particles/effect_dangaozhazi.plist";
constexpr const char* kCountdownKey = "EatWindow::countDown";

const eng::Color4B kBiteColour(255, 0, 0, 180);
const eng::Color4B kStampColour(255, 255, 255, 255);
const eng::Vec2 kBiteLength(1, 1);

// Share of the pixels covered at the go signal from which onGo derives its threshold: 25000 pixels
// give 2500. A total of 7 would give 0 after the cut to a whole number, and is raised to 1.
constexpr float kEatenShare = 0.1f;

// The counted window of a drawing texture: columns 1..639 of rows 0..958, as the board's
// read-back holds them (row r is board y = r).
constexpr int kFirstColumn = 1;
constexpr int kLastColumn = 639;
constexpr int kFirstRow = 0;
constexpr int kLastRow = 958;

SoundManage* sound() {
    return SoundManage::getInstance();
}

// The pixels of the counted window whose red is not zero, read back into `pixels`.
int countCovered(const GraphicsBoard* board, std::vector<std::uint8_t>& pixels) {
    // A missing board counts as zero, so the sum over both boards still works with one of them.
    eng::RenderTexture* texture = board ? board->render_texture() : nullptr;
    // Rows are read bottom-up as GL keeps them, which saves flipping them: row r is GL row height - 1 - r.
    if (!texture || !texture->getTexture() || !texture->readPixels(pixels, false)) {
        return 0;
    }
    const int width = texture->getTexture()->getPixelsWide();
    const int height = texture->getTexture()->getPixelsHigh();
    // Keeps the window inside a smaller texture: at a width of 320 the last column read is 319
    // instead of 639.
    const int lastColumn = std::min(kLastColumn, width - 1);
    const int lastRow = std::min(kLastRow, height - 1);
    int covered = 0;
    for (int row = kFirstRow; row <= lastRow; ++row) {
        const std::uint8_t* line = &pixels[static_cast<std::size_t>(height - 1 - row) * width * 4];
        for (int column = kFirstColumn; column <= lastColumn; ++column) {
            covered += line[static_cast<std::size_t>(column) * 4] != 0 ? 1 : 0;
        }
    }
    return covered;
}

void loadFrame(eng::ui::ImageView* image, const std::string& frame) {
    if (image) {
        image->loadTexture(frame, eng::ui::Widget::TextureResType::PLIST);
    }
}

// A play-state picture; an empty path keeps the layout's own.
void loadFile(eng::ui::ImageView* image, const std::string& path) {
    if (image && !path.empty()) {
        image->loadTexture(path);
    }
}

void setTouchable(eng::ui::Widget* widget, bool enabled) {
    if (widget) {
        widget->setTouchEnabled(enabled);
    }
}

// For example, 7 gives "shijianbiao7.png".
std::string digitFrame(int seconds) {
    return kDigitFramePrefix + vex::VexString::int2String(seconds) + ".png";
}

} // namespace

EatWindow::EatWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_EAT);
}

EatWindow::~EatWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_EAT);
}

bool EatWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // Both boards must exist before refreshDecorations, which stamps nothing unless it has the two
    // of them.
    _frontBoard = addBoard("Panel_draw_sth");
    _backBoard = addBoard("Panel_draw_sth_Back");
    refreshDecorations();
    initSkAni();
    if (_glass) {
        _hand = eng::makeAutoreleased<SkHand>();
        if (_hand) {
            _glass->addChild(_hand, recipe::kHandZOrder);
            _hand->setPosition(recipe::kHandX, recipe::kHandY);
            _hand->setVisible(false);
        }
    }
    initMilkshake();
    initGlass();
    // With decorations, the window waits with a bobbing tip for the touch that starts the turn.
    // Without them no turn is played.
    if (hasDecorations()) {
        startTipBobbing();
    } else {
        skipTurn();
    }
    return true;
}

void EatWindow::initUI() {
    loadLayout(EWINDOW_INDEX_EAT);
    fitBackground();
    _btnReturn = findWidget("Button_Return");
    _btnRefresh = findWidget("Button_Refresh");
    bindButton(_btnReturn, [] { SceneManager::getInstance()->showScene(kPhotoScene); });
    bindButton(_btnRefresh, [this] { retry(); });
    setNodeVisible(_btnRefresh, false);
    _tips = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Tips"));
    _number = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Number"));
    _rotate = findWidget("Image_Rotate");
    _numberBack = findWidget("Image_Number_Back");
    setNodeVisible(_numberBack, false);
    _timeBar = dynamic_cast<eng::ui::LoadingBar*>(findWidget("LoadingBar"));
    _glass = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Glass"));
    _milkshakeReference = findWidget("Image_Milkshake");
    _sucker = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Sucker"));
    if (_sucker) {
        _sucker->addTouchEventListener([this](eng::Ref*, TouchEventType type) {
            if (type == TouchEventType::ENDED) {
                drink();
            }
        });
        // The straw stays dead until pointAtStraw enables it, so drinking cannot start before the
        // turn is over or skipped.
        _sucker->setTouchEnabled(false);
    }
    _panelFront = findWidget("Panel_draw_sth");
    _panelBack = findWidget("Panel_draw_sth_Back");
    if (_panelFront) {
        // One panel serves two purposes: before the first turn a touch starts it, afterwards a
        // touch is a bite. The count-in switches the panel off, so no bite lands before the
        // countdown runs. A retry starts its turn directly and does not come through here.
        _panelFront->addTouchEventListener([this](eng::Ref*, TouchEventType type) {
            if (type != TouchEventType::BEGAN) {
                return;
            }
            if (_turnStarted) {
                bite(_panelFront->getTouchBeganPosition());
            } else {
                playStartAction();
            }
        });
    }
}

GraphicsBoard* EatWindow::addBoard(const char* panelName) {
    eng::ui::Widget* panel = findWidget(panelName);
    eng::Director* director = eng::Director::getInstance();
    GraphicsBoard* board = GraphicsBoard::Create(
        eng::Rect(director->getVisibleOrigin(), director->getVisibleSize()), kBrushFrame, kBiteColour);
    if (!panel || !board) {
        eng::log("EatWindow: no drawing board in \"%s\"", panelName);
        // The callers keep the null pointer; stamping, biting and counting each check for it.
        return nullptr;
    }
    // Puts the board's lower-left corner, not its centre, at the panel's origin.
    board->setAnchorPoint(eng::Vec2::ZERO);
    panel->addChild(board, recipe::kBoardZOrder);
    return board;
}

void EatWindow::initMilkshake() {
    const std::string stem = StepSkeletons::eatenDrinkStem();
    _milkshake = eng::SkeletonAnimation::createWithJsonFile(stem + ".json", stem + ".atlas", 1.0f);
    if (!_milkshake || !_glass) {
        eng::log("EatWindow: no milkshake from %s.json", stem.c_str());
        // Cleared for the case that the skeleton was made but there is no glass to hold it: the
        // later methods look at this pointer alone.
        _milkshake = nullptr;
        return;
    }
    _glass->addChild(_milkshake);
    _milkshake->setToSetupPose();
    _milkshake->setAnimation(0, recipe::kStanding, false);
    _milkshake->setPosition(recipe::kMilkshakeX, recipe::kMilkshakeY);
    _milkshake->setEndListener([this](eng::TrackEntry& entry) { onMilkshakeEnd(entry); });
}

void EatWindow::initGlass() {
    ServedDrink::showCup(_layout);
}

bool EatWindow::hasDecorations() {
    return !Player::getInstance()->getVecDecInfo().empty();
}

void EatWindow::refreshDecorations() {
    loadFile(_sucker, Player::getInstance()->getSuckerFileName());
    if (!_frontBoard || !_backBoard) {
        return;
    }
    // Decorations were placed relative to the milkshake picture, so its scale applies to them as
    // well: a decoration at 0.5 on a picture at 0.8 is stamped at 0.4.
    const float referenceScale = _milkshakeReference ? _milkshakeReference->getScale() : 1.0f;
    for (const DecorativeInfo* record : Player::getInstance()->getVecDecInfo()) {
        eng::Sprite* picture = eng::Sprite::create(record->getImgName());
        if (!picture) {
            continue;
        }
        const EDECORATIVE_TYPE kind = record->getDecorativeType();
        // The two back kinds go to the back board and the other kinds to the front one.
        GraphicsBoard* board = kind == EDECORATIVE_TYPE_BACK_FIRST || kind == EDECORATIVE_TYPE_BACK_SECOND
                                   ? _backBoard
                                   : _frontBoard;
        // The stored position is in the milkshake picture's space. It goes through world space,
        // since picture and board have different parents.
        const eng::Vec2 world = _milkshakeReference
                                    ? _milkshakeReference->convertToWorldSpace(record->getPos())
                                    : record->getPos();
        board->SetBrush(picture, kStampColour);
        board->BrushPicture(board->convertToNodeSpace(world), record->getfScale() * referenceScale,
                            record->getfRotate());
    }
    for (GraphicsBoard* board : {_frontBoard, _backBoard}) {
        // Must follow the stamping: from here on a stroke on the board erases instead of drawing.
        // The board is not cleared first, or the pictures just stamped would be lost.
        board->SetEraser(eng::Sprite::createWithSpriteFrameName(kBrushFrame), /* clearFirst = */ false);
    }
}

void EatWindow::startTipBobbing() {
    if (!_tips) {
        return;
    }
    // Up one step, down two, up one: the moves add up to zero, so the tip does not drift however
    // often they repeat. The middle move has twice the time for twice the way, which keeps the
    // speed even.
    _tips->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(recipe::kTipBobTime, {0, recipe::kTipBob}),
                              eng::MoveBy::create(2 * recipe::kTipBobTime, {0, -2 * recipe::kTipBob}),
                              eng::MoveBy::create(recipe::kTipBobTime, {0, recipe::kTipBob}))));
}

void EatWindow::playStartAction() {
    _timeLeft = kTurnTime;
    if (_timeBar) {
        _timeBar->setPercent(100);
    }
    // The clock opens on the second about to run: a turn of 10 seconds would start with the digit
    // 9.
    loadFrame(_number, digitFrame(static_cast<int>(kTurnTime) - 1));
    _turnStarted = true;
    setTouchable(_panelFront, false);
    setNodeVisible(_btnRefresh, false);
    setNodeVisible(_btnReturn, false);
    if (_milkshake) {
        _milkshake->setAnimation(0, recipe::kStanding, false);
    }
    if (!_tips) {
        return;
    }
    // Ends the endless bobbing, which would otherwise go on moving the tip during the count-in.
    _tips->stopAllActions();
    _tips->setVisible(true);
    loadFrame(_tips, kReadyFrame);
    sound()->playSound(kSoundReady);
    // Pulse, onGo, pulse, onCountInDone. Both callbacks run from the tip's own actions, which is
    // why onGo can use the tip without checking it.
    _tips->runAction(eng::Sequence::create(
        WindowRecipes::scaleSequence(recipe::kTipPulse), eng::CallFunc::create([this] { onGo(); }),
        WindowRecipes::scaleSequence(recipe::kTipPulse), eng::CallFunc::create([this] { onCountInDone(); })));
}

void EatWindow::onGo() {
    // The starting amount is measured once the decorations are on the boards; the rest of the turn
    // is judged against it.
    const int total = measureCovered();
    _coveredCount = total;
    // Whatever is counted, one pixel must be left to fail; with nothing counted there is nothing
    // to eat.
    _eatenThreshold = std::max(1, static_cast<int>(kEatenShare * static_cast<float>(total)));
    if (total == 0) {
        // Drops the remaining actions of the count-in, so onCountInDone does not follow and no
        // countdown is started for a skipped turn.
        _tips->stopAllActions();
        _tips->setScale(1.0f);
        skipTurn();
        return;
    }
    loadFrame(_tips, kGoFrame);
    sound()->playSound(kSoundGo);
}

void EatWindow::onCountInDone() {
    setNodeVisible(_tips, false);
    setNodeVisible(_numberBack, true);
    setTouchable(_panelFront, true);
    // The clock starts here, so the count-in takes nothing from the turn's time.
    schedule([this](float dt) { countDown(dt); }, kCountdownKey);
}

void EatWindow::countDown(float dt) {
    _timeLeft -= dt;
    if (_timeLeft <= 0.0f) {
        stopTurn();
        return;
    }
    if (_rotate) {
        _rotate->setRotation(_rotate->getRotation() + recipe::kClockStep);
    }
    if (_timeBar) {
        _timeBar->setPercent(std::min(_timeLeft / kTurnTime * 100.0f, 100.0f));
    }
    // The time before this call is rebuilt to see whether a whole second was passed: from 7.01 to
    // 6.99 gives 7 and 6. The step down from the full turn time is left out, because
    // playStartAction has already shown that digit.
    const int previous = static_cast<int>(_timeLeft + dt);
    const int current = static_cast<int>(_timeLeft);
    if (previous == current || previous == static_cast<int>(kTurnTime)) {
        return;
    }
    loadFrame(_number, digitFrame(current));
    sound()->playSound(kSoundTick);
    // Counting reads both textures back from the graphics card, which is slow, so it is done when
    // a second changes and not on each call.
    _coveredCount = measureCovered();
    if (_coveredCount <= _eatenThreshold) {
        // Does not end the turn itself: with no time left, the next call takes the branch to
        // stopTurn.
        _timeLeft = 0.0f;
    }
}

// Closes the turn and judges it by the last count that countDown took; nothing is measured here.
// The panel is switched off so that no bite follows the verdict.
void EatWindow::stopTurn() {
    _timeLeft = 0.0f;
    setNodeVisible(_numberBack, false);
    setNodeVisible(_tips, true);
    setTouchable(_panelFront, false);
    setTouchable(_panelBack, false);
    unschedule(kCountdownKey);
    if (_coveredCount < _eatenThreshold) {
        setNodeVisible(_tips, false);
        pointAtStraw();
        return;
    }
    setNodeVisible(_btnRefresh, true);
    setNodeVisible(_btnReturn, true);
    sound()->playSound(kSoundNotGood);
    loadFrame(_tips, kNotGoodFrame);
}

void EatWindow::bite(const eng::Vec2& worldPoint) {
    // One touch bites through both layers. The boards share the world point, but each needs it in
    // its own space. The bite is a stroke one unit long in each direction.
    for (GraphicsBoard* board : {_frontBoard, _backBoard}) {
        if (board) {
            const eng::Vec2 point = board->convertToNodeSpace(worldPoint);
            board->BrushMoveByDrawnode(point, point + kBiteLength);
        }
    }
    sound()->playSound(kSoundBite);
    // Removes the crumbs of the previous bite, so quick tapping does not pile up particle effects.
    _layout->removeChildByTag(kCrumbsTag);
    if (eng::ParticleSystemQuad* crumbs = eng::ParticleSystemQuad::create(kCrumbsFile)) {
        crumbs->setPosition(_layout->convertToNodeSpace(worldPoint));
        _layout->addChild(crumbs, recipe::kCrumbsZOrder, kCrumbsTag);
    }
}

// Goes straight to the straw when there are no decorations, or when onGo finds no covered pixel on
// the boards.
void EatWindow::skipTurn() {
    setTouchable(_panelFront, false);
    setTouchable(_panelBack, false);
    setNodeVisible(_tips, false);
    pointAtStraw();
}

void EatWindow::pointAtStraw() {
    setTouchable(_sucker, true);
    if (_hand) {
        _hand->playReminderClickAni();
    }
}

void EatWindow::drink() {
    setNodeVisible(_btnRefresh, false);
    setNodeVisible(_btnReturn, false);
    // Further taps are shut out, since another one would start the drinking animation from the
    // beginning.
    setTouchable(_sucker, false);
    if (_hand) {
        _hand->stopReminderAniAndHide();
    }
    if (_milkshake) {
        _milkshake->setAnimation(0, recipe::kDrinking, false);
    }
    sound()->stopSound();
    // The sound loops and does not stop by itself; onMilkshakeEnd stops it when the animation is
    // over.
    sound()->playSound(kSoundDrinking, /* remember = */ true, /* loop = */ true);
}

void EatWindow::onMilkshakeEnd(const eng::TrackEntry& entry) {
    // The standing animation also ends when drinking replaces it; only the drink's own end counts.
    if (entry.getAnimationName() != recipe::kDrinking) {
        return;
    }
    sound()->stopSound();
    playWellDonwAni();
}

void EatWindow::retry() {
    hideSkAni();
    // The decorations are stamped again before the new turn, so its count-in measures full boards
    // rather than the remains.
    refreshDecorations();
    if (hasDecorations()) {
        playStartAction();
    } else {
        skipTurn();
    }
}

int EatWindow::measureCovered() {
    // The two counts share one buffer, which is filled anew for each board. A spot covered on both
    // boards counts twice: 3000 in front and 2000 behind give 5000.
    return countCovered(_frontBoard, _readBack) + countCovered(_backBoard, _readBack);
}

void EatWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    // The back key does what the return button does, and so works just while that button is shown;
    // during a turn it is hidden. Clearing the flag keeps a second press from changing the scene
    // again.
    if (key != eng::KeyCode::Back || !_btnActive || !_btnReturn || !_btnReturn->isVisible()) {
        return;
    }
    _btnActive = false;
    setTouchable(_btnReturn, false);
    SceneManager::getInstance()->showScene(kPhotoScene);
}

eng::RenderTexture* EatWindow::getPictureRender() {
    // The button is kept out of the picture. Its earlier state is remembered because it may have
    // been hidden already, and showing it regardless would bring it up in the middle of a turn.
    const bool returnShown = _btnReturn && _btnReturn->isVisible();
    setNodeVisible(_btnReturn, false);
    eng::RenderTexture* picture = pictureOfLayout();
    setNodeVisible(_btnReturn, returnShown);
    return picture;
}
