/*
 * Runs a timed fishing game: fish cross the sea, and a tap sends the hook out along a swinging
 * rope. Three drivers work side by side: the wave schedule launches fish, the clock schedule
 * counts down, and frameTick fits the rope to the hook, tests for catches and clears away fish
 * that have crossed. cast moves the hook out and back; a catch or a hook tip beyond the window's
 * sides replaces that move with a reel. Whichever way the hook returns, hookHome lets the rope
 * swing again. _phase allows one cast at a time, and _hookedFish one fish.
 */
#include "minigames/MiniFishingScene.hpp"

#include "engine/actions/Animate.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/Jump.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Rotate.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MathConstants.hpp"
#include "engine/particles/ParticleBatchNode.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/AnimationCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scale9Sprite.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/Widget.hpp"
#include "minigames/Fish.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniScreen.hpp"
#include "vex/Random.hpp"

#include <algorithm>
#include <cmath>

// Rows are looked up by fish id, so a row's place must equal its id, and the ends in kChanceEnds
// must keep the same order.
const std::array<_FishData, 9> MiniFishingScene::fishLevelDatas = {{
    {0, "fishing_ani_fiah_01.png", 12.0f, FISH_KIND_COIN, 2, 0.1f, 0.3f, 90.0f, 1.0f},
    {1, "fishing_ani_fiah_02.png", 15.0f, FISH_KIND_COIN, 1, 0.1f, 0.3f, 90.0f, 1.0f},
    {2, "fishing_ani_fiah_03.png", 9.0f, FISH_KIND_COIN, 2, 0.4f, 0.9f, 0.0f, 1.0f},
    {3, "fishing_ani_fiah_04.png", 12.0f, FISH_KIND_TIME_LOSS, 5, 0.1f, 0.2f, 90.0f, 1.0f},
    {4, "fishing_ani_fiah_05.png", 7.5f, FISH_KIND_TIME_LOSS, 10, 0.1f, 0.2f, 90.0f, 1.0f},
    {5, "fishing_ani_fiah_06.png", 10.5f, FISH_KIND_TIME_GAIN, 5, 0.1f, 0.2f, 90.0f, 1.0f},
    {6, "fishing_ani_fiah_07.png", 7.5f, FISH_KIND_TIME_GAIN, 10, 0.1f, 0.2f, 90.0f, 1.0f},
    {7, "fishing_ani_fiah_08.png", 6.0f, FISH_KIND_COIN, 3, 0.4f, 0.9f, 0.0f, 1.0f},
    {8, "fishing_ani_fiah_09.png", 4.5f, FISH_KIND_COIN, 7, 0.1f, 0.4f, 90.0f, 2.0f},
}};

