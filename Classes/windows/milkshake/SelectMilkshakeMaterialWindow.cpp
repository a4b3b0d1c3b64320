/*
 * Lets the player drag ingredients to the bowl and pour them in a fixed order. The back of
 * _materialOrder is the ingredient whose turn it is: a touch on it at rest starts a drag, contact
 * with the bowl glides it into place, and a tap there pours it. It then slides off the screen, is
 * removed and gives the turn to the next, until the empty list starts the well-done sequence.
 * _heldMaterial, the ingredient's state and _inputLock together decide which touches count, and
 * the callbacks of the glides release them.
 */
#include "windows/milkshake/SelectMilkshakeMaterialWindow.hpp"

#include "SceneManager.hpp"
#include "ScreenGlobals.hpp"
#include "data/SkMaterialTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkHand.hpp"
#include "props/SkMaterialBase.hpp"
#include "props/SkMaterialManager.hpp"
#include "windows/StepSkeletons.hpp"
#include "windows/milkshake/BlendMilkshakeMaterial.hpp"
#include "windows/milkshake/MaterialPlaces.hpp"

namespace {

// Poured from the end: milk powder, sugar, yoghourt, jam, water.
const std::vector<int> kPourOrder{ESKMATERIAL_TYPE_WATER, ESKMATERIAL_TYPE_JAM, ESKMATERIAL_TYPE_YOGHOURT,
                                  ESKMATERIAL_TYPE_SUGAR, ESKMATERIAL_TYPE_MILKPOWDER};
const eng::Vec2 kBowlContentPlace(215.0f, 62.0f);
constexpr int kHandZOrder = 10;
constexpr float kHandDelay = 1.0f;
constexpr float kHandFadeTime = 1.0f;
constexpr int kEndlessRepeats = -2;

} // namespace

SelectMilkshakeMaterialWindow::SelectMilkshakeMaterialWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SELECT_MILKSHAKE_MATERIAL);
}

SelectMilkshakeMaterialWindow::~SelectMilkshakeMaterialWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_SELECT_MILKSHAKE_MATERIAL);
}

// The order of the steps matters: the ingredients are placed before the reminder asks the manager
// for one, and _materialOrder is filled before it, because an empty list makes the reminder return
// at once.
bool SelectMilkshakeMaterialWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    if (!_layout) {
        return false;
    }
    initSkAni();
    initSkMaterial();
    // A working copy: onSlidOut removes entries from it, while the constant stays whole for the
    // next visit.
    _materialOrder = kPourOrder;
    remindMoveSkMaterial();
    initSkHand();
    initTouchListener();
    return true;
}

void SelectMilkshakeMaterialWindow::initUI() {
    if (!loadLayout(EWINDOW_INDEX_SELECT_MILKSHAKE_MATERIAL)) {
        return;
    }
    fitBackground();
    bindStepButtons();
    if (eng::ui::Widget* area = findWidget("Panel_Collision")) {
        // The bowl's area is kept as a world position plus a size, read once here. Moving the
        // panel later would leave checkSkCollision testing the old place.
        _bowlOrigin = MaterialPlaces::worldAnchorOf(area);
        _bowlSize = area->getContentSize();
    }
    setNodeVisible(findWidget("Image_CurFruit"), false);
    if (eng::ui::Widget* bowl = findWidget("Image_bowl_back")) {
        _bowlContent = eng::makeAutoreleased<BlendMilkshakeMaterial>();
        if (_bowlContent) {
            _bowlContent->setPosition(kBowlContentPlace);
            bowl->addChild(_bowlContent);
        }
    }
    _materialPanel = findWidget(StepSkeletons::kBowlIngredientPlaces);
    if (_materialPanel) {
        // Has to happen before initSkMaterial, which takes the ingredients' places from this
        // panel's placeholders.
        _materialPanel->setPositionY(_materialPanel->getPositionY() * screenScaleH);
    }
    _handBegin = findWidget("Image_Hand_1");
    _handEnd = findWidget("Image_Hand_2");
}

void SelectMilkshakeMaterialWindow::initSkMaterial() {
    if (_materialPanel) {
        MaterialPlaces::placeMaterials(_materialPanel, _layout, /* placeholderZOrder = */ true);
        // The ingredients are children of the layout, not of the panel, so hiding the panel
        // removes just the placeholders from view.
        _materialPanel->setVisible(false);
    }
}

