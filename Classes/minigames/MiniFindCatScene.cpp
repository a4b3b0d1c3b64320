/*
 * Runs a shell game as a chain of delayed callbacks on the scene. After the count-in createBoxWave
 * lays out a level, randomSwapeBox and afterSwap call each other until the swaps are done, and
 * then tapAt may hand one box to pick, which leads to the next wave or the game-over panel. _phase
 * gates the taps: they count only in kPhasePick. A box's target is the slot it stands on or is
 * moving to, and the boxes are found through the _pausableNodes list. _level is raised as soon as
 * a wave is built, so the level in play is _level - 1.
 */
#include "minigames/MiniFindCatScene.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Move.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/Touch.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/LayerColor.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/Widget.hpp"
#include "minigames/Box.hpp"
#include "minigames/CatLevelData.hpp"
#include "minigames/MiniGTools.hpp"
#include "minigames/MiniGameTable.hpp"
#include "minigames/MiniScreen.hpp"
#include "vex/Random.hpp"

#include <algorithm>

namespace {

constexpr int kGameIndex = 1;
constexpr int kBoxLayerZOrder = 10;
constexpr int kHoldingZOrder = 9;
constexpr float kLayerScaleTime = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.2f;
// By slot: slots 0 and 1 stand lower in the window and are drawn in front of slots 2 and 3.
constexpr int kSlotZOrders[] = {2, 2, 1, 1};

// Where the slots stand, as shares of the window, and how big the boxes are drawn, by count.
struct SlotTable {
    eng::Vec2 slots[MiniFindCatScene::kMaxBoxes];
    float layerScale;
};
constexpr SlotTable kTwoBoxes = {{{0.25f, 0.4f}, {0.75f, 0.4f}}, 1.0f};
constexpr SlotTable kThreeBoxes = {{{0.25f, 0.2f}, {0.75f, 0.2f}, {0.5f, 0.6f}}, 0.9f};
constexpr SlotTable kFourBoxes = {{{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.6f}, {0.8f, 0.6f}}, 0.8f};
// Fills the slots until the first wave places its own; its scale is not read.
constexpr SlotTable kBeforeFirstLevel = {{{0.25f, 0.2f}, {0.75f, 0.55f}, {0.25f, 0.55f}, {0.75f, 0.2f}},
                                         1.0f};

// Null for a count without a table; placeSlots then leaves the slots and the layer's scale as they
// were.
const SlotTable* slotTable(int boxCount) {
    switch (boxCount) {
    case 2:
        return &kTwoBoxes;
    case 3:
        return &kThreeBoxes;
    case 4:
        return &kFourBoxes;
    default:
        return nullptr;
    }
}

eng::Vec2 onWindow(const eng::Vec2& share) {
    // On a window of 1000 x 600 the share (0.25, 0.4) becomes (250, 240).
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    return eng::Vec2(share.x * window.width, share.y * window.height);
}

MiniGTools* tools() {
    return MiniGTools::getInstance();
}

} // namespace

eng::Scene* MiniFindCatScene::createScene() {
    return MiniScreen::sceneWith(eng::makeAutoreleased<MiniFindCatScene>());
}

MiniFindCatScene::MiniFindCatScene() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFrames);
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    _gameIndex = kGameIndex;
}

void MiniFindCatScene::createUI() {
    eng::ui::Widget* root = eng::ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (root) {
        addChild(root, 0);
        fitGameTop(root);
        fitToWindow(root);
        MiniScreen::setNumber(MiniScreen::find(root, "Label_Target"), MiniGameTable::getTarget(kGameIndex));
        _labelRound = MiniScreen::find(root, "Label_Round");
        _labelCoin = MiniScreen::find(root, "Label_Coin");
    }
    _boxLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0));
    // The layer's own colour has alpha 0; passing that opacity on would make the boxes invisible
    // as well.
    _boxLayer->setCascadeOpacityEnabled(false);
    addChild(_boxLayer, kBoxLayerZOrder);
    for (int slot = 0; slot < kMaxBoxes; ++slot) {
        _slots[static_cast<std::size_t>(slot)] = onWindow(kBeforeFirstLevel.slots[slot]);
    }

    listenForTaps([this](eng::Touch* touch) { return tapAt(touch->getLocation()); });
}

void MiniFindCatScene::fitToWindow(eng::ui::Widget* root) {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    eng::ui::Widget* background = MiniScreen::find(root, "Image_Bg");
    // The size is a divisor below, so an empty picture is left alone. Width and height are scaled
    // apart, which may change the picture's proportions.
    if (background && background->getContentSize().width > 0.0f &&
        background->getContentSize().height > 0.0f) {
        background->setPosition(eng::Vec2(window.width / 2, window.height / 2));
        background->setScaleX(window.width / background->getContentSize().width);
        background->setScaleY(window.height / background->getContentSize().height);
    }
}