namespace {

constexpr int kGameIndex = 2;
constexpr int kBoatZOrder = 2;
constexpr int kFishZOrder = 5;
constexpr int kTopZOrder = 10;
constexpr int kParticleCapacity = 500;
constexpr float kBoatY = 670.0f;
constexpr float kSkyOverlap = 40.0f;
// Both offsets count from the boat's lower left corner: one to the point the rope turns about, the
// other to where a caught fish lands.
const eng::Vec2 kRopeOffset(5.0f, 165.0f);
const eng::Vec2 kCatchOffset(188.0f, 88.0f);

constexpr const char* kBoatFrame = "fishing_ani_chuang.png";
constexpr const char* kHookFrame = "fishing_ani_hook.png";
constexpr const char* kFlashFrame = "fish_attack_effect.png";
constexpr const char* kGainAnimation = "ANI_ZENGYI";
constexpr const char* kLossAnimation = "ANI_JIANYI";
constexpr int kAnimationFrames = 99;

const eng::Size kRopeSize(100.0f, 2.0f);
const eng::Rect kRopeInsets(1.0f, 0.0f, 6.0f, 2.0f);
// Rotation is clockwise from pointing right: 90 hangs straight down, and hookTip puts the hook to
// the left of the rope's origin at 135 and to its right at 45.
constexpr float kRopeHanging = 90.0f;
constexpr float kRopeRight = 135.0f;
constexpr float kRopeLeft = 45.0f;
constexpr float kSwingTime = 2.5f;
// The rope runs along its own x axis; this quarter turn makes the hook, held at its top, point
// onward along the rope.
constexpr float kHookRotation = -90.0f;
// Seconds to draw 700 points of rope back in.
constexpr float kReelTime = 5.0f;
constexpr float kReelSpan = 700.0f;

constexpr float kSeaTop = 680.0f;
constexpr float kSeaBottom = 100.0f;
constexpr float kSurfaceMargin = 50.0f;
constexpr int kSecondFishEvery = 3;
constexpr float kFlashBlink = 0.1f;
constexpr int kFlashBlinks = 3;
constexpr float kFlyWait = 0.2f;
constexpr float kLandTime = 1.0f;
constexpr float kLandHeight = 200.0f;
constexpr float kLandTurn = 360.0f;

// Separate keys let clockTick stop the clock and the waves while the frame schedule runs on.
constexpr const char* kClockKey = "MiniFishingScene::clock";
constexpr const char* kWaveKey = "MiniFishingScene::wave";
constexpr const char* kFrameKey = "MiniFishingScene::frame";

// The upper ends of the rolls of rows 0 .. 8, out of 100.
constexpr long kChanceEnds[] = {10, 30, 40, 50, 55, 70, 80, 95, 100};

MiniGTools* tools() {
    return MiniGTools::getInstance();
}

// The squares of side `side` centred on a and b meet.
bool squaresMeet(const eng::Vec2& a, float sideA, const eng::Vec2& b, float sideB) {
    // Half of both sides together: sides of 40 and 60 meet up to 50 points apart on each axis,
    // touching edges included.
    const float reach = (sideA + sideB) / 2;
    return std::fabs(a.x - b.x) <= reach && std::fabs(a.y - b.y) <= reach;
}

// Seconds to draw the rope in to its resting length.
float reelTime(float ropeLength, float factor) {
    // Time grows with the distance, so the speed is constant for a given factor: 350 points beyond
    // the resting length take 2.5 s at factor 1 and 5 s at factor 2. A rope already shorter than
    // that gives 0, not a negative time.
    return std::max(0.0f, factor * kReelTime * (ropeLength - MiniFishingScene::kRestLength) / kReelSpan);
}

} // namespace

eng::Scene* MiniFishingScene::createScene() {
    return MiniScreen::sceneWith(eng::makeAutoreleased<MiniFishingScene>());
}

int MiniFishingScene::fishIdForRoll(long roll) {
    for (int id = 0; id < FISH_ID_COUNT; ++id) {
        // The first end above the roll wins: 0 to 9 give id 0, 10 to 29 give id 1, 55 to 69 give
        // id 5. A row's chance is thus the gap to the end before it.
        if (roll < kChanceEnds[id]) {
            return id;
        }
    }
    return FISH_ID_8;
}

MiniFishingScene::MiniFishingScene() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFrames);
    MiniGTools::addAnimation("fish_ani_zengyi_", kGainAnimation, kAnimationFrames);
    MiniGTools::addAnimation("fish_ani_jianyi_", kLossAnimation, kAnimationFrames);
    _gameIndex = kGameIndex;
}

void MiniFishingScene::onExit() {
    // With the flag down, a later hookHome does not use the old sound handle again.
    _ropeSoundOn = false;
    MiniBaseLayer::onExit();
}

void MiniFishingScene::createUI() {
    eng::ui::Widget* root = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (!root) {
        return;
    }
    addChild(root, 0);
    fitGameTop(root);
    fitToWindow(root);
    // Must come before createRope, which hangs the rope at the _origin set here.
    createBoat(root);
    _labelTime = MiniScreen::find(root, "Label_Time");
    _labelCoin = MiniScreen::find(root, "Label_Coin");
    MiniScreen::setNumber(MiniScreen::find(root, "Label_Target"), MiniGameTable::getTarget(kGameIndex));

    // Where the tap falls does not matter; the swing alone decides the direction of the cast.
    listenForTaps([this](eng::Touch*) { return cast(); });
    createBubbles(root);
    createRope();
    schedule([this](float) { frameTick(); }, kFrameKey);
}

