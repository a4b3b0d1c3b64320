/*
 * Plays the cooking props through short scenes and takes a picture at chosen moments, with a few
 * checks on where things end up. Each test adds its props to the layer, sets a caption, steps a
 * counted number of frames and takes a named shot. The step counts decide what a picture shows, so
 * a change to a prop's timing means choosing them anew. The tools are driven by simulated touches
 * through a listener defined here, while the hand and the bars are driven by direct calls.
 */
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "props/Blender.hpp"
#include "props/FaceLoadingBar.hpp"
#include "props/MoveLoadingBar.hpp"
#include "props/SkHand.hpp"
#include "props/Stirrer.hpp"
#include "support/Storyboard.hpp"

#include <gtest/gtest.h>

namespace {

using Texture = eng::ui::Widget::TextureResType;

constexpr const char* kBarsAtlas = "UI/Props/bars.plist";
constexpr const char* kGateAtlas = "UI/Gate/gate.plist"; // the gate bar's frames
const eng::Color4B kInk(90, 60, 80, 255);

// Pictures of the shared cooking props in motion, written to the storyboard folder.
class PropsStoryboard : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        caption = eng::Label::createWithTTF("", "Fonts/Comfortaa-Bold.ttf", 34, eng::Size(600, 60),
                                            eng::TextHAlignment::CENTER);
        caption->setTextColor(kInk);
        caption->setPosition(320, 900);
        layer->addChild(caption, 10);
    }

    // The caption stays until the next call, so it has to be set before the steps that lead to its
    // shot.
    void say(const std::string& text) { caption->setString(text); }

    eng::Label* caption = nullptr;
};

// Picks a tool up where the finger lands on its outline, drags it, and sends it home on release,
// as the stirring steps do.
void dragToolsWithTheFinger(eng::Node* layer, std::vector<SkCookingTools*> tools, SkCookingTools*& held) {
    // The listener keeps its own copy of the tool list but refers to the caller's held pointer,
    // which must therefore outlive the last touch sent.
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [tools, &held](eng::Touch* touch, eng::Event*) {
        for (SkCookingTools* tool : tools) {
            // The outline is in the skeleton's own coordinates, so the touch is converted into
            // that node's space first.
            const eng::Vec2 local = tool->getSkCookingToolAni()->convertToNodeSpace(touch->getLocation());
            // The first tool in the list that is hit wins where two overlap.
            if (tool->checkTouchInSkAni(local)) {
                held = tool;
                // Touch stays off while the tool is held and on its way back; the trip home turns
                // it on again.
                tool->setTouchEnable(false);
                tool->playAniByType(ESKCOOKINGTOOL_ANI_HOLD);
                return true;
            }
        }
        // An unclaimed touch brings no move or end calls, so those two handlers can rely on held
        // being set.
        return false;
    };
    listener->onTouchMoved = [&held](eng::Touch* touch, eng::Event*) {
        // Moving by the finger's delta keeps the grip where it began, instead of snapping the
        // tool's origin to the finger.
        held->setPosition(held->getPosition() + touch->getDelta());
    };
    listener->onTouchEnded = [&held](eng::Touch*, eng::Event*) {
        held->moveToInitPos();
        held = nullptr;
    };
    // Tied to the layer in the scene graph, the listener goes when the layer is cleaned up.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                               layer);
}