void MiniFindCatScene::refresh() {
    // The counter already names the next level once a level is under way.
    MiniScreen::setNumber(_labelRound, std::max(_level - 1, 1));
    MiniScreen::setNumber(_labelCoin, _score);
}

void MiniFindCatScene::replaceWithNewGame() {
    if (eng::Scene* scene = createScene()) {
        eng::Director::getInstance()->replaceScene(scene);
    }
}

void MiniFindCatScene::startGame() {
    _level = 1;
    _score = 0;
    // Taps stay shut through the count-in, until the first shuffle has ended.
    _phase = kPhaseShuffle;
    refresh();
    showHoldingBoxes();
    startCountIn(EFFECT_MUSIC_CAT_BG);
}

// Two empty boxes to look at during the count-in. They are not added to the pausable nodes, so
// getBoxes does not find them, and countInOver drops them with their layer by its tag.
void MiniFindCatScene::showHoldingBoxes() {
    eng::Layer* holding = eng::Layer::create();
    holding->setTag(kHoldingTag);
    addChild(holding, kHoldingZOrder);
    for (const eng::Vec2& share : {kTwoBoxes.slots[0], kTwoBoxes.slots[1]}) {
        if (Box* box = Box::create(kArmature, BOXSTATE_EMPTY)) {
            box->setPosition(onWindow(share));
            holding->addChild(box);
        }
    }
}

void MiniFindCatScene::countInOver() {
    removeChildByTag(kHoldingTag);
    createBoxWave();
}

void MiniFindCatScene::placeSlots(int boxCount) {
    const SlotTable* table = slotTable(boxCount);
    if (!table) {
        return;
    }
    for (int slot = 0; slot < boxCount; ++slot) {
        _slots[static_cast<std::size_t>(slot)] = onWindow(table->slots[slot]);
    }
    // Slots stay in unscaled layer coordinates; the scale changes both where and how big the boxes
    // appear, which is why tapAt converts its point.
    _boxLayer->runAction(eng::ScaleTo::create(kLayerScaleTime, table->layerScale));
}

