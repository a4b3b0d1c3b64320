/*
 * Lets the player pick a jam jar from a shelf. init loads the layout, stands the jars of
 * SkGlassJamManager on it and listens for touches. Touching an empty jar offers to make that jam
 * and, on yes, moves to the next scene; touching a full one pours it over the milkshake. The jars
 * are shared with other windows, so they are taken off the layout without clean-up when this one
 * closes. The choices live in Player, which is how a later visit knows what was poured or made.
 */
#include "windows/jam/SelectJamFlavorWindow.hpp"

#include "SceneManager.hpp"
#include "WindowsManager.hpp"
#include "data/MessageTbl.hpp"
#include "data/Player.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/scene/Director.hpp"
#include "engine/ui/ImageView.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkGlassJamManager.hpp"
#include "props/SkHand.hpp"
#include "vex/VexString.hpp"
#include "windows/MessageBoxWindow.hpp"

namespace {

constexpr RES_SOUND_ID kSoundEmptyJar = 65;
constexpr int kMakeJamMessage = 11;
constexpr int kQuestionBox = 1;
constexpr int kDecorativeScene = 12;
constexpr int kKindDivisor = 100;
constexpr const char* kJarPlacePrefix = "Jam_Pos_";
constexpr const char* kJamPicturePrefix = "UI/Glass/ani_item_daobingsha_";

SkGlassJamManager* jars() {
    return SkGlassJamManager::getInstance();
}

Player* player() {
    return Player::getInstance();
}

// The milkshake topped with the jam of the jar tag.
void loadLocalPicture(eng::ui::Widget* widget, const std::string& path) {
    // The cast gives null both for a missing widget and for one that is not an image, so either is
    // passed over.
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(widget)) {
        image->loadTexture(path);
    }
}

} // namespace

// The last two digits of the tag choose the picture: a tag of 1203 would give 1203 % 100 = 3 and
// the file ending in "daobingsha_3.png".
std::string SelectJamFlavorWindow::pourPictureOf(int jarTag) {
    return kJamPicturePrefix + vex::VexString::int2String(jarTag % kKindDivisor) + ".png";
}

SelectJamFlavorWindow::SelectJamFlavorWindow() {
    // The pictures are requested before init reads the layout and released in the destructor, so
    // the pair holds even when init fails.
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_SELECT_JAM_FLAVOR);
}

SelectJamFlavorWindow::~SelectJamFlavorWindow() {
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_INDEX_SELECT_JAM_FLAVOR);
}

bool SelectJamFlavorWindow::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    initUI();
    // initUI returns nothing, so a missing layout is noticed here; initSkGlassJam uses _layout
    // without testing it.
    if (!_layout) {
        return false;
    }
    initSkGlassJam();
    addTouchListenerWithSelf();
    refreshGlass();
    return true;
}

void SelectJamFlavorWindow::initUI() {
    if (!loadLayout(EWINDOW_INDEX_SELECT_JAM_FLAVOR)) {
        return;
    }
    fitBackground();
    _btnReturn = findWidget("Button_Return");
    _btnNext = findWidget("Button_Next");
    bindButton(_btnReturn, [this] { leaveForPreviousScene(); });
    bindButton(_btnNext, [] { SceneManager::getInstance()->showScene(kDecorativeScene); });
    setNodeVisible(_btnNext, false);
    _milkshake = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Milkshake"));
    _milkshakeBack = dynamic_cast<eng::ui::ImageView*>(findWidget("Image_Milkshake_Back"));
    if (_milkshake) {
        _milkshake->setOpacity(0);
    }
    // A tag other than 0 means a jam is already on the milkshake: it goes on the back picture, and
    // addPartOnMenuNext runs now instead of after a pour. The front picture stays transparent
    // until startPour fades it in.
    const int poured = player()->getSelectMakeJamFlaverTag();
    if (poured != 0) {
        loadLocalPicture(_milkshakeBack, pourPictureOf(poured));
        addPartOnMenuNext();
    }
}

