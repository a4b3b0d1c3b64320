/*
 * Runs a drag-then-tap step in which one ingredient at a time is in play. The back of
 * _materialOrder is the one type that touches accept: the ingredient is dragged until it meets the
 * bowl area, set down there, and poured by a later tap, which slides it aside and pops the order
 * until none is left and the well-done sequence starts. _curMaterial carries the touched
 * ingredient over to the callbacks that finish a move or a pour, and _busy holds touches off while
 * an ingredient travels by itself.
 */
#include "windows/jam/SelectJamMaterialWindow.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "data/SkMaterialTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkHand.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/StepSkeletons.hpp"
#include "windows/jam/BlendJamMaterial.hpp"

namespace {

// Measured inside Image_bowl_back, because the contents become a child of that widget and move
// with it.
const eng::Vec2 kBowlContentsPlace{215.0f, 50.0f};
constexpr float kHandDelay = 1.0f;
constexpr float kHandFade = 1.0f;
constexpr int kHeldZOrder = 5;
// Lower than kHeldZOrder, so an ingredient in the hand draws in front of one standing on the bowl.
constexpr int kOnBowlZOrder = 3;

SkMaterialManager* materials() {
    return SkMaterialManager::getInstance();
}

} // namespace

SelectJamMaterialWindow::SelectJamMaterialWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SELECT_JAM_MATERIAL);
}

SelectJamMaterialWindow::~SelectJamMaterialWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_SELECT_JAM_MATERIAL);
}

// The order matters: initUI loads the layout that the later steps add their nodes to, and
// remindMoveSkMaterial needs both the placed ingredients and the filled order, since it asks
// expectedType which one to animate.
bool SelectJamMaterialWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    initSkAni();
    initSkMaterial();
    initSkMaterialOrder();
    remindMoveSkMaterial();
    initSkHand();
    addTouchListenerWithSelf();
    return true;
}

void SelectJamMaterialWindow::initUI() {
    loadLayout(EWINDOW_INDEX_SELECT_JAM_MATERIAL);
    fitBackground();
    bindStepButtons();
    // The bowl area is read once, in world space, and kept; checkSkCollision converts it again on
    // each move because the dragged skeleton's own space moves with it.
    if (eng::ui::Widget* collision = findWidget("Panel_Collision")) {
        _collisionPlace = collision->convertToWorldSpaceAR(eng::Vec2::ZERO);
        _collisionSize = collision->getContentSize();
    }
    setNodeVisible(findWidget("Image_CurFruit"), false);
    if (eng::ui::Widget* bowl = findWidget("Image_bowl_back")) {
        _bowlContents = eng::makeAutoreleased<BlendJamMaterial>();
        if (_bowlContents) {
            _bowlContents->setPosition(kBowlContentsPlace);
            bowl->addChild(_bowlContents);
        }
    }
}

void SelectJamMaterialWindow::initSkMaterial() {
    eng::ui::Widget* panel = findWidget(StepSkeletons::kBowlIngredientPlaces);
    if (!panel || !_layout) {
        return;
    }
    // Must come before the loop, as the world position of each place follows from the panel's
    // position.
    panel->setPositionY(panel->getPositionY() * screenScaleH);
    for (eng::Node* place : panel->getChildren()) {
        SkMaterialBase* material = materials()->getMaterial(place->getTag());
        if (!material) {
            continue;
        }
        const eng::Vec2 position = place->convertToWorldSpaceAR(eng::Vec2::ZERO);
        _layout->addChild(material);
        material->setPosition(position);
        // The starting position serves two later uses: the way home after a drag that missed the
        // bowl, and the choice of side for the exit slide.
        material->setInitPos(position);
        // The tag doubles as the ingredient type: it is the key used to fetch the ingredient here,
        // and onTouchBegan and moveSkMaterialEnd read it back as the type.
        material->setTag(place->getTag());
        material->setScale(place->getScale());
        material->setInitZOrder(place->getLocalZOrder());
        material->setLocalZOrder(place->getLocalZOrder());
    }
    // Only the placeholders vanish; the ingredients were added to the layout, not to this panel.
    panel->setVisible(false);
}

void SelectJamMaterialWindow::initSkMaterialOrder() {
    // Listed in reverse, because the order is consumed from the back: spice is asked for first,
    // then sugar, water and finally milk.
    _materialOrder = {ESKMATERIAL_TYPE_MILK, ESKMATERIAL_TYPE_WATER, ESKMATERIAL_TYPE_SUGAR, ESKMATERIAL_TYPE_SPICE};
}

