/*
 * Turns touches on list entries into pieces on the milkshake and drives the arrows, the idle hint
 * and the ways out of the step. An entry's tag decides what a touch does: tag / 100 is the kind,
 * and the whole tag finds the item row with the picture. The back pieces are only borrowed, so a
 * remembered pointer is checked against DecorativeManager's list before the piece is removed. One
 * keyed countdown waits for input to cease, then the hint walks on from _curType. The buttons must
 * be built before the lists, because showing a list also sets the arrows.
 */
#include "windows/decoration/DecorativeWindow.hpp"

#include "SceneManager.hpp"
#include "data/ItemTbl.hpp"
#include "data/Player.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/events/NotificationCenter.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/ListView.hpp"
#include "platform/SoundManage.hpp"
#include "props/Decorative.hpp"
#include "vex/VexString.hpp"
#include "windows/decoration/DecorativeManager.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr RES_SOUND_ID kSoundButton = 4;
constexpr RES_SOUND_ID kSoundTakeEntry = 32;
constexpr int kJamFlavourScene = 8;
// Splits tags both ways: an entry's tag / 100 is its kind, and the jam tag % 100 is the number in
// the jam picture's name.
constexpr int kKindDivisor = 100;
// Kinds that take a piece away instead of making one: tags 9000 to 9099 give 90, and 9100 to 9199
// give 91.
constexpr int kTakeFirstBackAway = 90;
constexpr int kTakeSecondBackAway = 91;
constexpr float kPressedScale = 1.2f;
constexpr float kHintScale = 1.3f;
constexpr float kHintHalfPulse = 0.7f;
constexpr unsigned int kHintPulses = 2;
// A finger that moves this far sideways on an entry is scrolling, not taking.
constexpr float kListDragDistance = 3.0f;
constexpr float kNewPieceLeftShift = 30.0f;
constexpr float kNextDelay = 0.1f;
constexpr float kFullPercent = 100.0f;
const eng::Vec2 kFirstBackPosition{76.0f, 380.0f};
const eng::Vec2 kSecondBackPosition{76.0f, 345.0f};
constexpr const char* kJamPicturePrefix = "UI/Glass/ani_item_daobingsha_";
// The keys tie each unschedule() to its schedule(), so the countdown and the two scroll steps can
// be stopped separately.
constexpr const char* kIdleKey = "DecorativeWindow::cutdownIdleTime";
constexpr const char* kScrollLeftKey = "DecorativeWindow::scrollListViewLeft";
constexpr const char* kScrollRightKey = "DecorativeWindow::scrollListViewRight";

// Indexed by EICECREAM_DECORATION_TYPE, so both name tables must keep the order of that enum.
constexpr const char* kCategoryButtons[DecorativeWindow::kCategoryCount] = {
    "Button_Icecream", "Button_Cream", "Button_Fruit", "Button_Chocolate", "Button_Candy"};
constexpr const char* kCategoryLists[DecorativeWindow::kCategoryCount] = {
    "ListView_Icecream", "ListView_Cream", "ListView_Fruit", "ListView_Chocolate", "ListView_Candy"};

SoundManage* sound() {
    return SoundManage::getInstance();
}

DecorativeManager* pieces() {
    return DecorativeManager::getInstance();
}

// Compares addresses only and never reads the piece, so it can be asked about a pointer whose
// piece has already ended and left the list.
bool isOnMilkshake(const Decorative* piece) {
    const std::vector<Decorative*>& listed = pieces()->getDecoratives();
    return piece && std::find(listed.begin(), listed.end(), piece) != listed.end();
}

void loadLocalPicture(eng::ui::Widget* widget, const std::string& path) {
    // The cast gives null both for a missing widget and for one that is no ImageView; either way
    // nothing is loaded.
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(widget)) {
        image->loadTexture(path);
    }
}

} // namespace