void SelectJamFlavorWindow::initSkGlassJam() {
    _hand = eng::makeAutoreleased<SkHand>();
    if (_hand) {
        _layout->addChild(_hand, kHandZOrder);
    }
    for (int type = 1; type <= SkGlassJamTbl::kJarCount; ++type) {
        eng::ui::Widget* place = findWidget(kJarPlacePrefix + vex::VexString::int2String(type));
        SkGlassJamBase* jar = jars()->getGlassJam(type);
        if (!place || !jar) {
            eng::log("SelectJamFlavorWindow: no shelf place or no jar for jam type %d; it is left out", type);
            continue;
        }
        // The place widget is only a template: it is hidden, and its anchor point in world space,
        // tag and scale pass to the jar. From here on the jar's tag stands for its jam in Player
        // and in pourPictureOf.
        place->setVisible(false);
        const eng::Vec2 position = place->convertToWorldSpace(place->getAnchorPointInPoints());
        jar->setTag(place->getTag());
        jar->setPosition(position);
        jar->setInitPos(position);
        jar->setInitZOrder(jar->getLocalZOrder());
        jar->setScale(place->getScaleX(), place->getScaleY());
        if (jar->getSkGlassJamState() == ESKGLASSJAM_STATE_EMPTY) {
            jar->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_IDLE_EMPTY, false);
        } else if (jar->getSkGlassJamState() == ESKGLASSJAM_STATE_FULL) {
            // gotoNextScene stores the tag of the jar the player went off to fill, so the full jar
            // that matches it plays the growing animation and other full jars idle. The jar's tag
            // must be set before this test.
            const bool justMade = jar->getTag() == player()->getSelectStirJamFlaverTag();
            jar->playAniByAniIndex(justMade ? ESKGLASSJAM_ANI_INDEX_GROW_UP : ESKGLASSJAM_ANI_INDEX_IDLE_FULL,
                                   false);
        }
        // A node can have only one parent, and a jar may still hang in an earlier window. Passing
        // false keeps its running actions.
        if (jar->getParent()) {
            jar->removeFromParentAndCleanup(false);
        }
        _layout->addChild(jar, kJarZOrder);
        // The hint points at the first jar only; if that jar was left out above, no hint is
        // started.
        if (type == 1 && _hand) {
            _hand->playReminderClickAni(position);
        }
    }
}

void SelectJamFlavorWindow::addTouchListenerWithSelf() {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
        return onTouchBegan(touch, event);
    };
    // This priority ties the listener to the window node, so it goes away with the node whose
    // pointer the lambda holds.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               this);
}

void SelectJamFlavorWindow::refreshGlass() {
    loadLocalPicture(findWidget("Image_Glass"), player()->getGlassShadowImgPath());
    loadLocalPicture(findWidget("Image_Glass_Mid"), player()->getGlassMidImgPath());
    loadLocalPicture(findWidget("Image_Glass_Top"), player()->getGlassTopImgPath());
}

void SelectJamFlavorWindow::onExit() {
    // Jars left in the layout would be cleaned up with it and freeze where a later window
    // shows them again; detached, they carry on there.
    for (const auto& [type, jar] : jars()->getSkGlassMap()) {
        // The test passes over jars that gotoNextScene has already taken off or that another
        // parent holds by now.
        if (_layout && jar->getParent() == _layout) {
            jar->removeFromParentAndCleanup(false);
        }
    }
    WindowBase::onExit();
}

bool SelectJamFlavorWindow::onTouchBegan(eng::Touch* touch, eng::Event*) {
    SkGlassJamBase* jar = jars()->checkTouchSkGlassJam(touch->getLocation());
    if (!jar) {
        return false;
    }
    if (_hand) {
        _hand->stopReminderAniAndHide();
    }
    SoundManage::getInstance()->playSound(kSoundEmptyJar);
    // Set before either branch, because pourJam and gotoNextScene read the member; the latter runs
    // only later, when Yes is pressed in the box.
    _selectedJar = jar;
    if (jar->getSkGlassJamState() == ESKGLASSJAM_STATE_EMPTY) {
        MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox(
            MessageTbl::getInstance()->getStringByID(kMakeJamMessage), kQuestionBox);
        if (box) {
            box->setMsgBtnYesCallBack([this] { gotoNextScene(); });
        }
    } else if (jar->getSkGlassJamState() == ESKGLASSJAM_STATE_FULL) {
        startPour(jar);
    }
    // The touch is left unclaimed even after a hit: the press alone does the work, and no move or
    // end events come here for it.
    return false;
}