std::vector<Box*> MiniFindCatScene::getBoxes() const {
    std::vector<Box*> boxes;
    for (const eng::RefPtr<eng::Node>& node : _pausableNodes) {
        if (auto* box = dynamic_cast<Box*>(node.get())) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

Box* MiniFindCatScene::catBox() const {
    for (Box* box : getBoxes()) {
        if (box->getState() == BOXSTATE_CAT) {
            return box;
        }
    }
    return nullptr;
}

Box* MiniFindCatScene::boxOnSlot(int slot) const {
    for (Box* box : getBoxes()) {
        if (box->getTarget() == slot) {
            return box;
        }
    }
    return nullptr;
}

void MiniFindCatScene::createBoxWave() {
    for (Box* box : getBoxes()) {
        // Holds the box through both removals, since each may drop a reference to it. getBoxes
        // returned a separate list, so taking nodes out does not disturb the loop.
        eng::RefPtr<eng::Node> keep(box);
        removePausableNode(box);
        box->removeFromParent();
    }
    const _CatLevelData& level = catLevelData(_level);
    // _slots and kSlotZOrders have four entries, so a larger count in the level data is cut to
    // fit.
    _boxCount = std::min(level.boxCount, kMaxBoxes);
    _swapCount = level.swapCount;
    _swapTime = level.swapTime;
    placeSlots(_boxCount);
    _catIndex = static_cast<int>(vex::Random::below(_boxCount));
    for (int index = 0; index < _boxCount; ++index) {
        Box* box = Box::create(kArmature, index == _catIndex ? BOXSTATE_CAT : BOXSTATE_EMPTY);
        if (!box) {
            continue;
        }
        box->setTarget(index);
        box->setPosition(_slots[static_cast<std::size_t>(index)]);
        _boxLayer->addChild(box, kSlotZOrders[index]);
        addPausableNode(box);
    }
    _phase = kPhaseShuffle;
    _catFound = false;
    _swapsDone = 0;
    for (Box* box : getBoxes()) {
        box->playInitAnimation();
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(kShowTime),
                                    eng::CallFunc::create([this] { randomSwapeBox(); })));
    // Raised only after the level's data was read above. During the first wave _level is 2, so
    // refresh shows 1 and pick pays the coins of level 1.
    ++_level;
    refresh();
}

// Needs the box's target to be the slot it was last sent to, so it must run before a swap changes
// the targets.
void MiniFindCatScene::settle(Box* box) const {
    const int slot = box->getTarget();
    box->stopAllActions();
    box->setPosition(_slots[static_cast<std::size_t>(slot)]);
    box->setLocalZOrder(kSlotZOrders[slot]);
}

void MiniFindCatScene::randomSwapeBox() {
    // With fewer than two boxes the search for a second slot below would never end.
    if (_boxCount < 2) {
        return;
    }
    Box* cat = catBox();
    // The first swap of a level moves the cat's box, if there is one; later swaps draw both slots
    // at random.
    int slotA = _swapsDone == 0 && cat ? cat->getTarget() : static_cast<int>(vex::Random::below(_boxCount));
    int slotB = slotA;
    while (slotB == slotA) {
        slotB = static_cast<int>(vex::Random::below(_boxCount));
    }
    Box* boxA = boxOnSlot(slotA);
    Box* boxB = boxOnSlot(slotB);
    if (!boxA || !boxB) {
        return;
    }
    for (Box* box : {boxA, boxB}) {
        // A box may still carry an earlier action; ending it here keeps two moves from pulling at
        // the same box.
        if (box->getNumberOfRunningActions() > 0) {
            settle(box);
        }
    }
    ++_swapsDone;
    // Targets change before the boxes move, so boxOnSlot already answers with the box on its way
    // to a slot.
    boxA->setTarget(slotB);
    boxB->setTarget(slotA);
    for (Box* box : {boxA, boxB}) {
        const int slot = box->getTarget();
        box->runAction(eng::MoveTo::create(_swapTime, _slots[static_cast<std::size_t>(slot)]));
        box->setLocalZOrder(kSlotZOrders[slot]);
    }
    // Waits on the scene for as long as the two moves take, then decides whether to go on.
    runAction(eng::Sequence::create(eng::DelayTime::create(_swapTime),
                                    eng::CallFunc::create([this] { afterSwap(); })));
}

void MiniFindCatScene::afterSwap() {
    // Checked after a swap: a count of 3 gives three swaps, and a count of 0 still gives one.
    if (_swapsDone < _swapCount) {
        randomSwapeBox();
        return;
    }
    _phase = kPhasePick;
    for (Box* box : getBoxes()) {
        // A short pulse tells the player to choose; taps already count while it runs.
        box->runAction(eng::Sequence::create(eng::ScaleTo::create(kPulseTime, kPulseScale),
                                             eng::ScaleTo::create(kPulseTime, 1.0f)));
    }
    if (Box* cat = catBox()) {
        eng::log("MiniFindCatScene: level %d shuffled, the cat is on slot %d", _level - 1, cat->getTarget());
    }
}

bool MiniFindCatScene::tapAt(const eng::Vec2& world) {
    if (_phase != kPhasePick) {
        return false;
    }
    // The layer may be scaled to 0.9 or 0.8, so the point must be brought into the space the boxes
    // are placed in.
    const eng::Vec2 point = _boxLayer->convertToNodeSpace(world);
    // Goes from slot 0 upwards, so where boxes overlap the front row is tested first.
    for (int slot = 0; slot < _boxCount; ++slot) {
        Box* box = boxOnSlot(slot);
        if (box && box->collisionRect().containsPoint(point)) {
            pick(box);
            return true;
        }
    }
    return false;
}

void MiniFindCatScene::pick(Box* box) {
    // Closes the taps at once, so that a second tap cannot pick another box during the wait.
    _phase = kPhaseShuffle;
    box->setSelected(true);
    if (box->getState() == BOXSTATE_EMPTY) {
        box->playOpenWrongAnimation(0.0f);
        tools()->playEffect(EFFECT_MUSIC_JUNK, false);
    } else {
        box->playOpenAnimation(0.0f);
        _catFound = true;
        tools()->playEffect(EFFECT_MUSIC_CAT_MIAOMIAO, false);
        payCoins(catLevelData(_level - 1).coins, convertToNodeSpace(MiniGTools::toWorldPoint(box)));
    }
    if (!_catFound) {
        // After a wrong pick the remaining boxes open half a second later and show where the cat
        // was.
        for (Box* other : getBoxes()) {
            if (!other->getSelected()) {
                other->playOpenAnimation(kOthersOpen);
            }
        }
    }
    const bool found = _catFound;
    // Leaves time for the opening to be seen. The result is captured by value, so the callback
    // acts on this pick; a new wave clears _catFound.
    runAction(eng::Sequence::create(eng::DelayTime::create(kAfterPick), eng::CallFunc::create([this, found] {
                                        if (found) {
                                            createBoxWave();
                                        } else {
                                            showGameOverPanel();
                                        }
                                    })));
}

void MiniFindCatScene::payCoins(int coins, const eng::Vec2& from) {
    for (int coin = 0; coin < coins; ++coin) {
        // Every coin has the same delay, so 3 coins start together after 0.5 s, each with its own
        // sound. The start point is copied into the callback, which runs after this call has
        // returned.
        runAction(eng::Sequence::create(eng::DelayTime::create(kCoinHidden), eng::CallFunc::create([this, from] {
                                            tools()->playEffect(EFFECT_MUSIC_COIN2, false);
                                            flyCoins(1, from, _labelCoin, 0.0f);
                                        })));
    }
}
