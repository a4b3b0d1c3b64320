/*
 * Runs the mouse game as a loop of two timers and a tap handler. createUI fits the layout and
 * measures the four holes, and countInOver then starts the clock and the waves. makeWave launches
 * mice through launchMouse and runPath, while a tap goes through tapAt to checkHit. A mouse leaves
 * by hitMouse or by escape, and both end in removeMouse. Live mice are found through the inherited
 * _pausableNodes list, and holes, hit bands and mice share the coordinates of _gamePanel.
 */
#include "minigames/MiniHitMouseScene.hpp"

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
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/particles/ParticleBatchNode.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/skeleton/ArmatureAnimation.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/Text.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniScreen.hpp"
#include "minigames/Mouse.hpp"
#include "vex/Random.hpp"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kGameIndex = 0;
constexpr int kHammerStrike = 0;
constexpr int kHammerRest = 1;
constexpr float kHammerLift = 10.0f;
// Hammer and mice are both children of _gamePanel, so 8 against 3 draws the hammer over the mice.
// The particle batches hang on the layer itself, above the layout at 0.
constexpr int kHammerZOrder = 8;
constexpr int kMouseZOrder = 3;
constexpr int kParticleZOrder = 9;
constexpr int kParticleCapacity = 500;

// A mouse can be hit only while its collision rectangle meets this strip, y 540 to 640 in the
// panel's space.
constexpr float kBandBottom = 540.0f;
constexpr float kBandHeight = 100.0f;
constexpr float kMouseStartY = -100.0f;
// Mice start at y -100 and climb the background's height plus 150, so they finish 50 above its top
// edge: with a background of 800, -100 + 950 = 850.
constexpr float kClimbBeyondBackground = 150.0f;
constexpr int kWavesOfPlainMice = 4;
constexpr int kTwoMiceEvery = 4;

constexpr const char* kFlashEffect = "Minigames/HitMouse/effect_dalaoshu_bao_add.plist";
constexpr const char* kStarEffect = "Minigames/HitMouse/effect_dalaoshu_star.plist";
constexpr const char* kTickKey = "MiniHitMouseScene::tick";
constexpr const char* kWaveKey = "MiniHitMouseScene::wave";

// What each mouse type is like, by type.
struct MouseKind {
    float climbTime;
    int coins;
    int penalty;
    const char* escapeFrame;
};
// Indexed by mouse type, with times and penalties in seconds. The escape picture's name carries
// the penalty, so change the two together.
constexpr MouseKind kKinds[] = {
    {6.0f, 1, 2, "ani_suzi_2s.png"},
    {3.0f, 2, 5, "ani_suzi_5s.png"},
    {1.5f, 3, 10, "ani_suzi_10s.png"},
};
// Indexed by hole, so it needs one sound for each of the kHoleCount holes.
constexpr EFFECT_MUSIC kSwingSounds[] = {EFFECT_MUSIC_HIT1, EFFECT_MUSIC_HIT2, EFFECT_MUSIC_HIT3,
                                         EFFECT_MUSIC_HIT4};

MiniGTools* tools() {
    return MiniGTools::getInstance();
}

// A mouse type for wave v: plain for the first waves, then half plain, 30 % zig-zag, 20 % quick.
int drawMouseType(int wave) {
    // Waves count from 0, so waves 0 to 3 are plain and the mix starts with the fifth wave.
    if (wave < kWavesOfPlainMice) {
        return MOUSE_PLAIN;
    }
    const long roll = vex::Random::below(100);
    return roll < 50 ? MOUSE_PLAIN : roll < 80 ? MOUSE_ZIGZAG : MOUSE_QUICK;
}

} // namespace

eng::Scene* MiniHitMouseScene::createScene() {
    return MiniScreen::sceneWith(eng::makeAutoreleased<MiniHitMouseScene>());
}

MiniHitMouseScene::MiniHitMouseScene() {
    // Frames and armature data are loaded here because createUI and launchMouse later ask for them
    // by name only.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFrames);
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    _gameIndex = kGameIndex;
}