void SelectJamFlavorWindow::startPour(SkGlassJamBase* jar) {
    jars()->setSkGlassJamEnableTouch(false);
    jar->setLocalZOrder(kPouringJarZOrder);
    // Read before it is overwritten, so that Player keeps both tags. With jam 3 poured before and
    // jar 5 touched, the back picture shows 3 while 5 fades in over it. With 0, nothing was poured
    // and the back picture is left alone.
    const int previous = player()->getSelectMakeJamFlaverTag();
    player()->setSelectPerMakeJamFlaverTag(previous);
    player()->setSelectMakeJamFlaverTag(jar->getTag());
    if (previous != 0) {
        loadLocalPicture(_milkshakeBack, pourPictureOf(previous));
    }
    if (_milkshake) {
        _milkshake->loadTexture(pourPictureOf(jar->getTag()));
        // A fade still running would fight the new one over the opacity, so it is stopped and the
        // picture starts again from transparent.
        _milkshake->stopAllActions();
        _milkshake->setOpacity(0);
        _milkshake->runAction(eng::FadeIn::create(kMilkshakeFadeIn));
    }
    pourJam();
}

void SelectJamFlavorWindow::pourJam() {
    if (!_selectedJar) {
        return;
    }
    const eng::Vec2 over(kPourX, kPourY);
    // Dividing distance by speed makes jars travel equally fast from any shelf place: at 300
    // points per second, 600 points would take 2 s. The same time is added to the wait below, so
    // that wait counts from the jar's arrival.
    const float move = _selectedJar->getPosition().distance(over) / kPourMoveSpeed;
    // The callback holds this jar rather than the window: it may run after the window is gone or
    // _selectedJar has changed.
    SkGlassJamBase* jar = _selectedJar;
    jar->runAction(eng::Sequence::create(eng::MoveTo::create(move, over), eng::CallFunc::create([jar] {
                                             jar->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_POUR, false);
                                         })));
    // The wait runs on the layout, which goes with this window; the jar may outlive it.
    _layout->runAction(eng::Sequence::create(eng::DelayTime::create(move + kNextAfterPour),
                                             eng::CallFunc::create([this] { addPartOnMenuNext(); })));
}

void SelectJamFlavorWindow::gotoNextScene() {
    if (!_selectedJar) {
        return;
    }
    // On the next visit initSkGlassJam compares the jars with this tag to find the one just made.
    player()->setSelectStirJamFlaverTag(_selectedJar->getTag());
    // The jars leave the layout before the scene changes, so they are not torn down with it.
    for (int type = 1; type <= SkGlassJamTbl::kJarCount; ++type) {
        jars()->removeFormParentNotClean(type);
    }
    SceneManager::getInstance()->showNextScene();
}

void SelectJamFlavorWindow::onKeyReleased(eng::KeyCode key, eng::Event*) {
    // The Back key does what Return does, so it needs that button present and visible. Clearing
    // _btnActive below makes a second press stop here instead of leaving twice.
    if (key != eng::KeyCode::Back || !_btnActive || !_btnReturn || !_btnReturn->isVisible()) {
        return;
    }
    _btnActive = false;
    _btnReturn->setTouchEnabled(false);
    leaveForPreviousScene();
}

void SelectJamFlavorWindow::leaveForPreviousScene() {
    // Going back gives up the choices made so far, unlike gotoNextScene, which keeps them. Jars
    // and player are reset first, so the previous scene starts from the cleared state.
    jars()->clearAllGlassJam();
    player()->resetPlayerInfo();
    SceneManager::getInstance()->showPreScene();
}

eng::RenderTexture* SelectJamFlavorWindow::getPictureRender() {
    return pictureOfLayout();
}