void SelectJamMaterialWindow::remindMoveSkMaterial() {
    if (SkMaterialBase* material = materials()->getMaterial(expectedType())) {
        material->playAniByAniIndex(ESKMATERIAL_ANI_INDEX_REMIND_TAKE_UP, true);
    }
}

void SelectJamMaterialWindow::initSkHand() {
    _hand = eng::makeAutoreleased<SkHand>();
    if (!_hand || !_layout) {
        _hand = nullptr;
        return;
    }
    _layout->addChild(_hand, kHandZOrder);
    if (eng::ui::Widget* start = findWidget("Image_Hand_1")) {
        start->setVisible(false);
        _hand->setPosition(start->getPosition());
    }
    // Hidden until the fade begins; the drag hint starts from the fade's callback, so it does not
    // play on an invisible hand.
    _hand->setVisible(false);
    _hand->playFadeIn(kHandDelay, kHandFade, eng::CallFunc::create([this] { playReminderMoveMaterial(); }));
}

void SelectJamMaterialWindow::playReminderMoveMaterial() {
    eng::ui::Widget* start = findWidget("Image_Hand_1");
    eng::ui::Widget* end = findWidget("Image_Hand_2");
    if (_hand && start && end) {
        _hand->playReminderMoveAniFromBeginToEnd(start->getPosition(), end->getPosition(), -2, 0.0f);
    }
}

void SelectJamMaterialWindow::addTouchListenerWithSelf() {
    listenToTouches(
        this, [this](eng::Touch* touch) { return onTouchBegan(touch); },
        [this](eng::Touch* touch) { onTouchMoved(touch); }, [this](eng::Touch* touch) { onTouchEnded(touch); });
}

// Accepts a touch only on the expected ingredient, and lets that ingredient's state decide what it
// means: at rest it starts a drag, on the bowl it starts the pour.
bool SelectJamMaterialWindow::onTouchBegan(eng::Touch* touch) {
    if (_busy) {
        return false;
    }
    SkMaterialBase* material = materials()->checkTouchSkMaterial(touch->getLocation());
    if (!material || material->getTag() != expectedType()) {
        return false;
    }
    _curMaterial = material;
    switch (material->getSkMaterialState()) {
    case ESKMATERIAL_STATE_REST:
        hideMenu();
        if (_hand) {
            _hand->stopReminderAniAndHide();
        }
        // The held state is what onTouchMoved and onTouchEnded check before they act, so it has to
        // be set for the drag to work.
        material->setSkMaterialState(ESKMATERIAL_STATE_HELD);
        material->setLocalZOrder(kHeldZOrder);
        material->playAniByAniIndex(ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP, false);
        return true;
    case ESKMATERIAL_STATE_PLACED:
        if (_hand) {
            _hand->setReminderClickComplete(true);
            _hand->stopReminderAniAndHide();
        }
        // The pour turns the state to pouring at once, so a second tap in its lead-in finds
        // nothing to pour.
        material->playAniByAniIndexWithPour(eng::CallFunc::create([this] { moveSkMaterialEnd(); }));
        // Started alongside the pour rather than from its callback, so the bowl fills while the
        // ingredient tips.
        fadeInMaterialByCurType(material->getTag());
        // A pour needs no dragging, so the touch is not kept; the rest runs through
        // moveSkMaterialEnd.
        return false;
    default:
        return false;
    }
}

void SelectJamMaterialWindow::onTouchMoved(eng::Touch* touch) {
    if (_busy || !_curMaterial || _curMaterial->getSkMaterialState() != ESKMATERIAL_STATE_HELD) {
        return;
    }
    // Adding the finger's delta keeps the grip point; setting the touch position instead would
    // make the ingredient jump to the finger.
    _curMaterial->setPosition(_curMaterial->getPosition() + touch->getDelta());
    checkSkCollision();
}

// Tests the bowl area against the ingredient's skeleton in the skeleton's own space. Half the
// area's size is added to the converted point, so an area of 200 by 100 shifts it by 100 and 50.
void SelectJamMaterialWindow::checkSkCollision() {
    SkMaterialBase* material = _curMaterial;
    if (!material || !material->getAni() || !material->getInfo()) {
        return;
    }
    const eng::Vec2 centre = material->getAni()->convertToNodeSpace(_collisionPlace) +
                             eng::Vec2(_collisionSize.width / 2, _collisionSize.height / 2);
    if (!material->checkIntersectsRectSkAni(centre, _collisionSize)) {
        return;
    }
    // Leaving the held state and raising _busy ends the drag at once, although the finger may
    // still be down: later moves are ignored, and the release cannot send the ingredient home.
    material->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
    _busy = true;
    const eng::Vec2 onBowl(static_cast<float>(material->getInfo()->getOnBowlPosX()),
                           static_cast<float>(material->getInfo()->getOnBowlPosY()));
    material->moveToPosAndPutDown(onBowl, eng::CallFunc::create([this] { onPutDownOnBowl(); }));
}