void MiniHitMouseScene::createUI() {
    eng::ui::Widget* root = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!root) {
        return;
    }
    addChild(root, 0);
    _gamePanel = MiniScreen::find(root, "Panel_Game");
    fitGameTop(root);
    // Must come before the hammer is placed and the holes are measured: it sets _backgroundHeight,
    // which gives the hammer its height, and centres the board from which the hole edges are
    // taken.
    fitToWindow(root);

    const eng::Size window = eng::Director::getInstance()->getWinSize();
    _hammer = eng::Armature::create(kArmature);
    if (_hammer && _gamePanel) {
        _hammer->setPosition(eng::Vec2(window.width / 2, _backgroundHeight + kHammerLift));
        _gamePanel->addChild(_hammer, kHammerZOrder);
        _hammer->getAnimation()->playWithIndex(kHammerRest);
        // After a strike the hammer waits raised again.
        _hammer->getAnimation()->setMovementEventCallFunc(
            [](eng::Armature* hammer, eng::MovementEventType type, const std::string&) {
                if (type == eng::MovementEventType::Complete) {
                    hammer->getAnimation()->playWithIndex(kHammerRest);
                }
            });
    }
    measureHoles();
    _labelTime = MiniScreen::find(root, "Label_Time");
    _labelCoin = MiniScreen::find(root, "Label_Coin");
    MiniScreen::setNumber(MiniScreen::find(root, "Label_Target"), MiniGameTable::getTarget(kGameIndex));
    createParticleBatches();

    listenForTaps([this](eng::Touch* touch) {
        // Taps arrive in window coordinates and the hole edges are in the panel's, so the point is
        // converted before it is compared.
        const eng::Vec2 point =
            _gamePanel ? _gamePanel->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        tapAt(point.x);
        return true;
    });
}

void MiniHitMouseScene::fitToWindow(eng::ui::Widget* root) {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    eng::ui::Widget* house = MiniScreen::find(root, "Image_House");
    eng::ui::Widget* background = MiniScreen::find(root, "Image_Bg");
    MiniScreen::stretchAcross(background);
    if (background) {
        _backgroundHeight = background->getContentSize().height;
    }
    if (house) {
        house->setPosition(eng::Vec2(window.width / 2, window.height));
        MiniScreen::stretchAcross(house);
        if (house->getContentSize().height > 0.0f) {
            // Stretches the house over the gap between the background's top and the window's top.
            // With a window of 1136, a background of 800 and a house 168 high the scale is 336 /
            // 168 = 2.
            house->setScaleY((window.height - _backgroundHeight) / house->getContentSize().height);
        }
    }
    if (eng::ui::Widget* line = MiniScreen::find(root, "Image_Line")) {
        line->setPositionX(window.width / 2);
        MiniScreen::stretchAcross(line);
    }
    if (eng::ui::Widget* board = MiniScreen::find(root, "Image_Board")) {
        board->setPositionX(window.width / 2);
    }
}

// Splits the board into four equal columns around its centre. A board 400 wide at x 320 gives a
// hole width of 100, edges 120, 220, 320, 420 and 520, and centres 170, 270, 370 and 470. Without
// a board _holeWidth stays 0, which makes tapAt ignore taps.
void MiniHitMouseScene::measureHoles() {
    eng::ui::Widget* board = MiniScreen::find(_gamePanel, "Image_Board");
    if (!board) {
        return;
    }
    _holeWidth = 0.25f * board->getContentSize().width;
    _holeEdges[0] = board->getPositionX() - 2.0f * _holeWidth;
    for (int hole = 1; hole <= kHoleCount; ++hole) {
        _holeEdges[hole] = _holeEdges[hole - 1] + _holeWidth;
    }
    for (int hole = 0; hole < kHoleCount; ++hole) {
        _holeCentres[hole] = _holeEdges[hole] + _holeWidth / 2;
        _hitBands[hole] = eng::Rect(_holeEdges[hole], kBandBottom, _holeWidth, kBandHeight);
    }
}

void MiniHitMouseScene::createParticleBatches() {
    auto makeBatch = [this](const char* file) -> eng::ParticleBatchNode* {
        // This system is made only to learn the effect's texture for the batch and never joins the
        // scene. If it cannot be made the batch stays null, and burstAt then leaves the effect
        // out.
        eng::ParticleSystemQuad* sample = eng::ParticleSystemQuad::create(file);
        if (!sample) {
            return nullptr;
        }
        eng::ParticleBatchNode* batch =
            eng::ParticleBatchNode::createWithTexture(sample->getTexture(), kParticleCapacity);
        addChild(batch, kParticleZOrder);
        return batch;
    };
    _flashBatch = makeBatch(kFlashEffect);
    _starBatch = makeBatch(kStarEffect);
}

void MiniHitMouseScene::refresh() {
    MiniScreen::setText(_labelTime, MiniGTools::intToTime(_timeLeft));
    MiniScreen::setNumber(_labelCoin, _score);
}

// A restart builds a whole new scene instead of resetting this one; if that fails, the current
// scene stays on stage.
void MiniHitMouseScene::replaceWithNewGame() {
    if (eng::Scene* scene = createScene()) {
        eng::Director::getInstance()->replaceScene(scene);
    }
}

// Resets the round before refresh, so the labels show the full time and no coins during the
// count-in. Clock and waves do not run until countInOver.
void MiniHitMouseScene::startGame() {
    _hammerHole = -1;
    _wave = 0;
    _timeLeft = kPlayTime;
    _score = 0;
    refresh();
    startCountIn(EFFECT_MUSIC_MOUSE_BG);
}

