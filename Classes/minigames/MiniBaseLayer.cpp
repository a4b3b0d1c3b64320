/*
 * Carries a mini-game from its first picture to its verdict, leaving the game itself to overridden
 * hooks. init calls createUI and then startGame; a game may run the count-in, which ends in
 * countInOver, and send coins flying that score when they land. The panel state decides what the
 * back key does, the paused flag guards the saved volumes, and the phase stops scoring once the
 * game-over panel is up. Restarting and quitting both leave through a scene change, after putting
 * back volumes that a pause had muted.
 */
#include "minigames/MiniBaseLayer.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/Jump.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/base/Log.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widget.hpp"
#include "minigames/MiniGame.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniScreen.hpp"
#include "vex/Random.hpp"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kStageTimes[] = {0.05f, 0.1f, 0.15f};
constexpr float kPopPeak = 1.3f;
constexpr float kPopDip = 0.9f;

// Counted from the opening of the panel. At normal speed the title has settled at 0.5 s, before
// the buttons start at 0.6 s.
constexpr float kPauseTitleDelay = 0.2f;
constexpr float kPauseButtonsDelay = 0.6f;
constexpr float kPauseCloseDelay = 0.8f;

constexpr float kOverTitleDelay = 0.2f;
constexpr float kOverBonusDelay = 0.6f;
constexpr float kOverTicketDelay = 0.7f;
constexpr float kOverTargetDelay = 0.8f;
constexpr float kOverTargetLabelDelay = 0.9f;
constexpr float kOverButtonsDelay = 1.0f;

constexpr int kVisitWon = 1;

// A count-in picture lives 0.5 + 0.5 + 0.5 = 1.5 s but the next one comes after 0.6 s, so a
// picture is still fading while its successor shrinks into place.
constexpr int kCountInZOrder = 10;
constexpr float kCountInScale = 4.0f;
constexpr float kCountInShrink = 0.5f;
constexpr float kCountInFade = 0.5f;
constexpr float kCountInLinger = 0.5f;
// Indexed by _countInStep, so the order is the order of the count and the length must match
// kCountInSteps.
constexpr const char* kCountInPictures[] = {
    "Minigames/Common/countdown_03.png", "Minigames/Common/countdown_02.png",
    "Minigames/Common/countdown_01.png", "Minigames/Common/countdown_go.png"};

constexpr const char* kCoinPicture = "Minigames/Common/ui_minigame_floor_stars.png";
constexpr const char* kClockPicture = "Minigames/Common/mini_ui_info_time.png";
constexpr int kFlyingZOrder = 10;
// From the end of its wait, a flyer takes 0.3 + 0.3 + 0.5 = 1.1 s to reach its label.
constexpr float kJumpTime = 0.3f;
constexpr float kAfterJump = 0.3f;
constexpr float kFlyTime = 0.5f;
constexpr float kFlyScale = 0.2f;
constexpr float kTagOffset = 1.1f;
constexpr float kTagScale = 0.6f;

eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}

// Lets the panels go on when a layout lacks one of the looked-up pieces.
void showIf(eng::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

MiniGTools* tools() {
    return MiniGTools::getInstance();
}

float jumpHeight() {
    return static_cast<float>(vex::Random::below(60) + 70);
}

} // namespace

// Goes through world space because the node may hang under a different parent.
eng::Vec2 MiniBaseLayer::placeOf(const eng::Node* node) const {
    return convertToNodeSpace(MiniGTools::toWorldPoint(node));
}

void MiniBaseLayer::fitGameTop(eng::ui::Widget* root) {
    MiniScreen::fitTopPanel(root);
    MiniScreen::stretchAcross(MiniScreen::find(root, "Img_Bar_Bg"));
    eng::ui::Widget* pause = MiniScreen::find(root, "Button_Pause");
    if (!pause) {
        return;
    }
    // Places the button by half its width: 80 wide in a 960 wide window, it goes to x = 920.
    pause->setPositionX(eng::Director::getInstance()->getWinSize().width - pause->getContentSize().width / 2);
    MiniScreen::onTouchEnded(pause, [this] { showPausePanel(); });
    // Taken after the move, so the close button later appears where the pause button really is. It
    // is kept in world space because the pause panel hangs under the scene, not under this layer.
    _closeButtonPosition = MiniGTools::toWorldPoint(pause);
}