// Animates the ingredient at the back of the list, the one onTouchBegan will accept. Does nothing
// once the list is empty.
void SelectMilkshakeMaterialWindow::remindMoveSkMaterial() {
    if (_materialOrder.empty()) {
        return;
    }
    if (SkMaterialBase* next = SkMaterialManager::getInstance()->getMaterial(_materialOrder.back())) {
        next->playAniByAniIndex(ESKMATERIAL_ANI_INDEX_REMIND_TAKE_UP, true);
    }
}

void SelectMilkshakeMaterialWindow::initSkHand() {
    _hand = eng::makeAutoreleased<SkHand>();
    if (!_hand) {
        return;
    }
    _layout->addChild(_hand, kHandZOrder);
    if (_handBegin) {
        _hand->setPosition(_handBegin->getPosition());
        _handBegin->setVisible(false);
    }
    _hand->setVisible(false);
    // The hand starts hidden and the endless drag hint is chained to the end of the fade: with a
    // delay of 1 second and a fade of 1 second it begins about 2 seconds after the window is
    // built.
    _hand->playFadeIn(kHandDelay, kHandFadeTime,
                      eng::CallFunc::create([this] { playReminderMoveMaterial(); }));
}

void SelectMilkshakeMaterialWindow::initTouchListener() {
    listenToTouches(
        this, [this](eng::Touch* touch) { return onTouchBegan(touch); },
        [this](eng::Touch* touch) { onTouchMoved(touch); },
        [this](eng::Touch* touch) { onTouchEnded(touch); });
}

void SelectMilkshakeMaterialWindow::playReminderMoveMaterial() {
    if (_hand && _handBegin && _handEnd) {
        _hand->playReminderMoveAniFromBeginToEnd(_handBegin->getPosition(), _handEnd->getPosition(),
                                                 kEndlessRepeats, 0.0f);
    }
}

// Returning true claims the touch, so that the moves and the release reach the drag. A tap that
// pours needs neither and returns false.
bool SelectMilkshakeMaterialWindow::onTouchBegan(eng::Touch* touch) {
    // Once the last ingredient is in, nothing has a turn any more.
    if (_inputLock || _materialOrder.empty()) {
        return false;
    }
    SkMaterialBase* material = SkMaterialManager::getInstance()->checkTouchSkMaterial(touch->getLocation());
    // Only the ingredient whose turn it is reacts. At the start that is milk powder, the last
    // entry of kPourOrder; a touch on the sugar is refused until the powder has slid out.
    if (!material || material->getTag() != _materialOrder.back()) {
        return false;
    }
    switch (material->getSkMaterialState()) {
    case ESKMATERIAL_STATE_REST:
        takeUp(material);
        return true;
    case ESKMATERIAL_STATE_PLACED:
        pour(material);
        return false;
    // An ingredient that is held, gliding or pouring refuses a new touch.
    default:
        return false;
    }
}

// Starts a drag. The menu hidden here comes back in onBackHome after a miss, or in onSlidOut after
// the pour if another ingredient is still to come.
void SelectMilkshakeMaterialWindow::takeUp(SkMaterialBase* material) {
    _heldMaterial = material;
    hideMenu();
    if (_hand) {
        _hand->stopReminderAniAndHide();
    }
    material->setSkMaterialState(ESKMATERIAL_STATE_HELD);
    material->setLocalZOrder(kHeldZOrder);
    material->playAniByAniIndex(ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP, false);
}

void SelectMilkshakeMaterialWindow::pour(SkMaterialBase* material) {
    _heldMaterial = material;
    if (_hand) {
        _hand->setReminderClickComplete(true);
        _hand->stopReminderAniAndHide();
    }
    // The pour takes the ingredient out of the placed state at once, so a second tap finds it
    // pouring and is refused: one pour per ingredient.
    material->playAniByAniIndexWithPour(
        eng::CallFunc::create([this, material] { moveSkMaterialEnd(material); }));
    // The bowl's content is animated alongside the pour, chosen by the ingredient's type, rather
    // than after it.
    if (_bowlContent) {
        _bowlContent->playAniByAniIndex(BlendMilkshakeMaterial::aniIndexOfMaterial(material->getTag()));
    }
}

void SelectMilkshakeMaterialWindow::onTouchMoved(eng::Touch* touch) {
    // The state check ends the drag as soon as checkSkCollision switches the ingredient to moving,
    // even though the finger is still down.
    if (_inputLock || !_heldMaterial || _heldMaterial->getSkMaterialState() != ESKMATERIAL_STATE_HELD) {
        return;
    }
    _heldMaterial->setPosition(_heldMaterial->getPosition() + touch->getDelta());
    checkSkCollision();
}