DecorativeWindow::DecorativeWindow() {
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_DECORATIVE);
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    // The end of a drag restarts the countdown that cutdownIdleTime() stops while a piece is being
    // dragged.
    center->addObserver(this, Decorative::kTouchEndMessage, [this](eng::Ref*) { startCutDownIdleTime(); });
    center->addObserver(this, Decorative::kCardFallDownMessage, [this](eng::Ref*) { whenDecCardFallDown(); });
}

DecorativeWindow::~DecorativeWindow() {
    eng::NotificationCenter* center = eng::NotificationCenter::getInstance();
    // The observers capture this, so they must be gone before the window is.
    center->removeObserver(this, Decorative::kTouchEndMessage);
    center->removeObserver(this, Decorative::kCardFallDownMessage);
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_DECORATIVE);
}

bool DecorativeWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // initUI() returns nothing; a layout that failed to load shows only as a null _layout, and the
    // steps below all look up widgets in it.
    if (!_layout) {
        return false;
    }
    initBtn();
    initGlass();
    // Fills _listViews, which initAllDecorativeCallBack() walks, and sets the arrows found by
    // initBtn(); these three calls must stay in this order.
    initListView();
    initAllDecorativeCallBack();
    startCutDownIdleTime();
    refreshGlass();
    return true;
}

void DecorativeWindow::initUI() {
    if (!loadLayout(EWINDOW_INDEX_DECORATIVE)) {
        return;
    }
    fitBackground();
}

void DecorativeWindow::initBtn() {
    _btnNext = findWidget("Button_Next");
    _btnReturn = findWidget("Button_Return");
    _btnRefresh = findWidget("Button_Refresh");
    _btnLeft = findWidget("Button_Left");
    _btnRight = findWidget("Button_Right");
    auto bind = [](eng::ui::Widget* button, auto handler) {
        if (button) {
            // The handler is captured by value because bind and its arguments are gone once
            // initBtn() returns, while the listener lives on with the button.
            button->addTouchEventListener([handler](eng::Ref*, TouchEventType event) { handler(event); });
        }
    };
    bind(_btnNext, [this](TouchEventType event) { nextTouched(event); });
    bind(_btnReturn, [this](TouchEventType event) { returnTouched(event); });
    bind(_btnRefresh, [this](TouchEventType event) { refreshTouched(event); });
    bind(_btnLeft, [this](TouchEventType event) {
        arrowTouched(event, kScrollLeftKey, &DecorativeWindow::scrollListViewLeft);
    });
    bind(_btnRight, [this](TouchEventType event) {
        arrowTouched(event, kScrollRightKey, &DecorativeWindow::scrollListViewRight);
    });
    scaleYByScreen(findWidget("Image_Panel"));
    initCategoryButtons();
}

void DecorativeWindow::initCategoryButtons() {
    _btnIcecream = findWidget(kCategoryButtons[EICECREAM_DECORATION_TYPE_ICECREAM]);
    _btnCream = findWidget(kCategoryButtons[EICECREAM_DECORATION_TYPE_CREAM]);
    _btnFruit = findWidget(kCategoryButtons[EICECREAM_DECORATION_TYPE_FRUIT]);
    _btnChocolate = findWidget(kCategoryButtons[EICECREAM_DECORATION_TYPE_CHOCOLATE]);
    _btnCandy = findWidget(kCategoryButtons[EICECREAM_DECORATION_TYPE_CANDY]);
    using Handler = void (DecorativeWindow::*)(eng::Ref*, TouchEventType);
    // The position in this array becomes the index in _categoryButtons and is used as the category
    // type, so it must follow the enum.
    const std::pair<eng::ui::Widget*, Handler> buttons[kCategoryCount] = {
        {_btnIcecream, &DecorativeWindow::btnIcereamShellCallBack},
        {_btnCream, &DecorativeWindow::btnCreamCallBack},
        {_btnFruit, &DecorativeWindow::btnFruitCallBack},
        {_btnChocolate, &DecorativeWindow::btnChocolateCallBack},
        {_btnCandy, &DecorativeWindow::btnCandyCallBack}};
    _categoryButtons.clear();
    for (const auto& [button, handler] : buttons) {
        // A missing button is still stored, as null: skipping it would shift the later buttons and
        // the hint would pulse the wrong category.
        _categoryButtons.push_back(button);
        if (!button) {
            eng::log("DecorativeWindow: a category button is missing from the layout");
            continue;
        }
        scaleYByScreen(button);
        // The init capture copies the member pointer, since C++17 does not let a lambda capture a
        // structured binding by its name.
        button->addTouchEventListener([this, handler = handler](eng::Ref* sender, TouchEventType event) {
            (this->*handler)(sender, event);
        });
    }
}