void MiniHitMouseScene::countInOver() {
    schedule([this](float) { tick(); }, kTickInterval, kTickKey);
    schedule([this](float) { makeWave(); }, kWaveInterval, kWaveKey);
    // Launches wave 0 at once; the timer brings the later ones at intervals of kWaveInterval.
    makeWave();
}

void MiniHitMouseScene::tick() {
    // An escaped mouse may already have brought the time to 0 between ticks. The clamp keeps it at
    // 0, so the next tick still sees exactly 0 and ends the game.
    _timeLeft = std::max(_timeLeft - 1, 0);
    refresh();
    if (_timeLeft == 0) {
        // Both timers stop before the panel appears, so it is not shown again a second later and
        // no new mice set off behind it.
        unschedule(kTickKey);
        unschedule(kWaveKey);
        showGameOverPanel();
    }
}

void MiniHitMouseScene::makeWave() {
    // Waves 4, 8, 12 and so on get a second mouse when the random number is odd; the other waves
    // never reach the draw.
    const bool twoMice = _wave > 0 && _wave % kTwoMiceEvery == 0 && (vex::Random::draw() & 1) == 1;
    _usedHoles.clear();
    for (int index = 0; index < (twoMice ? 2 : 1); ++index) {
        launchMouse(index);
    }
    // Counted up after launching, so the mice of one wave draw their type with the same wave
    // number.
    ++_wave;
}

void MiniHitMouseScene::launchMouse(int index) {
    Mouse* mouse = Mouse::create(kArmature, drawMouseType(_wave));
    if (!mouse || !_gamePanel) {
        return;
    }
    mouse->playRunAnimation();
    int hole = 0;
    // Draws again until the hole is free. A wave has at most two mice for four holes, so a free
    // one is always left.
    do {
        hole = static_cast<int>(vex::Random::below(kHoleCount));
    } while (std::find(_usedHoles.begin(), _usedHoles.end(), hole) != _usedHoles.end());
    _usedHoles.push_back(hole);
    mouse->setPosition(eng::Vec2(_holeCentres[hole], kMouseStartY));
    _gamePanel->addChild(mouse, kMouseZOrder);
    // The second mouse follows 0.2 to 1.19 seconds after the first: a draw of 37 gives 0.57. The
    // first gets 0, for which runPath adds no delay step.
    const float delay = index == 0 ? 0.0f : static_cast<float>(vex::Random::below(100)) / 100.0f + 0.2f;
    runPath(mouse, hole, delay);
    // Puts the mouse on the list that getLiveMice reads; without it no tap could hit the mouse.
    addPausableNode(mouse);
}

// Builds the mouse's way as one sequence that ends in escape, so a mouse nobody stops reports its
// own escape.
void MiniHitMouseScene::runPath(Mouse* mouse, int hole, float delay) {
    const float climb = _backgroundHeight + kClimbBeyondBackground;
    const MouseKind& kind = kKinds[mouse->getMouse()];
    std::vector<eng::FiniteTimeAction*> path;
    if (delay > 0.0f) {
        path.push_back(eng::DelayTime::create(delay));
    }
    if (mouse->getMouse() == MOUSE_ZIGZAG) {
        const float firstLeg =
            _backgroundHeight / 2 +
            static_cast<float>(vex::Random::below(static_cast<long>(_backgroundHeight / 4)));
        int side = vex::Random::below(2) == 0 ? -1 : 1;
        // From an outer hole the sidestep must go inwards, or the mouse would leave the board.
        if (hole == 0) {
            side = 1;
        } else if (hole == kHoleCount - 1) {
            side = -1;
        }
        // Each leg's time is its share of the climb, which keeps the speed even. With a background
        // of 800 the climb is 950, so a first leg of 400 takes 3 * 400 / 950, about 1.26 seconds.
        // The sidestep comes on top of the 3 seconds.
        path.push_back(eng::MoveBy::create(kind.climbTime * firstLeg / climb, eng::Vec2(0.0f, firstLeg)));
        path.push_back(
            eng::MoveBy::create(kind.climbTime * _holeWidth / climb, eng::Vec2(_holeWidth * side, 0.0f)));
        path.push_back(eng::MoveBy::create(kind.climbTime * (climb - firstLeg) / climb,
                                           eng::Vec2(0.0f, climb - firstLeg)));
    } else {
        path.push_back(eng::MoveBy::create(kind.climbTime, eng::Vec2(0.0f, climb)));
    }
    path.push_back(eng::CallFunc::create([this, mouse] { escape(mouse); }));
    mouse->runAction(eng::Sequence::create(path));
}