TEST_F(PropsStoryboard, TheHandsFourHints) {
    SkHand* hand = eng::makeAutoreleased<SkHand>();
    ASSERT_NE(hand, nullptr);
    layer->addChild(hand, 5);
    auto* marks = eng::DrawNode::create();
    layer->addChild(marks, 1);

    say("Tap here");
    marks->drawDot({220, 620}, 14, eng::Color4F(1, 0.6f, 0.7f, 1));
    hand->playReminderClickAni({220, 620});
    step(27);
    shot("hand-1-tap-press");
    step(25);
    shot("hand-2-tap-lifted");

    say("Drag from here to there");
    marks->clear();
    // 16 dots, 24 points apart: 15 gaps make 360, so the last one falls exactly on x = 500, where
    // the drag ends.
    for (float x = 140; x <= 500; x += 24) {
        marks->drawDot({x, 420}, 5, eng::Color4F(0.6f, 0.75f, 1, 1));
    }
    // The running hint is stopped before the next one begins, so that the two do not both move the
    // hand.
    hand->stopReminderAniAndHide();
    hand->playReminderMoveAniFromBeginToEnd({140, 420}, {500, 420}, 0, 0.0f);
    step(20);
    shot("hand-3-drag-press");
    step(40);
    shot("hand-4-drag-glide");
    step(55);
    shot("hand-5-drag-lifted");
    // 20 + 40 + 55 = 115 frames into the hint the hand rests on the end point.
    EXPECT_EQ(hand->getPosition(), eng::Vec2(500, 420));

    say("Stir round and round");
    marks->clear();
    marks->drawDot({320, 560}, 90, eng::Color4F(1, 0.93f, 0.8f, 1));
    hand->stopReminderAniAndHide();
    hand->playReminderRotatePoint({320, 540});
    step(18);
    shot("hand-6-circles-quarter");
    // 18 + 36 = 54 frames, three times the count of the quarter shot.
    step(36);
    shot("hand-7-circles-three-quarters");

    marks->clear();
    say("Tilt to the left");
    hand->stopReminderAniAndHide();
    hand->playReminderRotateDeviceToLeft({320, 480});
    step(36);
    shot("hand-8-tilt-left");
    say("Tilt to the right");
    // This hint is started straight over the left tilt, without a stop in between.
    hand->playReminderRotateDeviceToRight({320, 480});
    step(36);
    shot("hand-9-tilt-right");
}

TEST_F(PropsStoryboard, AToolHeldAndGoingHome) {
    auto* bowl = eng::DrawNode::create();
    bowl->drawSolidCircle({320, 620}, 150, 0, 48, eng::Color4F(0.66f, 0.86f, 1, 1));
    bowl->drawSolidCircle({320, 620}, 128, 0, 48, eng::Color4F(1, 0.97f, 0.9f, 1));
    layer->addChild(bowl, 1);
    Stirrer* whisk = eng::makeAutoreleased<Stirrer>();
    Blender* mixer = eng::makeAutoreleased<Blender>();
    ASSERT_NE(whisk, nullptr);
    ASSERT_NE(mixer, nullptr);
    for (auto [tool, home] :
         {std::pair<SkCookingTools*, eng::Vec2>{whisk, {170, 230}}, {mixer, {460, 230}}}) {
        // The home position is what moveToInitPos returns to; setPosition alone would not set it.
        tool->setInitPos(home);
        tool->setPosition(home);
        layer->addChild(tool, 5);
    }
    SkCookingTools* held = nullptr;
    dragToolsWithTheFinger(layer, {whisk, mixer}, held);

    say("The whisk and the mixer rest");
    step(40);
    shot("tools-1-resting");

    say("The whisk, held, beats in the bowl");
    down(170, 230);
    step();
    ASSERT_EQ(held, whisk);
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of (7.5, 20) take the finger from (170, 230) to (320, 630), over the bowl
        // centred at (320, 620).
        move(170 + 7.5f * i, 230 + 20 * i);
        step();
    }
    step(10);
    shot("tools-2-whisk-held");
    say("Let go, it glides home");
    up(320, 630);
    // About 427 points lie between the bowl and home, so ten frames catch the whisk on the way;
    // the 20 that follow see it arrive.
    step(10);
    shot("tools-3-whisk-going-home");
    say("Home again, at rest");
    step(20);
    EXPECT_EQ(whisk->getPosition(), eng::Vec2(170, 230));
    EXPECT_TRUE(whisk->getTouchEnable());
    shot("tools-4-whisk-home");

    say("The mixer, held, spins its beaters");
    // The finger lands 30 points above the mixer's origin. That offset lasts through the drag:
    // with the finger at (320, 660) the mixer stands at (320, 630).
    down(460, 260);
    step();
    ASSERT_EQ(held, mixer);
    for (int i = 1; i <= 20; ++i) {
        move(460 - 7 * i, 260 + 20 * i);
        step();
    }
    step(3);
    shot("tools-5-mixer-held");
    up(320, 660);
    // Some 424 points at 1200 a second take about 22 frames, well within these 40.
    step(40);
    EXPECT_EQ(mixer->getPosition(), eng::Vec2(460, 230));
}