void DecorativeWindow::initGlass() {
    _milkshake = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Milkshake"));
    if (_milkshake) {
        // A jam tag of 1203 gives 3, and so the picture "UI/Glass/ani_item_daobingsha_3.png".
        const int jam = Player::getInstance()->getSelectMakeJamFlaverTag() % kKindDivisor;
        _milkshake->loadTexture(kJamPicturePrefix + vex::VexString::int2String(jam) + ".png");
    } else {
        eng::log("DecorativeWindow: \"Image_Milkshake\" is missing; no piece can be made");
    }
    _zones.clear();
    if (eng::ui::Widget* middle = findWidget("Image_Glass_Mid")) {
        for (eng::Node* marker : middle->getChildren()) {
            // Only tagged children mark collision zones. Each gives its position and size, is
            // hidden, and from then on exists for the pieces only as a rectangle in _zones, which
            // makeDecorative() passes to every new piece.
            if (marker->getTag() != eng::Node::kInvalidTag) {
                _zones.emplace_back(marker->getPosition(), marker->getContentSize());
                marker->setVisible(false);
            }
        }
    }
}

void DecorativeWindow::initListView() {
    _listIcecream = dynamic_cast<eng::ui::ListView*>(findWidget(kCategoryLists[0]));
    _listCream = dynamic_cast<eng::ui::ListView*>(findWidget(kCategoryLists[1]));
    _listFruit = dynamic_cast<eng::ui::ListView*>(findWidget(kCategoryLists[2]));
    _listChocolate = dynamic_cast<eng::ui::ListView*>(findWidget(kCategoryLists[3]));
    _listCandy = dynamic_cast<eng::ui::ListView*>(findWidget(kCategoryLists[4]));
    // The order must match EICECREAM_DECORATION_TYPE, which indexes this vector; a missing list
    // keeps its place as null.
    _listViews = {_listIcecream, _listCream, _listFruit, _listChocolate, _listCandy};
    for (eng::ui::ListView* list : _listViews) {
        if (!list) {
            eng::log("DecorativeWindow: a list of entries is missing from the layout");
            continue;
        }
        // Only the arrows scroll the lists.
        list->setTouchEnabled(false);
        list->setScrollBarEnabled(false);
        list->setVisible(false);
    }
    switchListViewVisible(EICECREAM_DECORATION_TYPE_ICECREAM);
}

void DecorativeWindow::initAllDecorativeCallBack() {
    for (eng::ui::ListView* list : _listViews) {
        if (!list) {
            continue;
        }
        for (eng::ui::Widget* entry : list->getItems()) {
            entry->addTouchEventListener(
                [this](eng::Ref* sender, TouchEventType event) { imgDecorativeCallBack(sender, event); });
        }
    }
}

void DecorativeWindow::refreshGlass() {
    Player* player = Player::getInstance();
    loadLocalPicture(findWidget("Image_Glass"), player->getGlassShadowImgPath());
    loadLocalPicture(findWidget("Image_Glass_Mid"), player->getGlassMidImgPath());
    loadLocalPicture(findWidget("Image_Glass_Top"), player->getGlassTopImgPath());
}

