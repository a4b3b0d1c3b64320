/*
 * Checks a progress bar that fills by itself, carries a face along with its fill and swaps the
 * face's picture on the way. Every test gets a fresh bar wired to three widgets, a start position,
 * three picture names and four listeners that only count their calls. The tests then step the
 * frame driver and compare percentage, picture, state and counters. At normal speed a frame adds
 * about 0.2 %, so the frame counts below translate directly into percentages.
 */
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/SoundManage.hpp"
#include "props/FaceLoadingBar.hpp"
#include "support/Children.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

using Texture = eng::ui::Widget::TextureResType;

constexpr const char* kAtlas = "UI/Props/bars.plist";
constexpr const char* kNormal = "kaoxiang_btn_zhengchang_.png";
constexpr const char* kHappy = "kaoxiang_btn_weixiao_.png";
constexpr const char* kUnhappy = "kaoxiang_btn_weiqv_.png";
const eng::Vec2 kFaceStart(114, 500);

class FaceLoadingBarTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas));
        back = eng::ui::ImageView::create("kaoxiang_jindu_back.png", Texture::PLIST);
        fill = eng::ui::LoadingBar::create("kaoxiang_jindu_bar.png", Texture::PLIST);
        face = eng::ui::ImageView::create(kNormal, Texture::PLIST);
        for (eng::Node* widget :
             {static_cast<eng::Node*>(back), static_cast<eng::Node*>(fill), static_cast<eng::Node*>(face)}) {
            scene->addChild(widget);
        }
        face->setPosition(kFaceStart);
        bar = eng::makeAutoreleased<FaceLoadingBar>();
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
        bar->setLoadingBarBack(back);
        bar->setLoadingBarFace(fill);
        bar->setImgFace(face);
        bar->setInitFacePos(kFaceStart);
        bar->setNorFaceName(kNormal);
        bar->setMidFaceName(kHappy);
        bar->setEndFaceName(kUnhappy);
        bar->setStartListener([this] { ++starts; });
        // These two listeners go by the state being left: the Nor one fires as the bar turns MID,
        // the Mid one as it turns END. The counters go by the face that appears instead.
        bar->setStateNorListener([this] { ++happyCalls; });
        bar->setStateMidListener([this] { ++unhappyCalls; });
        bar->setStopMoveListener([this] { ++stops; });
    }
    void TearDown() override {
        // The base fixture tears down first, so the sprite frames stay cached until it has
        // finished.
        test::GameFixture::TearDown();
        eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kAtlas);
    }

    // The stop effect hangs on the face, not on the bar, and so travels with it.
    int sparkles() const { return test::childrenWithTag(face, FaceLoadingBar::kStopEffectTag); }

    eng::ui::ImageView* back = nullptr;
    eng::ui::LoadingBar* fill = nullptr;
    eng::ui::ImageView* face = nullptr;
    FaceLoadingBar* bar = nullptr;
    int starts = 0, happyCalls = 0, unhappyCalls = 0, stops = 0;
};

TEST_F(FaceLoadingBarTest, FacesTurnJustPastEachThirdAndTheBarStopsItselfAtTheTop) {
    struct Step {
        int frames; // since the start of the run
        EFACE_STAT stat;
        const char* face;
        int happyCalls, unhappyCalls, stops;
    };
    // The rows sit on both sides of each change: 164 frames give 32.8 % and one more turns the
    // face, 329 give 65.8 % and 330 pass the second limit. The summed floats fall just short at
    // frame 500, so the top comes on 501. Frame 560 shows that the stop is not repeated.
    const Step steps[] = {
        {164, EFACE_STAT_NOR, kNormal, 0, 0, 0}, // 32.80 %
        {165, EFACE_STAT_MID, kHappy, 1, 0, 0},  // 33.00005 %: past a third
        {329, EFACE_STAT_MID, kHappy, 1, 0, 0},   {330, EFACE_STAT_END, kUnhappy, 1, 1, 0},
        {500, EFACE_STAT_END, kUnhappy, 1, 1, 0}, // 99.99 %: not quite
        {501, EFACE_STAT_END, kUnhappy, 1, 1, 1}, {560, EFACE_STAT_END, kUnhappy, 1, 1, 1},
    };
    bar->startMove();
    EXPECT_EQ(starts, 1);
    int done = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frames);
        // The table counts from the start of the run, so only the difference is stepped: 165 - 164
        // is one frame.
        driver.step(step.frames - done);
        done = step.frames;
        EXPECT_EQ(bar->getFaceStat(), step.stat);
        EXPECT_EQ(face->getTextureName(), step.face);
        EXPECT_EQ(happyCalls, step.happyCalls);
        EXPECT_EQ(unhappyCalls, step.unhappyCalls);
        EXPECT_EQ(stops, step.stops);
        // A stop adds one sparkle, so the expected stop count serves here too.
        EXPECT_EQ(sparkles(), step.stops);
    }
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_FLOAT_EQ(face->getPositionX(), kFaceStart.x + fill->getContentSize().width);
    EXPECT_EQ(face->getPosition().y, kFaceStart.y);
}

TEST_F(FaceLoadingBarTest, StoppedHalfWayItKeepsTheHappyFaceWithOneSparkle) {
    SoundManage::getInstance()->setSoundOn(true);
    SoundManage::getInstance()->playSound(20, true, true);
    bar->startMove();
    driver.step(250);
    // Marked after the run, so that only audio calls made from the stop onwards are looked at.
    const std::size_t mark = audio->mark();
    bar->stopMove();
    // A second stop calls the listener again but must not add a second sparkle.
    bar->stopMove();
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_MID);
    EXPECT_EQ(face->getTextureName(), kHappy);
    EXPECT_NEAR(bar->getPercent(), 50, 0.01);
    EXPECT_NEAR(face->getPositionX(), kFaceStart.x + fill->getContentSize().width / 2, 0.1);
    EXPECT_EQ(sparkles(), 1);
    const eng::Node* sparkle = face->getChildByTag(FaceLoadingBar::kStopEffectTag);
    EXPECT_EQ(sparkle->getPosition(),
              eng::Vec2(face->getContentSize().width / 2, face->getContentSize().height / 2));
    EXPECT_FALSE(audio->callsSince(mark, eng::AudioCall::Operation::StopEffect).empty())
        << "the machine's loop goes quiet";
    // A bar still running would gain another 12 % in these 60 frames.
    driver.step(60);
    EXPECT_NEAR(bar->getPercent(), 50, 0.01);

    // setPercent picks the picture that fits the value and puts the face at its start position,
    // for 70 as well as for 0. The state is left alone, which is why MID stands beside the normal
    // face here; startMove below resets it and empties the bar.
    bar->setPercent(0);
    EXPECT_EQ(face->getTextureName(), kNormal);
    EXPECT_EQ(face->getPosition(), kFaceStart);
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_MID);
    bar->setPercent(70);
    EXPECT_EQ(face->getTextureName(), kUnhappy);
    EXPECT_EQ(face->getPosition(), kFaceStart);
    bar->startMove();
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_NOR);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
}

TEST_F(FaceLoadingBarTest, TheSpeedScaleMultipliesTheStepAndTheBackCanHide) {
    bar->setMoveSpeedScale(2.5f);
    bar->startMove();
    driver.step(10);
    // 10 frames x 0.2 x 2.5 = 5.
    EXPECT_NEAR(bar->getPercent(), 5, 0.001);
    bar->setLoadingBarVisible(false);
    EXPECT_FALSE(back->isVisible());
    bar->setLoadingBarVisible(true);
    EXPECT_TRUE(back->isVisible());
}

} // namespace