// Hands over from dragging to tapping: the hand now points at the ingredient on the bowl.
// _curMaterial is dropped last, because the lines above use it, and the tap that pours selects the
// ingredient afresh.
void SelectJamMaterialWindow::onPutDownOnBowl() {
    if (_hand && _curMaterial) {
        _hand->setReminderMoveCompleteAndStopAni(true);
        _hand->playReminderClickAni(_curMaterial->getPosition());
    }
    _busy = false;
    if (_curMaterial) {
        _curMaterial->setLocalZOrder(kOnBowlZOrder);
        _curMaterial->playAniByAniIndexWithRemindPour();
    }
    _curMaterial = nullptr;
}

void SelectJamMaterialWindow::onTouchEnded(eng::Touch*) {
    if (_busy || !_curMaterial || _curMaterial->getSkMaterialState() != ESKMATERIAL_STATE_HELD) {
        return;
    }
    // The finger let go before the bowl was reached. Touches stay blocked until onBackHome, so the
    // ingredient cannot be caught on its way back.
    _busy = true;
    _curMaterial->moveToInitPos(eng::CallFunc::create([this] { onBackHome(); }));
}

// Undoes what taking up the ingredient changed: the menu returns, the drag hint plays again and
// the original z-order is restored. The order is left alone, so the same ingredient is still
// expected.
void SelectJamMaterialWindow::onBackHome() {
    showMenu();
    playReminderMoveMaterial();
    _busy = false;
    if (_curMaterial) {
        _curMaterial->setLocalZOrder(_curMaterial->getInitZOrder());
    }
    _curMaterial = nullptr;
}

// Sugar has no case here, so pouring it starts no animation in the bowl.
void SelectJamMaterialWindow::fadeInMaterialByCurType(int type) {
    if (!_bowlContents) {
        return;
    }
    switch (type) {
    case ESKMATERIAL_TYPE_SPICE:
        _bowlContents->playAniByAniIndex(EBLENDJAMMATERIAL_ANI_INDEX_SPICE);
        break;
    case ESKMATERIAL_TYPE_WATER:
        _bowlContents->playAniByAniIndex(EBLENDJAMMATERIAL_ANI_INDEX_WATER);
        break;
    case ESKMATERIAL_TYPE_MILK:
        _bowlContents->playAniByAniIndex(EBLENDJAMMATERIAL_ANI_INDEX_MILK);
        break;
    default:
        break;
    }
}

void SelectJamMaterialWindow::moveSkMaterialEnd() {
    SkMaterialBase* material = _curMaterial;
    if (!material) {
        return;
    }
    // Leaves toward the side it stood on: a starting x of 500 is right of 320 and moves by +400,
    // while 100 moves by -400.
    const float direction = material->getInitPos().x > kExitRightOf ? 1.0f : -1.0f;
    material->runAction(eng::MoveBy::create(kExitTime, eng::Vec2(direction * kExitDistance, 0.0f)));
    // The end runs on the layout: clearing the ingredient stops the ingredient's own actions.
    const int type = material->getTag();
    if (!_layout) {
        return;
    }
    // The delay equals the slide time, so the ingredient is cleared only once its slide is over.
    _layout->runAction(eng::Sequence::create(eng::DelayTime::create(kExitTime), eng::CallFunc::create([this, type] {
        materials()->clearMaterial(type);
        _curMaterial = nullptr;
        if (!_materialOrder.empty()) {
            // Popping makes the next type the expected one, so it has to happen before the
            // emptiness check and before remindMoveSkMaterial.
            _materialOrder.pop_back();
        }
        if (_materialOrder.empty()) {
            playWellDonwAni();
        } else {
            // The menu has been hidden since the ingredient was taken up; it comes back only when
            // another one is still to be poured, not ahead of the well-done sequence.
            showMenu();
            remindMoveSkMaterial();
        }
    })));
}

void SelectJamMaterialWindow::hideMenu() {
    setStepMenuVisible(false);
}

void SelectJamMaterialWindow::showMenu() {
    setStepMenuVisible(true);
}

void SelectJamMaterialWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

void SelectJamMaterialWindow::photoSetting(bool show) {
    setNodeVisible(_btnReturn, show);
}

eng::RenderTexture* SelectJamMaterialWindow::getPictureRender() {
    return pictureOfLayoutWithoutReturn();
}