// Shows one list from its left end and hides the others. It also resets _curType, which the hint
// may have moved on, so the next hint starts at the category on show.
void DecorativeWindow::switchListViewVisible(EICECREAM_DECORATION_TYPE type) {
    for (eng::ui::ListView* list : _listViews) {
        setNodeVisible(list, false);
    }
    _curListView = _listViews[type];
    if (_curListView) {
        _curListView->setVisible(true);
        _curListView->jumpToPercentHorizontal(0.0f);
    }
    // At 0 percent there is nothing further left, so only the right arrow starts active, even if
    // the list was scrolled when it was last shown.
    setArrowActive(_btnRight, true);
    setArrowActive(_btnLeft, false);
    _curType = type;
}

void DecorativeWindow::btnIcereamShellCallBack(eng::Ref* sender, TouchEventType event) {
    categoryButtonTouched(sender, event, EICECREAM_DECORATION_TYPE_ICECREAM);
}

void DecorativeWindow::btnCreamCallBack(eng::Ref* sender, TouchEventType event) {
    categoryButtonTouched(sender, event, EICECREAM_DECORATION_TYPE_CREAM);
}

void DecorativeWindow::btnFruitCallBack(eng::Ref* sender, TouchEventType event) {
    categoryButtonTouched(sender, event, EICECREAM_DECORATION_TYPE_FRUIT);
}

void DecorativeWindow::btnChocolateCallBack(eng::Ref* sender, TouchEventType event) {
    categoryButtonTouched(sender, event, EICECREAM_DECORATION_TYPE_CHOCOLATE);
}

void DecorativeWindow::btnCandyCallBack(eng::Ref* sender, TouchEventType event) {
    categoryButtonTouched(sender, event, EICECREAM_DECORATION_TYPE_CANDY);
}

// Shared by the five category buttons. The list changes on release over the button; a cancelled
// press only restores the size and restarts the countdown.
void DecorativeWindow::categoryButtonTouched(eng::Ref* sender, TouchEventType event,
                                             EICECREAM_DECORATION_TYPE type) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    switch (event) {
    case TouchEventType::BEGAN:
        // Stopping the hint puts every category button back to full size, so the press comes after.
        stopCutDownIdleTime();
        button->setScale(kPressedScale);
        sound()->playSound(kSoundButton);
        break;
    case TouchEventType::ENDED:
        button->setScale(1.0f);
        switchListViewVisible(type);
        startCutDownIdleTime();
        break;
    case TouchEventType::CANCELED:
        button->setScale(1.0f);
        startCutDownIdleTime();
        break;
    case TouchEventType::MOVED:
        break;
    }
}

// Scrolls for as long as the arrow is held: the press schedules the step under scrollKey, and the
// release, a cancel or reachListEnd() removes it by the same key.
void DecorativeWindow::arrowTouched(TouchEventType event, const char* scrollKey,
                                    void (DecorativeWindow::*scroll)(float)) {
    if (event == TouchEventType::BEGAN) {
        sound()->playSound(kSoundButton);
        schedule([this, scroll](float dt) { (this->*scroll)(dt); }, scrollKey);
        stopCutDownIdleTime();
    } else if (event == TouchEventType::ENDED || event == TouchEventType::CANCELED) {
        unschedule(scrollKey);
        startCutDownIdleTime();
    }
}

// Maps the inner container's x, which runs from 0 at the left end down to range at the right end,
// to 0..100. With a view 400 wide and contents 1000 wide, range is -600; at x = -150 the result is
// 100 - 450 / 600 * 100 = 25, and a shift of 30 to the right makes it 20. The result is not
// clamped: the scroll steps recognise an end by a value below 0 or above 100.
float DecorativeWindow::getCurListViewPercent(float shift) const {
    if (!_curListView) {
        return kFullPercent;
    }
    const float range = _curListView->getContentSize().width - _curListView->getInnerContainerSize().width;
    // Contents exactly as wide as the view would make the division below divide by zero.
    if (range == 0.0f) {
        return kFullPercent;
    }
    return kFullPercent -
           (_curListView->getInnerContainerPosition().x + shift - range) / -range * kFullPercent;
}