void MiniBaseLayer::listenForTaps(std::function<bool(eng::Touch*)> onTap) {
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // A touch that onTap claims is not passed on to the listeners beneath.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [onTap = std::move(onTap)](eng::Touch* touch, eng::Event*) {
        return onTap(touch);
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               this);
}

// Each round shows a step, waits and then advances, so four rounds of 0.6 s bring countInOver at
// 2.4 s. The rounds are an action of this layer, so pausing the layer holds the count too.
void MiniBaseLayer::startCountIn(EFFECT_MUSIC music) {
    _countInStep = 0;
    runAction(eng::Repeat::create(
        eng::Sequence::create(eng::CallFunc::create([this, music] { showCountInStep(music); }),
                              eng::DelayTime::create(kCountInStep),
                              eng::CallFunc::create([this] { advanceCountIn(); })),
        kCountInSteps));
}

void MiniBaseLayer::showCountInStep(EFFECT_MUSIC music) {
    // Keeps the step inside the picture array.
    if (_countInStep < 0 || _countInStep >= kCountInSteps) {
        return;
    }
    // Steps count from 0, so step 3 is the "go". The sounds come before the picture, and the
    // counting is done elsewhere, so a missing picture costs neither sound nor step.
    tools()->playEffect(_countInStep == kCountInSteps - 1 ? EFFECT_MUSIC_GO : EFFECT_MUSIC_321, false);
    if (_countInStep == 0) {
        tools()->playBgMusic(music, true);
    }
    eng::Sprite* picture = eng::Sprite::create(kCountInPictures[_countInStep]);
    if (!picture) {
        return;
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    picture->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    picture->setScale(kCountInScale);
    addChild(picture, kCountInZOrder);
    picture->runAction(
        eng::Sequence::create(eng::ScaleTo::create(kCountInShrink, 1.0f), eng::FadeOut::create(kCountInFade),
                              eng::DelayTime::create(kCountInLinger), eng::RemoveSelf::create()));
}

void MiniBaseLayer::advanceCountIn() {
    ++_countInStep;
    // The test for equality lets countInOver run once per count-in, when the step goes from 3 to
    // 4.
    if (_countInStep == kCountInSteps) {
        countInOver();
    }
}

void MiniBaseLayer::addCoin() {
    // Stars still in the air when the game ends land without changing the score that was judged.
    if (_phase == kPhaseOver) {
        return;
    }
    ++_score;
    // Comes after the increment so that an override of refresh sees the new score.
    refresh();
    tools()->playEffect(EFFECT_MUSIC_COIN1, false);
}

// The score rises on landing, not at launch: with a wait of 0.5 s the coins count after 1.6 s. The
// start point is in this layer's space, since the stars are its children. A count of zero or less
// launches nothing.
void MiniBaseLayer::flyCoins(int count, const eng::Vec2& from, eng::ui::Widget* label, float wait) {
    for (int coin = 0; coin < count; ++coin) {
        eng::Sprite* star = eng::Sprite::create(kCoinPicture);
        if (!star) {
            continue;
        }
        star->setPosition(from);
        addChild(star, kFlyingZOrder);
        const float x = static_cast<float>(vex::Random::below(100) - 50);
        // The vertical part is negative, so the hop ends below its start before the star turns
        // towards the label.
        const eng::Vec2 hop(x, static_cast<float>(vex::Random::below(60) - 130));
        flyToLabel(star, hop, jumpHeight(), label, wait, [this] { addCoin(); });
    }
}

void MiniBaseLayer::flyTimePicture(const char* frame, const eng::Vec2& from, eng::ui::Widget* label,
                                   float wait, std::function<void()> arrive) {
    eng::Sprite* clock = eng::Sprite::create(kClockPicture);
    if (!clock) {
        return;
    }
    // The clock's right edge sits at the start point and the tag continues to its right, so the
    // pair spreads to both sides of that point.
    clock->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
    clock->setPosition(from);
    addChild(clock, kFlyingZOrder);
    // As a child of the clock, the tag moves, shrinks and disappears with it. If its frame is
    // missing, the clock flies alone.
    if (eng::Sprite* tag = eng::Sprite::createWithSpriteFrameName(frame)) {
        const eng::Size size = clock->getContentSize();
        tag->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
        // For a clock 50 wide the tag starts at x = 55, which leaves a gap of 5.
        tag->setPosition(eng::Vec2(kTagOffset * size.width, size.height / 2));
        tag->setScale(kTagScale);
        clock->addChild(tag);
    }
    const eng::Vec2 hop(0.0f, static_cast<float>(vex::Random::below(60) - 130));
    flyToLabel(clock, hop, jumpHeight(), label, wait, std::move(arrive));
}

void MiniBaseLayer::flyToLabel(eng::Node* flyer, const eng::Vec2& hop, float height, eng::ui::Widget* label,
                               float wait, std::function<void()> arrive) {
    // The target is fixed at launch; a label that moves afterwards is not followed.
    const eng::Vec2 target = convertToNodeSpace(MiniGTools::toWorldPoint(label));
    std::vector<eng::FiniteTimeAction*> flight;
    if (wait > 0.0f) {
        // Hidden at once rather than by the sequence, so the flyer does not show at its start
        // point while it waits.
        flyer->setVisible(false);
        flight.push_back(eng::DelayTime::create(wait));
        flight.push_back(eng::Show::create());
    }
    flight.push_back(eng::JumpBy::create(kJumpTime, hop, height, 1));
    flight.push_back(eng::DelayTime::create(kAfterJump));
    // The hop was relative but this move is absolute, so flyers with different random hops still
    // meet at the label.
    flight.push_back(
        eng::Spawn::create(eng::MoveTo::create(kFlyTime, target), eng::ScaleTo::create(kFlyTime, kFlyScale)));
    // Runs before the flyer removes itself, so the landing is reported while the flyer still
    // exists.
    flight.push_back(eng::CallFunc::create(std::move(arrive)));
    flight.push_back(eng::RemoveSelf::create());
    flyer->runAction(eng::Sequence::create(flight));
}

// The key node has to exist before onEnter attaches the back key to it, and the picture before
// startGame, which may use it. The hooks reach the derived game because init runs on a finished
// object, not in a constructor.
bool MiniBaseLayer::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    _keyNode = eng::Node::create();
    addChild(_keyNode);
    createUI();
    startGame();
    return true;
}