void MiniFishingScene::fitToWindow(eng::ui::Widget* root) {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    float seaHeight = 0.0f;
    if (eng::ui::Widget* sea = MiniScreen::find(root, "Image_Sea")) {
        MiniScreen::stretchAcross(sea);
        seaHeight = sea->getContentSize().height;
    }
    if (eng::ui::Widget* sky = MiniScreen::find(root, "Image_Sky")) {
        MiniScreen::stretchAcross(sky);
        if (sky->getContentSize().height > 0.0f) {
            // Fills the height above the sea plus 40 points that reach behind its edge: a window
            // of 960 and a sea of 680 give a sky of 320.
            sky->setScaleY((window.height - seaHeight + kSkyOverlap) / sky->getContentSize().height);
        }
        sky->setPositionY(window.height);
    }
}

void MiniFishingScene::createBoat(eng::ui::Widget* root) {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const eng::Vec2 place(window.width / 2, kBoatY);
    // Set before the sprite is made, so the rope and the landing fish have their places even
    // without a boat picture.
    _origin = place + kRopeOffset;
    _catchPoint = place + kCatchOffset;
    _boat = eng::Sprite::createWithSpriteFrameName(kBoatFrame);
    if (!_boat) {
        return;
    }
    _boat->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    _boat->setPosition(place);
    root->addChild(_boat, kBoatZOrder);
}

void MiniFishingScene::createBubbles(eng::ui::Widget* root) {
    eng::ParticleSystemQuad* bubbles = eng::ParticleSystemQuad::create(kBubbles);
    if (!bubbles) {
        return;
    }
    eng::ParticleBatchNode* batch =
        eng::ParticleBatchNode::createWithTexture(bubbles->getTexture(), kParticleCapacity);
    root->addChild(batch, kTopZOrder);
    bubbles->setPosition(eng::Vec2(eng::Director::getInstance()->getWinSize().width / 2, 0.0f));
    batch->addChild(bubbles);
}

void MiniFishingScene::createRope() {
    _rope = eng::Scale9Sprite::create(kRopePicture, kRopeInsets);
    if (!_rope) {
        return;
    }
    _rope->setContentSize(kRopeSize);
    // Held at the middle of its left end, the rope turns about the boat and grows towards the hook
    // as its width changes.
    _rope->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
    _rope->setColor(eng::Color3B(0, 0, 0));
    _rope->getTexture()->setAliasTexParameters();
    _rope->setPosition(_origin);
    _rope->setRotation(kRopeHanging);
    addChild(_rope, kTopZOrder);
    swingRope();
    _hook = eng::Sprite::createWithSpriteFrameName(kHookFrame);
    if (!_hook) {
        return;
    }
    _hook->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    _hook->setRotation(kHookRotation);
    _hook->setPosition(eng::Vec2(kRopeSize.width, kRopeSize.height / 2));
    // As a child of the rope the hook follows its swing, and moving it along x is enough to cast
    // or reel.
    _rope->addChild(_hook);
}

void MiniFishingScene::swingRope() {
    // The first turn goes from 90 to 135 and covers half the angle of the later ones in the same
    // 2.5 s, so it looks slower.
    _rope->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::RotateTo::create(kSwingTime, kRopeRight), eng::RotateTo::create(kSwingTime, kRopeLeft))));
}

void MiniFishingScene::refresh() {
    MiniScreen::setText(_labelTime, MiniGTools::intToTime(_timeLeft));
    MiniScreen::setNumber(_labelCoin, _score);
}

void MiniFishingScene::replaceWithNewGame() {
    if (eng::Scene* scene = createScene()) {
        eng::Director::getInstance()->replaceScene(scene);
    }
}