void DecorativeWindow::scrollListViewLeft(float dt) {
    float percent = getCurListViewPercent(kScrollSpeed * dt);
    // Landing exactly on 0 is not yet the end: both arrows stay bright until a step would go past
    // it. The clamp then puts the list on its edge.
    if (percent < 0.0f) {
        reachListEnd(_btnLeft, _btnRight, kScrollLeftKey);
        percent = 0.0f;
    } else {
        brightenArrows();
    }
    if (_curListView) {
        _curListView->jumpToPercentHorizontal(percent);
    }
}

// The mirror of the left step: the shift is negative, so the percentage rises, and the end is
// noticed above 100.
void DecorativeWindow::scrollListViewRight(float dt) {
    float percent = getCurListViewPercent(-kScrollSpeed * dt);
    if (percent > kFullPercent) {
        reachListEnd(_btnRight, _btnLeft, kScrollRightKey);
        percent = kFullPercent;
    } else {
        brightenArrows();
    }
    if (_curListView) {
        _curListView->jumpToPercentHorizontal(percent);
    }
}

// Runs from inside the scroll step that passed the end, swaps which arrow can be used and removes
// that step from the scheduler.
void DecorativeWindow::reachListEnd(eng::ui::Widget* endArrow, eng::ui::Widget* otherArrow,
                                    const char* scrollKey) {
    setArrowActive(endArrow, false);
    setArrowActive(otherArrow, true);
    unschedule(scrollKey);
    // The dimmed arrow stops listening, so the release of the finger holding it never arrives.
    startCutDownIdleTime();
}

void DecorativeWindow::brightenArrows() {
    setArrowActive(_btnLeft, true);
    setArrowActive(_btnRight, true);
}