std::vector<Mouse*> MiniHitMouseScene::getLiveMice() const {
    std::vector<Mouse*> mice;
    for (const eng::RefPtr<eng::Node>& node : _pausableNodes) {
        if (auto* mouse = dynamic_cast<Mouse*>(node.get())) {
            mice.push_back(mouse);
        }
    }
    return mice;
}

void MiniHitMouseScene::tapAt(float x) {
    if (_holeWidth <= 0.0f || x < _holeEdges[0] || x > _holeEdges[kHoleCount]) {
        return;
    }
    // Starts from the last hole, which also takes a tap exactly on the right-hand edge. With edges
    // 120, 220, 320, 420 and 520 a tap at 250 first falls below 320, edge 2, and so picks hole 1;
    // a tap on an inner edge belongs to the hole on its right.
    int hole = kHoleCount - 1;
    for (int edge = 1; edge < kHoleCount; ++edge) {
        if (x < _holeEdges[edge]) {
            hole = edge - 1;
            break;
        }
    }
    _hammerHole = hole;
    if (_hammer) {
        _hammer->setPositionX(_holeCentres[hole]);
    }
    checkHit();
}

void MiniHitMouseScene::checkHit() {
    if (_hammer) {
        _hammer->getAnimation()->playWithIndex(kHammerStrike);
    }
    if (_hammerHole < 0) {
        return;
    }
    const std::vector<Mouse*> mice = getLiveMice();
    for (auto it = mice.rbegin(); it != mice.rend(); ++it) {
        Mouse* mouse = *it;
        // A mouse already hit stays on the list until its die movement ends; skipping it here
        // keeps it from paying twice.
        if (mouse->getState() != MOUSESTATE_RUN) {
            continue;
        }
        if (mouse->collisionRect().intersectsRect(_hitBands[_hammerHole])) {
            hitMouse(mouse);
        } else {
            tools()->playEffect(kSwingSounds[_hammerHole], false);
        }
    }
}

void MiniHitMouseScene::hitMouse(Mouse* mouse) {
    // Stopping the actions also drops the escape call at the end of the path, so a hit mouse costs
    // no time.
    mouse->stopAllActions();
    mouse->setState(MOUSESTATE_HIT);
    mouse->playDieAnimation();
    // Has to be set after playDieAnimation, because starting a movement clears the callback. Set
    // earlier it would be lost, and the mouse would never be removed.
    mouse->getAnimation()->setMovementEventCallFunc(
        [this](eng::Armature* armature, eng::MovementEventType type, const std::string&) {
            if (type == eng::MovementEventType::Complete) {
                removeMouse(static_cast<Mouse*>(armature));
            }
        });
    tools()->playEffect(EFFECT_MUSIC_HIT_MOUSE, false);
    const eng::Vec2 place = placeOf(mouse);
    burstAt(_flashBatch, kFlashEffect, place);
    burstAt(_starBatch, kStarEffect, place);
    tools()->playEffect(EFFECT_MUSIC_COIN2, false);
    flyCoins(kKinds[mouse->getMouse()].coins, place, _labelCoin, 0.0f);
}

void MiniHitMouseScene::burstAt(eng::ParticleBatchNode* batch, const char* file, const eng::Vec2& position) {
    if (!batch) {
        return;
    }
    eng::ParticleSystemQuad* burst = eng::ParticleSystemQuad::create(file);
    if (!burst) {
        return;
    }
    burst->setPosition(position);
    // Each hit adds a new system to the batch, so finished ones must remove themselves or they
    // would pile up there.
    burst->setAutoRemoveOnFinish(true);
    batch->addChild(burst);
}

void MiniHitMouseScene::escape(Mouse* mouse) {
    tools()->playEffect(EFFECT_MUSIC_ESCAPE, false);
    const MouseKind& kind = kKinds[mouse->getMouse()];
    // Type and place are read before removeMouse, while the mouse still exists and has its parent.
    const eng::Vec2 place = placeOf(mouse);
    removeMouse(mouse);
    const int penalty = kind.penalty;
    // The penalty is captured by value because the mouse is gone by the time this runs. The clamp
    // matters near the end: 8 seconds left minus 10 gives 0, not -2.
    flyTimePicture(kind.escapeFrame, place, _labelTime, 0.0f, [this, penalty] {
        _timeLeft = std::max(_timeLeft - penalty, 0);
        refresh();
        tools()->playEffect(EFFECT_MUSIC_DECREASE_TIME, false);
    });
}

void MiniHitMouseScene::removeMouse(Mouse* mouse) {
    // The list and the parent each give up their reference below. This extra one keeps the mouse
    // alive until both are done, also when the call comes from the mouse's own action or animation
    // callback.
    eng::RefPtr<eng::Node> keep(mouse);
    removePausableNode(mouse);
    mouse->removeFromParent();
}