void MiniFishingScene::pauseMiniGame() {
    MiniBaseLayer::pauseMiniGame();
    if (_rope) {
        _rope->pause();
    }
    if (_hook) {
        _hook->pause();
    }
}

void MiniFishingScene::resumeMiniGame() {
    MiniBaseLayer::resumeMiniGame();
    // The rope stands still while the hook is out; a hook at rest is resumed too, or the next
    // cast would never move it.
    const bool hookOut = _hook && _hook->getNumberOfRunningActions() > 0;
    if (_hook) {
        _hook->resume();
    }
    if (_rope && !hookOut) {
        _rope->resume();
    }
}

void MiniFishingScene::startGame() {
    _timeLeft = kPlayTime;
    _score = 0;
    _phase = kPhaseCountIn;
    _wave = 0;
    refresh();
    startCountIn(EFFECT_MUSIC_FISH_BG);
    // The clock and the fish do not wait for the count-in.
    schedule([this](float) { makeWave(); }, kWaveInterval, kWaveKey);
    schedule([this](float) { clockTick(); }, kClockInterval, kClockKey);
}

void MiniFishingScene::countInOver() {
    // Opens casting only from the count-in, so a phase set in the meantime is not overwritten.
    if (_phase == kPhaseCountIn) {
        _phase = kPhaseReady;
    }
}

void MiniFishingScene::clockTick() {
    _timeLeft = std::max(_timeLeft - 1, 0);
    refresh();
    // Stopping both schedules here makes the panel come up once. If a time loss has already
    // brought the clock to 0, the next tick still ends the game, as the count is held at 0.
    if (_timeLeft == 0) {
        unschedule(kWaveKey);
        unschedule(kClockKey);
        showGameOverPanel();
    }
}

void MiniFishingScene::makeWave() {
    int count = 1;
    // Waves count from 0, so waves 0, 1 and 2 bring one fish and wave 3 brings two or three. The
    // first test keeps wave 0 single, since 0 also divides by 3.
    if (_wave > 0 && _wave % kSecondFishEvery == 0) {
        count = vex::Random::draw() % 2 == 0 ? 2 : 3;
    }
    for (int index = 0; index < count; ++index) {
        launchFish(index);
    }
    ++_wave;
}

void MiniFishingScene::launchFish(int index) {
    const int id = fishIdForRoll(vex::Random::below(100));
    const _FishData& row = fishLevelDatas[static_cast<std::size_t>(id)];
    Fish* fish = Fish::create(row.picture, id);
    if (!fish) {
        return;
    }
    addChild(fish, kFishZOrder);
    addTimeAnimation(fish, row.kind);
    const eng::Size size = fish->getContentSize();
    const float y = drawLane(size.height);
    const float width = eng::Director::getInstance()->getWinSize().width;
    // From just outside one edge to just outside the other: with a window of 1000 and a fish of
    // 100, a swim to the left starts at 1050 and ends at -50.
    float travel = width + size.width;
    if (vex::Random::below(10) < 5) {
        fish->setDirection(FISH_DIRECTION_LEFT);
        fish->setPosition(eng::Vec2(width + size.width / 2, y));
        travel = -travel;
    } else {
        fish->setDirection(FISH_DIRECTION_RIGHT);
        // The pictures are mirrored for a swim to the right; catchFish undoes this.
        fish->setScaleX(-1.0f);
        fish->setPosition(eng::Vec2(-size.width / 2, y));
    }
    std::vector<eng::FiniteTimeAction*> run;
    if (index > 0) {
        // Later fish of a wave start 0.1 to 0.39 s after it, so they do not cross in step with the
        // first.
        run.push_back(eng::DelayTime::create(static_cast<float>(vex::Random::below(30)) / 100.0f + 0.1f));
    }
    run.push_back(eng::MoveBy::create(row.crossingTime, eng::Vec2(travel, 0.0f)));
    // Only marks the fish. removeFinishedFish takes it out at the end of a frameTick, outside the
    // fish's own running action.
    run.push_back(eng::CallFunc::create([fish] {
        fish->setIsFinishMove(true);
        fish->setVisible(false);
    }));
    fish->runAction(eng::Sequence::create(run));
    // getLiveFish reads this list, so from here on the fish can be caught.
    addPausableNode(fish);
}