// Acts as soon as the finger lands, not on release, so a cancelled touch does not undo the piece
// it made.
void DecorativeWindow::imgDecorativeCallBack(eng::Ref* sender, TouchEventType event) {
    auto* entry = dynamic_cast<eng::ui::Widget*>(sender);
    if (!entry) {
        return;
    }
    switch (event) {
    case TouchEventType::BEGAN: {
        sound()->playSound(kSoundTakeEntry);
        stopCutDownIdleTime();
        entry->setScale(kPressedScale);
        // Set while a finger on some entry has moved sideways; a touch that begins meanwhile only
        // enlarges its entry and takes nothing.
        if (_listDrag) {
            return;
        }
        // Integer division drops the last two digits, so the entries of one kind can differ in
        // them and still lead to the same branch.
        const int kind = entry->getTag() / kKindDivisor;
        if (kind == kTakeFirstBackAway) {
            removeBackPiece(_firstBackPiece);
            _listDrag = false;
        } else if (kind == kTakeSecondBackAway) {
            removeBackPiece(_secondBackPiece);
            _listDrag = false;
        } else if (kind >= EDECORATIVE_TYPE_BACK_FIRST && kind <= EDECORATIVE_TYPE_CARD) {
            makeDecorative(entry->getTag(), static_cast<EDECORATIVE_TYPE>(kind));
        } else {
            eng::log("DecorativeWindow: entry %d makes nothing", entry->getTag());
        }
        break;
    }
    case TouchEventType::MOVED:
        if (std::fabs(entry->getTouchBeganPosition().x - entry->getTouchMovePosition().x) >=
            kListDragDistance) {
            _listDrag = true;
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        _listDrag = false;
        entry->setScale(1.0f);
        startCutDownIdleTime();
        break;
    }
}

// Makes the piece for an entry and places it on the milkshake. The item row and the milkshake are
// checked before anything is removed, so an entry without a row leaves the present pieces alone.
void DecorativeWindow::makeDecorative(int tag, EDECORATIVE_TYPE kind) {
    const ItemInfo* item = ItemTbl::getInstance()->getItemInfoByTag(tag);
    if (!item) {
        eng::log("DecorativeWindow: entry %d has no row in %s; no piece", tag, ItemTbl::kFile);
        return;
    }
    if (!_milkshake) {
        return;
    }
    // A new back piece replaces the old one of its own kind here, before its pointer is
    // overwritten below; the one of the other kind goes after the new piece is placed.
    if (kind == EDECORATIVE_TYPE_BACK_FIRST) {
        removeBackPiece(_firstBackPiece);
    } else if (kind == EDECORATIVE_TYPE_BACK_SECOND) {
        removeBackPiece(_secondBackPiece);
    }
    Decorative* piece = Decorative::create(item->getImgFilePath(), kind);
    if (!piece) {
        return;
    }
    _milkshake->addChild(piece, kPieceZOrder);
    piece->setVecRectCheckCollision(_zones);
    const eng::Size size = _milkshake->getContentSize();
    // Pieces start 30 left of the centre: on a milkshake of 300 by 400 that is (120, 200). Back
    // pieces get their fixed position instead.
    piece->setPosition(size.width * 0.5f - kNewPieceLeftShift, size.height * 0.5f);
    if (kind == EDECORATIVE_TYPE_BACK_FIRST) {
        // 98 draws back pieces behind the other pieces, which are added at 101.
        piece->setLocalZOrder(kBackPieceZOrder);
        piece->setPosition(kFirstBackPosition);
        _firstBackPiece = piece;
        // Only one back piece may be present at a time, whichever kind it is, so placing the first
        // kind takes the second away, and the reverse below.
        removeBackPiece(_secondBackPiece);
    } else if (kind == EDECORATIVE_TYPE_BACK_SECOND) {
        piece->setLocalZOrder(kBackPieceZOrder);
        piece->setPosition(kSecondBackPosition);
        _secondBackPiece = piece;
        removeBackPiece(_firstBackPiece);
    }
    sound()->playSound(kSoundButton);
}

// Takes the member by reference so that it is null afterwards in either case. A piece that ended
// by itself is no longer listed, and then only the pointer is dropped.
void DecorativeWindow::removeBackPiece(Decorative*& piece) {
    if (isOnMilkshake(piece)) {
        // Has to come before the removal, after which the piece may no longer exist.
        piece->clearAction();
        pieces()->removeByObj(piece);
    }
    piece = nullptr;
}

void DecorativeWindow::whenDecCardFallDown() {
    // A card off the cup changes nothing else: the back pieces stay as they are.
    eng::log("DecorativeWindow: a card fell off the cup");
}

void DecorativeWindow::refreshTouched(TouchEventType event) {
    if (event == TouchEventType::BEGAN) {
        sound()->playSound(kSoundButton);
    } else if (event == TouchEventType::ENDED) {
        pieces()->clearAllDec();
        // The manager has just removed these pieces from the milkshake, so the remembered pointers
        // must not outlive them.
        _firstBackPiece = nullptr;
        _secondBackPiece = nullptr;
        startCutDownIdleTime();
    } else if (event == TouchEventType::CANCELED) {
        startCutDownIdleTime();
    }
}

void DecorativeWindow::nextTouched(TouchEventType event) {
    if (event == TouchEventType::BEGAN) {
        sound()->playSound(kSoundButton);
        stopCutDownIdleTime();
    } else if (event == TouchEventType::ENDED && _btnActive) {
        // A second tap or the back key during the wait would go on from the next step.
        _btnActive = false;
        runAction(eng::Sequence::create(eng::DelayTime::create(kNextDelay), eng::CallFunc::create([] {
                                            // Recording reads the live pieces, so it must come
                                            // before they are cleared, and both must be done
                                            // before the scene changes.
                                            pieces()->recordDecorativeInfo();
                                            pieces()->clearAllDec();
                                            SceneManager::getInstance()->showNextScene();
                                        })));
    }
}

void DecorativeWindow::returnTouched(TouchEventType event) {
    if (event == TouchEventType::BEGAN) {
        sound()->playSound(kSoundButton);
        stopCutDownIdleTime();
    } else if (event == TouchEventType::ENDED) {
        pieces()->clearAllDec();
        // Going back drops the chosen jam, so the tag returns to 0 before the jam scene is shown.
        Player::getInstance()->setSelectMakeJamFlaverTag(0);
        SceneManager::getInstance()->showScene(kJamFlavourScene);
    }
}

void DecorativeWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    // _btnActive is shared with Next: whichever comes first clears it, and the back key is then
    // ignored while Next waits.
    if (key != eng::KeyCode::Back || !_btnActive) {
        return;
    }
    _btnActive = false;
    if (_btnReturn) {
        _btnReturn->setTouchEnabled(false);
    }
    pieces()->clearAllDec();
    SceneManager::getInstance()->showPreScene();
}