void MiniBaseLayer::onEnter() {
    eng::Layer::onEnter();
    keyboardOn();
}

void MiniBaseLayer::onExit() {
    audio()->stopAllEffects();
    keyboardOff();
    eng::Layer::onExit();
}

void MiniBaseLayer::keyboardOn() {
    // Keeps a second call from adding another listener while one is held.
    if (!_keyboardListener) {
        // Goes through the virtual handler, so an override sees the back key as well; the event it
        // gets is null and must not be used.
        _keyboardListener =
            MiniScreen::listenForBackKey(_keyNode, [this] { onKeyReleased(eng::KeyCode::Back, nullptr); });
    }
}

void MiniBaseLayer::keyboardOff() {
    MiniScreen::stopBackKey(_keyboardListener);
}

void MiniBaseLayer::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::Back) {
        return;
    }
    // Back opens the pause panel during play, closes it while paused and leaves the game once it
    // is over.
    switch (_panelState) {
    case kPanelPlaying:
        showPausePanel();
        break;
    case kPanelPause:
        resumeGame();
        break;
    case kPanelGameOver:
        quitGame();
        break;
    default:
        break;
    }
}

float MiniBaseLayer::stageTime(int speed) {
    // Speeds outside the table take the nearest entry: -1 gives 0.05 s and 7 gives 0.15 s.
    const int index = std::clamp(speed, 0, static_cast<int>(std::size(kStageTimes)) - 1);
    return kStageTimes[index];
}

void MiniBaseLayer::delayShowNode(eng::Node* node, float delay, int speed) {
    if (!node) {
        return;
    }
    const float stage = stageTime(speed);
    // An earlier pop still running would fight the new one over the scale.
    node->stopAllActions();
    node->setScale(0.0f);
    node->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(stage, kPopPeak),
                              eng::ScaleTo::create(stage, kPopDip), eng::ScaleTo::create(stage, 1.0f)));
}