void MiniFishingScene::addTimeAnimation(Fish* fish, int kind) {
    // Coin fish carry no sign; the others get a looping one as a child, which catchFish strips
    // off.
    if (kind == FISH_KIND_COIN) {
        return;
    }
    const bool loss = kind == FISH_KIND_TIME_LOSS;
    eng::Animation* animation =
        eng::AnimationCache::getInstance()->getAnimation(loss ? kLossAnimation : kGainAnimation);
    if (!animation) {
        return;
    }
    auto* sign = eng::makeAutoreleased<eng::Sprite>();
    if (!sign) {
        return;
    }
    const eng::Size size = fish->getContentSize();
    sign->setPosition(loss ? eng::Vec2(0.7f * size.width, 0.44f * size.height)
                           : eng::Vec2(0.5f * size.width, 0.5f * size.height));
    fish->addChild(sign);
    sign->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

float MiniFishingScene::drawLane(float height) {
    // A sea too shallow for the fish leaves only the bottom lane; a full sea keeps the last draw.
    const long range = static_cast<long>(kSeaTop - height - kSurfaceMargin - kSeaBottom);
    auto draw = [range, height] {
        return static_cast<float>(vex::Random::below(range)) + height / 2 + kSeaBottom;
    };
    float y = draw();
    // Centres closer than both half heights would let the lanes overlap: after a fish of height
    // 60, one of height 80 has to lie at least 70 away. Only the latest lane is remembered, and
    // the limit on redraws ends the loop.
    for (int redraw = 0; redraw < kLaneRedraws && std::fabs(y - _lastY) < _lastHalfHeight + height / 2;
         ++redraw) {
        y = draw();
    }
    _lastY = y;
    _lastHalfHeight = height / 2;
    return y;
}

bool MiniFishingScene::cast() {
    if (_phase != kPhaseReady || !_rope || !_hook) {
        return false;
    }
    // Holds the angle while the hook is out, so it travels in a straight line; hookHome starts the
    // swing again.
    _rope->pause();
    _phase = kPhaseHookOut;
    const float middle = _rope->getContentSize().height / 2;
    // Out to full length and back at rest if nothing interferes. The moves are in the rope's own
    // space, so only x changes.
    eng::Action* out = eng::Sequence::create(eng::MoveTo::create(kCastTime, eng::Vec2(kCastLength, middle)),
                                             eng::MoveTo::create(kCastTime, eng::Vec2(kRestLength, middle)),
                                             eng::CallFunc::create([this] { hookHome(); }));
    // Tells a cast from a reel, so that frameTick pulls back a cast but leaves a reel alone.
    out->setTag(kCastTag);
    _hook->runAction(out);
    return true;
}

eng::Vec2 MiniFishingScene::hookTip() const {
    if (!_rope || !_hook) {
        return _origin;
    }
    const float angle = _rope->getRotation() * eng::kPi / 180.0f;
    // The rope's width plus half the hook's height reaches the middle of the hook picture.
    const float length = _rope->getContentSize().width + _hook->getContentSize().height / 2;
    // The sine is negated because node rotation runs clockwise while y grows upwards: 300 points
    // at 90 degrees end 300 below the origin, and at 45 degrees about 212 to the right and 212
    // below.
    return _origin + eng::Vec2(length * std::cos(angle), -length * std::sin(angle));
}

void MiniFishingScene::frameTick() {
    if (_rope && _hook) {
        // The rope's end follows the hook. This has to come before hookTip and the reel times,
        // which read the rope's width.
        _rope->setContentSize(eng::Size(_hook->getPositionX(), _rope->getContentSize().height));
    }
    if (_phase == kPhaseHookOut && _hook) {
        const eng::Vec2 tip = hookTip();
        const float width = eng::Director::getInstance()->getWinSize().width;
        // Pulling back swaps the cast for an action with another tag, so this holds once per cast
        // even while the tip is still outside.
        if (_hook->getActionByTag(kCastTag) && (tip.x <= 0.0f || tip.x >= width)) {
            pullBack();
        }
        // An empty hook can also catch on its way back.
        if (!_hookedFish) {
            const float side = _hook->getContentSize().height;
            const std::vector<Fish*> fish = getLiveFish();
            // Tries the latest fish in the list first and stops at one catch. The list is a copy,
            // so catchFish may change _pausableNodes.
            for (auto it = fish.rbegin(); it != fish.rend(); ++it) {
                if (squaresMeet(tip, side, (*it)->getPosition(), (*it)->getContentSize().height)) {
                    catchFish(*it);
                    break;
                }
            }
        }
    }
    removeFinishedFish();
}

void MiniFishingScene::pullBack() {
    // The cast has to go first, or two moves would work on the hook and both would end in
    // hookHome.
    _hook->stopActionByTag(kCastTag);
    const float middle = _rope->getContentSize().height / 2;
    eng::Action* back = eng::Sequence::create(
        eng::MoveTo::create(reelTime(_rope->getContentSize().width, 1.0f), eng::Vec2(kRestLength, middle)),
        eng::CallFunc::create([this] { hookHome(); }));
    back->setTag(kReelTag);
    _hook->runAction(back);
    loopRopeSound();
}

void MiniFishingScene::catchFish(Fish* fish) {
    const _FishData& row = fishLevelDatas[static_cast<std::size_t>(fish->getFishID())];
    eng::log("MiniFishingScene::catchFish id == %d", row.id);
    // The fish loses its places in the scene and in the list before the hook takes it, so this
    // reference keeps it alive in between.
    eng::RefPtr<eng::Node> keep(fish);
    removeFish(fish);
    fish->removeAllChildren();
    fish->setPosition(eng::Vec2(0.0f, _hook->getContentSize().height / 2));
    // Each row says which point of the fish sits on the hook and how far it is turned there.
    fish->setAnchorPoint(eng::Vec2(row.hookAnchorX, row.hookAnchorY));
    fish->setScaleX(1.0f);
    fish->setRotation(row.hookRotation);
    _hook->addChild(fish);
    // Until payOut clears this, frameTick looks for no further fish.
    _hookedFish = fish;

    // Ends whichever move is running, a cast or an empty pull back, along with its callback. The
    // reel that replaces it ends in payOut instead.
    _hook->stopAllActions();
    const float middle = _rope->getContentSize().height / 2;
    eng::Action* reel =
        eng::Sequence::create(eng::MoveTo::create(reelTime(_rope->getContentSize().width, row.reelFactor),
                                                  eng::Vec2(kRestLength, middle)),
                              eng::CallFunc::create([this] { payOut(); }));
    reel->setTag(kReelTag);
    _hook->runAction(reel);
    loopRopeSound();
}

void MiniFishingScene::payOut() {
    if (Fish* fish = _hookedFish) {
        eng::RefPtr<eng::Node> keep(fish);
        _hookedFish = nullptr;
        // Must be read while the fish still hangs on the hook; afterwards its position would no
        // longer follow from the rope and the hook.
        const eng::Vec2 place = placeOf(fish);
        fish->removeFromParent();
        fish->setPosition(place);
        addChild(fish, kFishZOrder);
        const _FishData& row = fishLevelDatas[static_cast<std::size_t>(fish->getFishID())];
        const int seconds = row.value;
        if (row.kind == FISH_KIND_COIN) {
            tools()->playEffect(EFFECT_MUSIC_COIN2, false);
            flyCoins(row.value, place, _labelCoin, kFlyWait);
        } else if (row.kind == FISH_KIND_TIME_LOSS) {
            flash();
            tools()->playEffect(EFFECT_MUSIC_DAMAGE, false);
            // There are pictures for 5 and 10 s, the two values in the table. A new value would
            // need its own, as anything but 5 shows the 10 s one.
            flyTimePicture(seconds == 5 ? "fish_sub_5s.png" : "fish_sub_10s.png", place, _labelTime, kFlyWait,
                           [this, seconds] { changeTime(-seconds); });
        } else {
            flyTimePicture(seconds == 5 ? "fish_add_5s.png" : "fish_add_10s.png", place, _labelTime, kFlyWait,
                           [this, seconds] { changeTime(seconds); });
        }
        // Within one second the fish jumps to the boat's catch point, shrinks to nothing and turns
        // once, then removes itself.
        fish->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::JumpTo::create(kLandTime, _catchPoint, kLandHeight, 1),
                               eng::ScaleTo::create(kLandTime, 0.0f),
                               eng::RotateBy::create(kLandTime, kLandTurn)),
            eng::RemoveSelf::create()));
    }
    // Runs without a fish too, so the rope and the phase are not left waiting.
    hookHome();
}