// Restarts the full 3 s. It does not end a hint that is already walking; stopCutDownIdleTime()
// does that at a press.
void DecorativeWindow::startCutDownIdleTime() {
    _idleCountdown = kIdleTime;
    schedule([this](float dt) { cutdownIdleTime(dt); }, kIdleKey);
}

void DecorativeWindow::stopCutDownIdleTime() {
    unschedule(kIdleKey);
    stopReminderBtnAction();
    _idleCountdown = kIdleTime;
}

// Runs with each tick of the schedule. A dragged piece stops the countdown altogether, and the
// touch-end message from Decorative starts it again.
void DecorativeWindow::cutdownIdleTime(float dt) {
    _idleCountdown -= dt;
    if (pieces()->DecorativeIsTouching()) {
        stopCutDownIdleTime();
        return;
    }
    if (_idleCountdown <= 0.0f) {
        _idleCountdown = 0.0f;
        unschedule(kIdleKey);
        // A countdown restarted while the hint walks must not start a second walk.
        stopReminderBtnAction();
        playReminderBtnAction();
    }
}

// Pulses the button of _curType, then moves to the next type and calls itself, so the walk goes on
// until the actions are stopped. Each button takes 2 * (0.7 + 0.7) = 2.8 s. A missing button ends
// the walk.
void DecorativeWindow::playReminderBtnAction() {
    eng::ui::Widget* button = getReminderBtnByType(_curType);
    if (!button) {
        return;
    }
    auto* pulse = eng::Sequence::create(eng::ScaleTo::create(kHintHalfPulse, kHintScale),
                                        eng::ScaleTo::create(kHintHalfPulse, 1.0f));
    button->runAction(
        eng::Sequence::create(eng::Repeat::create(pulse, kHintPulses), eng::CallFunc::create([this] {
                                  refreshNextListType();
                                  playReminderBtnAction();
                              })));
}

void DecorativeWindow::stopReminderBtnAction() {
    for (eng::ui::Widget* button : _categoryButtons) {
        if (button) {
            // Also drops the callback at the end of the sequence, which would otherwise carry the
            // walk on to the next button. The scale is reset because the pulse may be cut off
            // halfway.
            button->stopAllActions();
            button->setScale(1.0f);
        }
    }
}

void DecorativeWindow::refreshNextListType() {
    // Wraps after the last category: (4 + 1) % 5 = 0. Only _curType moves; the list on show stays,
    // so the two can differ during a hint.
    _curType = static_cast<EICECREAM_DECORATION_TYPE>((_curType + 1) % kCategoryCount);
}

eng::ui::Widget* DecorativeWindow::getReminderBtnByType(EICECREAM_DECORATION_TYPE type) const {
    // A negative value would turn into a huge one in the cast, so this single comparison rejects
    // both ends, and also an empty vector.
    return static_cast<std::size_t>(type) < _categoryButtons.size() ? _categoryButtons[type] : nullptr;
}

void DecorativeWindow::photoSetting(bool show) {
    setNodeVisible(_btnReturn, show);
    setNodeVisible(_btnNext, show);
    setNodeVisible(_btnRefresh, show);
}

// Hides the three buttons only while the layout is drawn, so that they do not appear in the
// picture.
eng::RenderTexture* DecorativeWindow::getPictureRender() {
    photoSetting(false);
    eng::RenderTexture* picture = pictureOfLayout();
    photoSetting(true);
    return picture;
}