bool MiniBaseLayer::isTargetReached() const {
    // Matching the target exactly is enough. The game-over panel and quitGame both judge by this.
    return _score >= MiniGameTable::getTarget(_gameIndex);
}

void MiniBaseLayer::addPausableNode(eng::Node* node) {
    if (node) {
        // The list holds a reference, so the node stays alive until it is removed here or the
        // layer goes.
        _pausableNodes.emplace_back(node);
    }
}

// Drops every entry for the node, so one added twice is gone after one call; an unknown node
// changes nothing.
void MiniBaseLayer::removePausableNode(eng::Node* node) {
    _pausableNodes.erase(
        std::remove_if(_pausableNodes.begin(), _pausableNodes.end(),
                       [node](const eng::RefPtr<eng::Node>& held) { return held.get() == node; }),
        _pausableNodes.end());
}

void MiniBaseLayer::pauseMiniGame() {
    // A second pass would save the muted volumes, and resuming would then restore silence.
    if (_paused) {
        return;
    }
    _paused = true;
    _savedMusicVolume = audio()->getBackgroundMusicVolume();
    _savedEffectsVolume = audio()->getEffectsVolume();
    audio()->setBackgroundMusicVolume(0.0f);
    audio()->setEffectsVolume(0.0f);
    pause();
    // Pausing the layer does not reach its children, so the moving nodes are paused one by one.
    for (const eng::RefPtr<eng::Node>& node : _pausableNodes) {
        node->pause();
    }
}

void MiniBaseLayer::resumeMiniGame() {
    _paused = false;
    restoreSavedVolumes();
    resume();
    for (const eng::RefPtr<eng::Node>& node : _pausableNodes) {
        node->resume();
    }
    // Makes the back key open the pause panel again.
    _panelState = kPanelPlaying;
}

// Separate from resumeMiniGame because restarting and quitting need the volumes back without
// setting the old game moving.
void MiniBaseLayer::restoreSavedVolumes() const {
    audio()->setBackgroundMusicVolume(_savedMusicVolume);
    audio()->setEffectsVolume(_savedEffectsVolume);
}