TEST_F(PropsStoryboard, BothBarsMidRunAndFull) {
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBarsAtlas));
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kGateAtlas));
    MoveLoadingBar* gateBar = MoveLoadingBar::create("ui_gate_jindutiao_3.png", "ui_gate_jindutiao_1.png",
                                                     "ui_gate_jindutiao_4.png", "ui_gate_jindutiao_2.png");
    ASSERT_NE(gateBar, nullptr);
    gateBar->setPosition(320, 700);
    layer->addChild(gateBar, 5);

    auto* back = eng::ui::ImageView::create("kaoxiang_jindu_back.png", Texture::PLIST);
    auto* fill = eng::ui::LoadingBar::create("kaoxiang_jindu_bar.png", Texture::PLIST);
    auto* face = eng::ui::ImageView::create("kaoxiang_btn_zhengchang_.png", Texture::PLIST);
    back->setPosition({320, 380});
    fill->setPosition({320, 380});
    // The fill is centred on x = 320, so half its width to the left is its left edge. The face
    // travels one full width from there and ends at the right edge.
    const eng::Vec2 faceStart(320 - fill->getContentSize().width / 2, 380);
    face->setPosition(faceStart);
    layer->addChild(back, 5);
    layer->addChild(fill, 6);
    layer->addChild(face, 7);
    FaceLoadingBar* faceBar = eng::makeAutoreleased<FaceLoadingBar>();
    ASSERT_NE(faceBar, nullptr);
    layer->addChild(faceBar, 5);
    faceBar->setLoadingBarBack(back);
    faceBar->setLoadingBarFace(fill);
    faceBar->setImgFace(face);
    faceBar->setInitFacePos(faceStart);
    faceBar->setNorFaceName("kaoxiang_btn_zhengchang_.png");
    faceBar->setMidFaceName("kaoxiang_btn_weixiao_.png");
    faceBar->setEndFaceName("kaoxiang_btn_weiqv_.png");
    // At 0.2 x 1.5 = 0.3 % a frame, the face turns happy after about 110 frames and unhappy after
    // about 220, and the bar is full after about 334.
    faceBar->setMoveSpeedScale(1.5f);

    say("Both bars fill by themselves");
    gateBar->moveLoadingToPercent(60);
    faceBar->startMove();
    step(30);
    shot("bars-1-mid-run");
    say("The top bar reaches 60: a burst");
    // 62 frames in all at a point a frame: the gate bar arrived at 60 two frames ago, so its burst
    // is still fresh.
    step(32);
    shot("bars-2-gate-burst-at-sixty");
    say("The top bar is full");
    gateBar->moveLoadingToPercent(100);
    // 40 points remain, so this shot too comes two frames after arrival.
    step(42);
    shot("bars-3-gate-full");
    say("Past a third: the happy face");
    // The face bar has run since the first step: 30 + 32 + 42 + 46 = 150 frames, or 45 %.
    step(46);
    shot("bars-4-face-happy");
    say("Past two thirds: too far");
    // 250 frames, 75 %.
    step(100);
    shot("bars-5-face-unhappy");
    say("Full: the bar stops itself");
    // 340 frames would make 102 %, but the bar halts at 100.
    step(90);
    EXPECT_EQ(faceBar->getFaceStat(), EFACE_STAT_END);
    EXPECT_FLOAT_EQ(faceBar->getPercent(), 100);
    shot("bars-6-face-full");
    eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kBarsAtlas);
}

} // namespace