void MiniFishingScene::hookHome() {
    if (_rope) {
        _rope->resume();
    }
    // A verdict already shown keeps the game over.
    if (_phase != kPhaseOver) {
        _phase = kPhaseReady;
    }
    stopRopeSound();
}

void MiniFishingScene::loopRopeSound() {
    // One handle is kept, so the old loop has to stop before it is overwritten.
    stopRopeSound();
    _ropeSound = tools()->playEffect(EFFECT_MUSIC_ROPE, true);
    _ropeSoundOn = true;
}

void MiniFishingScene::stopRopeSound() {
    if (_ropeSoundOn) {
        tools()->stopEffect(_ropeSound);
        _ropeSoundOn = false;
    }
}

void MiniFishingScene::flash() {
    eng::Sprite* flash = eng::Sprite::createWithSpriteFrameName(kFlashFrame);
    if (!flash) {
        return;
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const eng::Size size = flash->getContentSize();
    flash->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    // Stretched over the whole window; a picture without a size is shown unscaled, as it cannot be
    // divided by.
    if (size.width > 0.0f && size.height > 0.0f) {
        flash->setScaleX(window.width / size.width);
        flash->setScaleY(window.height / size.height);
    }
    addChild(flash, kTopZOrder);
    flash->runAction(
        eng::Sequence::create(eng::Repeat::create(eng::Sequence::create(eng::FadeOut::create(kFlashBlink),
                                                                        eng::FadeIn::create(kFlashBlink)),
                                                  kFlashBlinks),
                              eng::RemoveSelf::create()));
}

void MiniFishingScene::changeTime(int seconds) {
    // The flying time picture can outlast the game; a late change must not touch the final clock.
    if (_phase == kPhaseOver) {
        return;
    }
    // A gain cannot lift the clock above the full playing time, nor a loss take it below 0.
    _timeLeft = std::clamp(_timeLeft + seconds, 0, kPlayTime);
    refresh();
    tools()->playEffect(seconds > 0 ? EFFECT_MUSIC_INCREASE_TIME : EFFECT_MUSIC_DECREASE_TIME, false);
}

// A new list in the order of _pausableNodes. The fish on the hook is not in it, as catchFish has
// taken it out.
std::vector<Fish*> MiniFishingScene::getLiveFish() const {
    std::vector<Fish*> fish;
    for (const eng::RefPtr<eng::Node>& node : _pausableNodes) {
        if (auto* one = dynamic_cast<Fish*>(node.get())) {
            fish.push_back(one);
        }
    }
    return fish;
}

void MiniFishingScene::removeFinishedFish() {
    for (Fish* fish : getLiveFish()) {
        if (fish->getIsFinishMove()) {
            removeFish(fish);
        }
    }
}

void MiniFishingScene::removeFish(Fish* fish) {
    // Keeps the fish valid between the two removals; a caller that needs it afterwards must hold
    // its own reference, as catchFish does.
    eng::RefPtr<eng::Node> keep(fish);
    removePausableNode(fish);
    fish->removeFromParent();
}