eng::ui::Widget* MiniBaseLayer::loadPanel(const char* file) {
    eng::ui::Widget* panel = eng::ui::LayoutReader::widgetFromJsonFile(file);
    if (!panel) {
        eng::log("MiniBaseLayer: the panel %s cannot be read", file);
        return nullptr;
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    panel->setContentSize(window);
    if (eng::ui::Widget* centre = MiniScreen::find(panel, "Img_Center")) {
        centre->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    }
    if (eng::ui::Widget* board = MiniScreen::find(panel, "Panel_Board")) {
        // Keeps the board's own opacity from being passed on to the pieces it carries.
        board->setCascadeOpacityEnabled(false);
    }
    return panel;
}

// Takes the field by reference and clears it, which releases the panel and makes a repeated call
// harmless.
void MiniBaseLayer::removePanel(eng::RefPtr<eng::ui::Widget>& panel) {
    if (panel) {
        panel->removeFromParent();
        panel = nullptr;
    }
}

void MiniBaseLayer::showPausePanel() {
    if (_paused) {
        return;
    }
    pauseMiniGame();
    // Set before the layout is loaded: if that fails, the game is paused without a panel and the
    // back key can still resume it.
    _panelState = kPanelPause;
    removePanel(_pausePanel);
    eng::ui::Widget* panel = loadPanel(kPauseLayout);
    if (!panel) {
        return;
    }
    _pausePanel = panel;
    eng::ui::Widget* restart = MiniScreen::find(panel, "Button_Restart");
    eng::ui::Widget* quit = MiniScreen::find(panel, "Button_Quit");
    eng::ui::Widget* close = MiniScreen::find(panel, "Button_Close");
    MiniScreen::onTouchEnded(restart, [this] { restartGame(); });
    MiniScreen::onTouchEnded(quit, [this] { quitGame(); });
    MiniScreen::onTouchEnded(close, [this] { resumeGame(); });
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene) {
        // Hung under the scene rather than this paused layer, so its buttons and pop-ins keep
        // working.
        scene->addChild(panel);
    }
    if (close && close->getParent()) {
        // Done once the panel is in the scene, because turning the world point into the parent's
        // space depends on the whole chain of parents.
        close->setPosition(close->getParent()->convertToNodeSpace(_closeButtonPosition));
    }
    delayShowNode(MiniScreen::find(panel, "Img_Title"), kPauseTitleDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(restart, kPauseButtonsDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(quit, kPauseButtonsDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(close, kPauseCloseDelay, MINI_FORM_SHOW_SPEED_NORMAL);
}

void MiniBaseLayer::resumeGame() {
    resumeMiniGame();
    removePanel(_pausePanel);
}

// Ending the phase first freezes the coins, so the verdict, the music and the printed numbers
// below rest on the same score. Calling it again replaces the panel.
void MiniBaseLayer::showGameOverPanel() {
    removePanel(_gameOverPanel);
    _phase = kPhaseOver;
    _panelState = kPanelGameOver;
    refresh();
    eng::ui::Widget* panel = loadPanel(kGameOverLayout);
    if (!panel) {
        return;
    }
    _gameOverPanel = panel;
    const bool success = isTargetReached();
    MiniGTools::getInstance()->playBgMusic(success ? EFFECT_MUSIC_GAME_WIN : EFFECT_MUSIC_GAME_OVER, false);
    eng::ui::Widget* successTitle = MiniScreen::find(panel, "Img_Success_Title");
    eng::ui::Widget* failTitle = MiniScreen::find(panel, "Img_Fail_Title");
    showIf(successTitle, success);
    showIf(failTitle, !success);
    eng::ui::Widget* successTicket = MiniScreen::find(panel, "Label_Ticket_1");
    eng::ui::Widget* failTicket = MiniScreen::find(panel, "Label_Ticket_2");
    eng::ui::Widget* target = MiniScreen::find(panel, "Label_Ticket_3");
    // Both labels get the score, but just the one matching the verdict is shown.
    MiniScreen::setNumber(successTicket, _score);
    MiniScreen::setNumber(failTicket, _score);
    MiniScreen::setNumber(target, MiniGameTable::getTarget(_gameIndex));
    showIf(successTicket, success);
    showIf(failTicket, !success);

    eng::ui::Widget* retry = MiniScreen::find(panel, "Button_Retry");
    eng::ui::Widget* quit = MiniScreen::find(panel, "Button_Quit");
    MiniScreen::onTouchEnded(retry, [this] { restartGame(); });
    MiniScreen::onTouchEnded(quit, [this] { quitGame(); });
    eng::ui::Widget* board = MiniScreen::find(panel, "Panel_Board");
    // After a win there is nothing to retry, so quit moves to the middle of the board: x = 300 on
    // a board 600 wide.
    if (success) {
        showIf(retry, false);
        if (quit && board) {
            quit->setPositionX(board->getContentSize().width / 2);
        }
    }
    delayShowNode(success ? successTitle : failTitle, kOverTitleDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(MiniScreen::find(panel, "Img_Board_Bg"), kOverTitleDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(MiniScreen::find(panel, "Img_Bonus"), kOverBonusDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(success ? successTicket : failTicket, kOverTicketDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(MiniScreen::find(panel, "Img_Target"), kOverTargetDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(target, kOverTargetLabelDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    // After a win this changes the scale alone, so the hidden retry button stays hidden.
    delayShowNode(retry, kOverButtonsDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    delayShowNode(quit, kOverButtonsDelay, MINI_FORM_SHOW_SPEED_NORMAL);
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        scene->addChild(panel);
    }
}

void MiniBaseLayer::restartGame() {
    if (_paused) {
        // The audio engine is shared between scenes; without this the new game would start muted.
        restoreSavedVolumes();
    }
    replaceWithNewGame();
}

void MiniBaseLayer::quitGame() {
    if (_paused) {
        restoreSavedVolumes();
    }
    // Done before the scene change, so another press of back cannot quit a second time.
    keyboardOff();
    // The score decides here too when quitting from the pause panel, so leaving early with the
    // target reached counts as a win.
    if (isTargetReached()) {
        MiniGTools::getInstance()->returnGameMainScene(kVisitWon);
        return;
    }
    eng::Director::getInstance()->replaceScene(MiniGame::loadMiniGame(false));
}