// Compares the bowl with the ingredient in the space of the ingredient's skeleton: the bowl's
// origin is converted and half its size added to get the centre. A bowl of 200 by 100 adds (100,
// 50).
void SelectMilkshakeMaterialWindow::checkSkCollision() {
    const eng::Vec2 centre = _heldMaterial->getAni()->convertToNodeSpace(_bowlOrigin) +
                             eng::Vec2(_bowlSize.width / 2.0f, _bowlSize.height / 2.0f);
    if (!_heldMaterial->checkIntersectsRectSkAni(centre, _bowlSize)) {
        return;
    }
    // Leaving the held state makes the coming release a no-op in onTouchEnded; otherwise letting
    // go would send the ingredient home during its glide to the bowl.
    _heldMaterial->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
    const SkMaterialInfo* row = _heldMaterial->getInfo();
    const eng::Vec2 overBowl(static_cast<float>(row->getOnBowlPosX()),
                             static_cast<float>(row->getOnBowlPosY()));
    // The resting place over the bowl comes from the ingredient's own table row, so it does not
    // depend on where the drag touched the bowl.
    _heldMaterial->moveToPosAndPutDown(overBowl, eng::CallFunc::create([this] { onOverBowl(); }));
    _inputLock = true;
}

// Ends the glide to the bowl: hints at a tap, frees the input and lets go of the ingredient. The
// pointer is cleared last because the lines before it still use it.
void SelectMilkshakeMaterialWindow::onOverBowl() {
    if (_hand) {
        _hand->setReminderMoveCompleteAndStopAni(true);
        _hand->playReminderClickAni(_heldMaterial->getPosition());
    }
    _inputLock = false;
    _heldMaterial->setLocalZOrder(kOverBowlZOrder);
    _heldMaterial->playAniByAniIndexWithRemindPour();
    _heldMaterial = nullptr;
}

void SelectMilkshakeMaterialWindow::onTouchEnded(eng::Touch*) {
    if (_inputLock || !_heldMaterial || _heldMaterial->getSkMaterialState() != ESKMATERIAL_STATE_HELD) {
        return;
    }
    // Blocks touches until onBackHome, so the ingredient cannot be grabbed again halfway home.
    _inputLock = true;
    _heldMaterial->moveToInitPos(eng::CallFunc::create([this] { onBackHome(); }));
}

void SelectMilkshakeMaterialWindow::onBackHome() {
    showMenu();
    playReminderMoveMaterial();
    _inputLock = false;
    // Undoes the raised z-order from takeUp; the home value is the placeholder's, given to the
    // ingredient in initSkMaterial.
    _heldMaterial->setLocalZOrder(_heldMaterial->getInitZOrder());
    _heldMaterial = nullptr;
}

void SelectMilkshakeMaterialWindow::moveSkMaterialEnd(SkMaterialBase* material) {
    // The ingredient leaves to the side it came from: a home x above kSlideLeftUpToX slides right,
    // one at or below it slides left.
    const float way = material->getInitPos().x > kSlideLeftUpToX ? kSlideDistance : -kSlideDistance;
    const int type = material->getTag();
    material->runAction(eng::Sequence::create(eng::MoveBy::create(kSlideTime, eng::Vec2(way, 0.0f)),
                                              eng::CallFunc::create([this, type] { onSlidOut(type); })));
}

// Passes the turn on. The entry is removed before the reminder runs, so the back is already the
// next type: after milk powder the list holds four entries and sugar is reminded.
void SelectMilkshakeMaterialWindow::onSlidOut(int materialType) {
    SkMaterialManager::getInstance()->clearMaterial(materialType);
    _heldMaterial = nullptr;
    if (!_materialOrder.empty()) {
        _materialOrder.pop_back();
    }
    if (_materialOrder.empty()) {
        // After the last ingredient the method returns before showMenu, so the menu hidden by
        // takeUp is not brought back here.
        playWellDonwAni();
        return;
    }
    showMenu();
    remindMoveSkMaterial();
}

void SelectMilkshakeMaterialWindow::hideMenu() {
    setStepMenuVisible(false);
}

void SelectMilkshakeMaterialWindow::showMenu() {
    setStepMenuVisible(true);
}

void SelectMilkshakeMaterialWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    leaveStepOnBackKey(key);
}

eng::RenderTexture* SelectMilkshakeMaterialWindow::getPictureRender() {
    return pictureOfLayoutWithoutReturn();
}
