/*
 * Plays three jam-making steps, adding the ingredients, cutting the fruit and stirring, with a
 * driven finger and a driven clock, and checks states, positions, sounds and the scene that
 * follows. A base fixture sets the chosen jam and offers the shared helpers for dragging, time and
 * sound; one fixture per step opens its scene and looks up its window. Waits for a state step the
 * game frame by frame up to a limit, so a step that hangs fails its test instead of running on for
 * ever.
 */
#include "SceneManager.hpp"
#include "WindowType.hpp"
#include "WindowsManager.hpp"
#include "data/Player.hpp"
#include "engine/events/Touch.hpp"
#include "engine/scene/Director.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Helper.hpp"
#include "platform/SoundManage.hpp"
#include "data/SkMaterialTbl.hpp"
#include "props/Blender.hpp"
#include "props/SkGlassJamBase.hpp"
#include "props/SkGlassJamManager.hpp"
#include "props/SkHand.hpp"
#include "props/SkMaterialManager.hpp"
#include "props/Stirrer.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "engine/ui/ImageView.hpp"
#include "windows/jam/Batter.hpp"
#include "windows/jam/CutFriut.hpp"
#include "windows/jam/BlendJamMaterial.hpp"
#include "windows/jam/SelectJamMaterialWindow.hpp"
#include "windows/jam/StirJamMaterialWindow.hpp"

#include <gtest/gtest.h>

namespace {

using eng::AudioCall;

constexpr int kJamIngredientsScene = 9;
constexpr int kJamStirringScene = 11;
// The jar's number is this tag less 100, so the tests look at jar 7.
constexpr int kStrawberryJam = 107;
constexpr int kFramesPerSecond = 60;

// The middle of an outline, in world points.
eng::Vec2 middleOf(const SkBoxOutline& outline, const eng::Node* space) {
    // Averages the corners, which are stored as x, y pairs in one flat array: (0, 0), (10, 0),
    // (10, 10) and (0, 10) sum to (20, 20) and give (5, 5). The outline needs at least one corner,
    // or the division by the count gives no usable point.
    const eng::Polygon& polygon = outline.getPolygon();
    eng::Vec2 sum;
    const int count = polygon.getVertexCount();
    for (int i = 0; i < count; ++i) {
        sum += eng::Vec2(polygon.vertices[2 * i], polygon.vertices[2 * i + 1]);
    }
    return space->convertToWorldSpace(sum * (1.0f / static_cast<float>(count)));
}

// What the steps share. The jam is chosen before any scene is opened, since the windows take their
// fruit from it.
class JamStepsTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
        Player::getInstance()->setSelectStirJamFlaverTag(kStrawberryJam);
    }

    // Adds half a frame so that the cast rounds to the nearest frame: 0.3 s gives 18.5 and so 18,
    // even if the product comes out just under 18.
    void seconds(float time) { driver.step(static_cast<int>(time * kFramesPerSecond + 0.5f)); }

    // Drags from the point towards the target in small steps, stopping early once `stop` holds;
    // the finger stays down where it stopped, which is returned.
    eng::Vec2 drag(eng::Vec2 from, eng::Vec2 to, int steps, const std::function<bool()>& stop = nullptr) {
        driver.touchDown(from);
        driver.step();
        eng::Vec2 finger = from;
        for (int i = 1; i <= steps; ++i) {
            // Worked out from the start each time, so rounding does not add up and the last step
            // lands on the target. From x 100 to 300 in 40 steps each frame moves 5 points.
            finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            driver.touchMove(finger);
            driver.step();
            if (stop && stop()) {
                break;
            }
        }
        return finger;
    }

    // Looping effects of the file started since the mark and still playing.
    std::size_t loopsPlaying(std::size_t mark, const std::string& name) const {
        std::size_t count = 0;
        // A loop begun before the mark is not counted, even if it still plays, so the mark has to
        // be taken before the tool is picked up.
        for (const AudioCall& call : audio->callsSince(mark, AudioCall::Operation::PlayEffect)) {
            if (call.loop && call.path.find(name) != std::string::npos && audio->isEffectPlaying(call.handle)) {
                ++count;
            }
        }
        return count;
    }

    std::size_t played(std::size_t mark, const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& file : audio->effectsPlayedSince(mark)) {
            count += file.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// Opens the ingredients step, where spice, sugar, water and milk go into the bowl in that order,
// and each is first dropped and then tapped to pour.
class JamIngredientsTest : public JamStepsTest {
protected:
    void SetUp() override {
        JamStepsTest::SetUp();
        SceneManager::getInstance()->showScene(kJamIngredientsScene);
        driver.step(2);
        window = dynamic_cast<SelectJamMaterialWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_SELECT_JAM_MATERIAL));
        ASSERT_NE(window, nullptr);
    }

    SkMaterialBase* material(int type) const { return SkMaterialManager::getInstance()->getMaterial(type); }

    // Worked out anew on each call because the outline moves with the ingredient; a point kept
    // from before a drag would miss it.
    eng::Vec2 grip(int type) const { return middleOf(material(type)->getSkTouchPoly(), material(type)->getAni()); }

    // Drags the expected ingredient onto the bowl and waits until it is ready to pour.
    void putOnBowl(int type) {
        SkMaterialBase* ingredient = material(type);
        // The drag ends by itself once the ingredient has left the finger for its place on the
        // bowl. The release must follow, because the drop is not finished while the finger is
        // down.
        drag(grip(type), {300, 500}, 40,
             [ingredient] { return ingredient->getSkMaterialState() == ESKMATERIAL_STATE_MOVING; });
        driver.touchUp({300, 500});
        ASSERT_TRUE(driver.runUntil(
            [ingredient] { return ingredient->getSkMaterialState() == ESKMATERIAL_STATE_PLACED; }, 600))
            << type;
    }

    // Pours the ingredient on the bowl and waits until it has gone.
    void pour(int type) {
        driver.tap(grip(type));
        driver.tap(grip(type));
        const int next = window->expectedType();
        ASSERT_TRUE(driver.runUntil([&] { return window->expectedType() != next; }, 900)) << type;
    }

    SelectJamMaterialWindow* window = nullptr;
};

TEST_F(JamIngredientsTest, OnlyTheSpiceCanBeTakenFirstAndItLeavesTheFingerOnReachingTheBowl) {
    driver.tap(grip(ESKMATERIAL_TYPE_SUGAR));
    drag(grip(ESKMATERIAL_TYPE_SUGAR), {300, 500}, 20);
    driver.touchUp({300, 500});
    driver.step();
    EXPECT_EQ(material(ESKMATERIAL_TYPE_SUGAR)->getSkMaterialState(), ESKMATERIAL_STATE_REST);
    EXPECT_EQ(material(ESKMATERIAL_TYPE_SUGAR)->getPosition(), material(ESKMATERIAL_TYPE_SUGAR)->getInitPos());

    SkMaterialBase* spice = material(ESKMATERIAL_TYPE_SPICE);
    drag(grip(ESKMATERIAL_TYPE_SPICE), {300, 500}, 40,
         [spice] { return spice->getSkMaterialState() == ESKMATERIAL_STATE_MOVING; });
    EXPECT_EQ(spice->getSkMaterialState(), ESKMATERIAL_STATE_MOVING) << "the drop waits for the release";
    EXPECT_TRUE(window->isBusy());
    // It has left the finger: a long move takes it no further than one frame of its glide.
    const eng::Vec2 dropped = spice->getPosition();
    driver.touchMove({20, 20});
    driver.step();
    EXPECT_LE(spice->getPosition().distance(dropped), SkMaterialBase::kMoveSpeed / 60.0f + 0.5f);
    driver.touchUp({20, 20});
    ASSERT_TRUE(driver.runUntil([spice] { return spice->getSkMaterialState() == ESKMATERIAL_STATE_PLACED; }, 600));
    EXPECT_EQ(spice->getPosition(), eng::Vec2(380, 570));
    EXPECT_TRUE(window->getHand()->getReminderMoveComplete());
}

TEST_F(JamIngredientsTest, AReleaseAwayFromTheBowlSendsTheIngredientHome) {
    SkMaterialBase* spice = material(ESKMATERIAL_TYPE_SPICE);
    // The drag covers only 60 by 40 points, not enough to reach the bowl, so the release sends the
    // ingredient back. The window stays busy until it is home.
    drag(grip(ESKMATERIAL_TYPE_SPICE), grip(ESKMATERIAL_TYPE_SPICE) + eng::Vec2(60, 40), 5);
    driver.touchUp(grip(ESKMATERIAL_TYPE_SPICE));
    driver.step();
    EXPECT_TRUE(window->isBusy());
    ASSERT_TRUE(driver.runUntil([&] { return !window->isBusy(); }, 300));
    EXPECT_EQ(spice->getPosition(), spice->getInitPos());
    EXPECT_EQ(spice->getSkMaterialState(), ESKMATERIAL_STATE_REST);
    EXPECT_EQ(spice->getLocalZOrder(), spice->getInitZOrder());
}

TEST_F(JamIngredientsTest, EachPourShowsItsLiquidInTheBowl) {
    const struct {
        int type;
        const char* animation;
    } cases[] = {{ESKMATERIAL_TYPE_SUGAR, "kong"},
                 {ESKMATERIAL_TYPE_WATER, "daoshui"},
                 {ESKMATERIAL_TYPE_MILK, "daomilk"},
                 {ESKMATERIAL_TYPE_SPICE, "daoxiangjing"}};
    for (const auto& c : cases) {
        window->getBowlContents()->playAniByAniIndex(EBLENDJAMMATERIAL_ANI_INDEX_EMPTY);
        window->fadeInMaterialByCurType(c.type);
        EXPECT_EQ(window->getBowlContents()->getCurrentAniName(), c.animation) << c.type;
    }
}

// The whole step: one pour per ingredient even when tapped twice in the pour's lead-in, each
// leaving on its side of the table, then the well-done and the OK button.
TEST_F(JamIngredientsTest, FourIngredientsPourInOrderAndLeaveOnTheirSide) {
    // These places try the boundary in the middle of the 640-point screen: from x 320 an
    // ingredient still leaves to the left, from 321 to the right. Water and milk keep their own
    // places.
    material(ESKMATERIAL_TYPE_SPICE)->setInitPos({320, 150});
    material(ESKMATERIAL_TYPE_SUGAR)->setInitPos({321, 130});
    const struct {
        int type;
        float exitX;
    } cases[] = {{ESKMATERIAL_TYPE_SPICE, -20.0f},
                 {ESKMATERIAL_TYPE_SUGAR, 800.0f},
                 {ESKMATERIAL_TYPE_WATER, 790.0f},
                 {ESKMATERIAL_TYPE_MILK, 800.0f}};
    for (const auto& c : cases) {
        ASSERT_EQ(window->expectedType(), c.type);
        putOnBowl(c.type);
        // Holds a reference, since the ingredient is taken off the table after its pour and its
        // sound and last place are read afterwards.
        eng::RefPtr<SkMaterialBase> ingredient(material(c.type));
        const std::size_t mark = audio->mark();
        driver.tap(grip(c.type));
        driver.tap(grip(c.type));
        ASSERT_TRUE(driver.runUntil([&] { return ingredient->getParent() == nullptr; }, 900)) << c.type;
        EXPECT_EQ(played(mark, SoundMapping::getSoundPath(ingredient->getInfo()->getSoundID())), 1u)
            << c.type;
        EXPECT_NEAR(ingredient->getPositionX(), c.exitX, 0.5f) << c.type;
    }
    EXPECT_EQ(window->expectedType(), 0);
    ASSERT_TRUE(driver.runUntil([&] { return window->getWellDoneSkeleton()->isVisible(); }, 60));
    eng::ui::Widget* ok = eng::ui::Helper::seekWidgetByName(window->getMLayout(), "Button_OK");
    ASSERT_TRUE(driver.runUntil([ok] { return ok->isVisible(); }, 900));
    test::LogCapture log;
    driver.tapNode(ok);
    driver.step();
    EXPECT_TRUE(log.contains({"SceneManager::showScene nType == 10"}));
}

class FruitCuttingTest : public JamStepsTest {
protected:
    void SetUp() override {
        JamStepsTest::SetUp();
        SceneManager::getInstance()->showScene(10);
        driver.step(2);
        window = dynamic_cast<CutFriut*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_CUT_FRUIT));
        ASSERT_NE(window, nullptr);
        knife = window->getKnife();
        home = knife->getPosition();
    }

    // Where the finger puts the knife's lowest blade marker on the line.
    eng::Vec2 fingerOnLine(const eng::ui::Widget* line) const {
        // The finger holds the knife by its anchor while the marker has to meet the line, so the
        // offset between the two is added to the line's place. With the finger at (500, 200), the
        // marker at (450, 150) and the line at (300, 400), the finger must go to (350, 450).
        const eng::Node* blade = knife->getChildren().front();
        const eng::Vec2 finger = knife->convertToWorldSpaceAR(eng::Vec2::ZERO);
        return line->convertToWorldSpaceAR(eng::Vec2::ZERO) + finger - blade->convertToWorldSpaceAR(eng::Vec2::ZERO);
    }

    // Takes the knife onto the line and lets go once the cut has started.
    void cut(const eng::ui::Widget* line) {
        const eng::Vec2 grip = knife->convertToWorldSpaceAR(eng::Vec2::ZERO);
        // The window turns busy when the cut starts. The check after the release makes sure that
        // the stroke goes on without the finger.
        drag(grip, fingerOnLine(line), 12, [this] { return window->isBusy(); });
        driver.touchUp(fingerOnLine(line));
        driver.step();
        ASSERT_TRUE(window->isBusy());
    }

    void waitForTheKnife() { ASSERT_TRUE(driver.runUntil([this] { return !window->isBusy(); }, 600)); }

    CutFriut* window = nullptr;
    eng::ui::ImageView* knife = nullptr;
    eng::Vec2 home;
};

TEST_F(FruitCuttingTest, TheBoardShowsTheChosenFruitsPieces) {
    EXPECT_EQ(window->getLeftPiece()->getTextureName(), "ui_item_caomei_1.png");
    EXPECT_EQ(window->getMiddlePiece()->getTextureName(), "ui_item_caomei_2.png");
    EXPECT_EQ(window->getRightPiece()->getTextureName(), "ui_item_caomei_3.png");
    EXPECT_TRUE(window->getLeftPiece()->hasTexture());
}

TEST_F(FruitCuttingTest, AKnifeLetGoOverNothingGoesHomeAndTheLinesVanish) {
    drag(home, home + eng::Vec2(-120, 240), 6);
    EXPECT_GT(window->getLeftLine()->getNumberOfRunningActions(), 0u);
    // Taken before the release, because the knife starts for home at once.
    const eng::Vec2 released = knife->getPosition();
    driver.touchUp(home + eng::Vec2(-120, 240));
    driver.step();
    EXPECT_EQ(window->getLeftLine()->getOpacity(), 0);
    EXPECT_EQ(window->getRightLine()->getOpacity(), 0);
    // The way home takes its length divided by the speed, here from about 268 points away. The
    // first check falls shortly before the arrival and the second shortly after it.
    seconds(released.distance(home) / CutFriut::kKnifeSpeed - 0.05f);
    EXPECT_NE(knife->getPosition(), home);
    seconds(0.1f);
    EXPECT_EQ(knife->getPosition(), home);
    EXPECT_TRUE(knife->isTouchEnabled());
}

// The right line first: the right piece tips out, then the left one; neither line is cut twice
// and the second cut ends the step.
TEST_F(FruitCuttingTest, BothCutsInEitherOrderTipThePiecesAndLeadToStirring) {
    const eng::Vec2 right = window->getRightPiece()->getPosition();
    const eng::Vec2 left = window->getLeftPiece()->getPosition();
    cut(window->getRightLine());
    EXPECT_TRUE(window->isRightCut());
    EXPECT_FALSE(window->isLeftCut());
    waitForTheKnife();
    // The extra 0.3 s lets the tipping end before the final angle and place are compared.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(window->getRightPiece()->getRotation(), 24.0f);
    EXPECT_EQ(window->getRightPiece()->getPosition(), right + eng::Vec2(50, 20));
    EXPECT_EQ(knife->getPosition(), home);
    EXPECT_FLOAT_EQ(knife->getRotation(), 0.0f);

    drag(knife->convertToWorldSpaceAR(eng::Vec2::ZERO), fingerOnLine(window->getRightLine()), 12);
    EXPECT_FALSE(window->isBusy()) << "a cut line is never cut again";
    driver.touchUp(fingerOnLine(window->getRightLine()));
    ASSERT_TRUE(driver.runUntil([&] { return knife->getPosition() == home; }, 300));

    // The jar of jam tag 107. It is still empty after one cut and is full by the time the knife is
    // free after the second.
    SkGlassJamBase* jar = SkGlassJamManager::getInstance()->getGlassJam(7);
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY) << "one cut does not fill the jar";
    test::LogCapture log;
    cut(window->getLeftLine());
    waitForTheKnife();
    EXPECT_EQ(jar->getSkGlassJamState(), ESKGLASSJAM_STATE_FULL);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(window->getLeftPiece()->getRotation(), -24.0f);
    EXPECT_EQ(window->getLeftPiece()->getPosition(), left + eng::Vec2(-50, 21));
    EXPECT_FALSE(knife->isTouchEnabled());
    // No button is pressed here: after the second cut the step moves on to stirring by itself.
    ASSERT_TRUE(driver.runUntil([] { return SceneManager::getInstance()->getCurScene() == 11; }, 900));
    EXPECT_TRUE(log.contains({"SceneManager::showScene nType == 11"}));
}

// The cut noise loops from the knife's start to the end of its stroke: the glide to the line,
// half a second, then one second per 200 points.
TEST_F(FruitCuttingTest, AStrokeOfTwoHundredPointsTakesOneSecond) {
    const std::size_t mark = audio->mark();
    const eng::Vec2 start = home + eng::Vec2(-120, 0);
    window->playCutDownAction({0, 200}, {0, 0}, start);
    // The start lies 120 points to the side at the knife's own height, so the glide takes 120 /
    // kKnifeSpeed seconds and the stroke begins at home.y.
    const float glide = home.distance(start) / CutFriut::kKnifeSpeed;
    seconds(glide + 0.5f + 0.95f);
    EXPECT_EQ(loopsPlaying(mark, SoundMapping::getSoundPath(6)), 1u);
    // At 200 points a second, 0.95 s of the stroke are 190 points. The tolerance of 4 covers one
    // frame, about 3.3 points.
    EXPECT_NEAR(knife->getPositionY(), home.y - 190.0f, 4.0f);
    // This leads to 1.05 s into the stroke, just past its end, so the loop must have stopped.
    seconds(0.1f);
    EXPECT_EQ(loopsPlaying(mark, SoundMapping::getSoundPath(6)), 0u);
}

TEST_F(FruitCuttingTest, ReturnMidCutLeavesNoLoopPlaying) {
    const std::size_t mark = audio->mark();
    cut(window->getLeftLine());
    seconds(1.0f);
    ASSERT_EQ(loopsPlaying(mark, SoundMapping::getSoundPath(6)), 1u);
    // The scene changes while the stroke still runs, so the loop has to be stopped by the window's
    // leaving and not by the end of the cut.
    SceneManager::getInstance()->showPreScene();
    driver.step(3);
    EXPECT_EQ(loopsPlaying(mark, SoundMapping::getSoundPath(6)), 0u);
    EXPECT_EQ(SkGlassJamManager::getInstance()->getGlassJam(7)->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
}

// A flavour tag without a jam (none chosen, or a broken save) shows no fruit and breaks nothing.
TEST_F(JamStepsTest, AFlavourWithoutAJamLeavesTheStepsEmptyButWorking) {
    // Neither tag leads to a jam: 0 is the value of no choice, and 109 gives type 9, which has no
    // fruit names in the batter.
    for (int tag : {0, 109}) {
        Player::getInstance()->setSelectStirJamFlaverTag(tag);
        SceneManager::getInstance()->showScene(10);
        driver.step(2);
        auto* cutting = dynamic_cast<CutFriut*>(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_CUT_FRUIT));
        ASSERT_NE(cutting, nullptr) << tag;
        EXPECT_FALSE(cutting->getLeftPiece()->hasTexture()) << tag;
        SceneManager::getInstance()->showScene(11);
        driver.step(2);
        auto* stirring = dynamic_cast<StirJamMaterialWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_STIR_JAM_MATERIAL));
        ASSERT_NE(stirring, nullptr) << tag;
        // Without fruit the opening must still come to its end, or the child could never take a
        // tool.
        EXPECT_TRUE(driver.runUntil([&] { return stirring->isTouchListening(); }, 600)) << tag;
    }
}

// Opens the stirring step. The tools take no touches until the fruit has landed, so tests that
// stir call waitForTheFruit first.
class JamStirringTest : public JamStepsTest {
protected:
    void SetUp() override {
        JamStepsTest::SetUp();
        SceneManager::getInstance()->showScene(kJamStirringScene);
        driver.step(2);
        window = dynamic_cast<StirJamMaterialWindow*>(
            WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_STIR_JAM_MATERIAL));
        ASSERT_NE(window, nullptr);
    }

    void waitForTheFruit() { ASSERT_TRUE(driver.runUntil([&] { return window->isTouchListening(); }, 600)); }

    eng::Vec2 grip(SkCookingTools* tool) const { return middleOf(tool->getSkTouchPoly(), tool->getSkCookingToolAni()); }

    // Takes the tool and drags it into the middle of the bowl.
    void intoBowl(SkCookingTools* tool) {
        // Keeps the finger where stirring began, which may be short of the middle, as moveBy goes
        // on from there.
        at = drag(grip(tool), bowlMiddle, 20, [&] { return window->isStirring(); });
        ASSERT_TRUE(window->isStirring());
    }

    bool okShown() const {
        eng::ui::Widget* ok = eng::ui::Helper::seekWidgetByName(window->getMLayout(), "Button_OK");
        return ok && ok->isVisible();
    }

    // Moves the finger by the delta, one frame.
    void moveBy(eng::Vec2 delta) {
        // The finger must already be down from intoBowl. The position kept is the finger's, which
        // may lie outside the bowl while the tool stops at the wall.
        at += delta;
        driver.touchMove(at);
        driver.step();
    }

    const eng::Vec2 bowlMiddle{320, 440};
    eng::Vec2 at;
    StirJamMaterialWindow* window = nullptr;
};

TEST_F(JamStirringTest, TheBatterTakesTheJamsNamesAndTheToolsTheirParticles) {
    const struct {
        int type;
        const char* stir;
        const char* picture;
        const char* splash;
    } cases[] = {{1, "xiangyu", "UI/Fruit/ani_xiangyu.png", "Particles/effect_jiaobanwusijian08.plist"},
                 {2, "piutao", "UI/Fruit/ani_putao.png", "Particles/effect_jiaobanwusijian07.plist"},
                 {8, "mangguo", "UI/Fruit/ani_mangguo.png", "Particles/effect_jiaobanwusijian01.plist"}};
    for (const auto& c : cases) {
        Batter batter;
        batter.initAniNameWithJamType(c.type);
        EXPECT_EQ(batter.getBatterStirAniName(), c.stir);
        EXPECT_EQ(batter.getBatterWithFruitStaticAniName(), std::string(c.stir) + "2");
        EXPECT_EQ(batter.getFruitFadeInAniName(), std::string(c.stir) + "4");
        EXPECT_EQ(batter.getFruitDropImgName(), c.picture);
        // The splash number runs against the type: 9 - type fits the three rows, 8 for type 1, 7
        // for type 2 and 1 for type 8.
        EXPECT_EQ(StirJamMaterialWindow::particleFileOf("Particles/effect_jiaobanwusijian", c.type), c.splash);
    }
    Batter unknown;
    // Type 9 has no jam: the name that depends on the fruit stays empty, while the one for the
    // batter without fruit is still there.
    unknown.initAniNameWithJamType(9);
    EXPECT_EQ(unknown.getBatterStirAniName(), "");
    EXPECT_EQ(unknown.getBatterWithoutFruitStaticAniName(), "naixi2");
}

TEST_F(JamStirringTest, NoTouchCountsUntilHalfASecondAfterTheFourthFruitLands) {
    const std::size_t mark = audio->mark();
    // With the two frames of SetUp this is about 3.88 s in, just before touches count; 0.1 s later
    // they do. The two checks pin the moment to within six frames.
    seconds(3.85f);
    EXPECT_FALSE(window->isTouchListening());
    EXPECT_EQ(window->getBatter()->getSkAniBatter()->getCurrent()->getAnimationName(), "caomei4");
    seconds(0.1f);
    EXPECT_TRUE(window->isTouchListening());
    seconds(0.5f);
    EXPECT_EQ(played(mark, SoundMapping::getSoundPath(9)), 5u);
}

TEST_F(JamStirringTest, ThreeBoutsOfTheMixerFinishAndOkLeadsToTheJamFlavours) {
    waitForTheFruit();
    for (int bout = 0; bout < 3; ++bout) {
        intoBowl(window->getMixer());
        EXPECT_FALSE(window->getWhisk()->getTouchEnable()) << "the other tool is off while one is held";
        seconds(2.0f);
        driver.touchUp(at);
        driver.step();
        // The mixer stays the current tool for a while after the release, so the next bout may
        // start only when there is none.
        ASSERT_TRUE(driver.runUntil([&] { return window->getCurTool() == nullptr; }, 300)) << bout;
    }
    EXPECT_NEAR(window->getRemainingStirTime(), 0.0f, 0.05f);
    ASSERT_TRUE(driver.runUntil([&] { return window->isFinished(); }, 300));
    ASSERT_TRUE(driver.runUntil([&] { return okShown(); }, 900));
    test::LogCapture log;
    driver.tapNode(eng::ui::Helper::seekWidgetByName(window->getMLayout(), "Button_OK"));
    driver.step();
    EXPECT_TRUE(log.contains({"SceneManager::showScene nType == 8"}));
}

// A still whisk stops the clock, the batter and the sound; moving on restarts the clock and the
// batter but not the sound.
TEST_F(JamStirringTest, AStillWhiskStopsTheClockAndMovingOnRestartsIt) {
    waitForTheFruit();
    const std::size_t mark = audio->mark();
    intoBowl(window->getWhisk());
    EXPECT_EQ(loopsPlaying(mark, SoundMapping::getSoundPath(12)), 1u);
    // One last movement fixes the moment from which the whisk is still. After it the clock may run
    // for one more frame, hence the tolerance of 1 / 60 s.
    moveBy({10, 0});
    const float moving = window->getRemainingStirTime();
    seconds(0.5f);
    const float still = window->getRemainingStirTime();
    EXPECT_NEAR(still, moving, 1.0f / kFramesPerSecond + 1e-4f);
    EXPECT_EQ(loopsPlaying(mark, ""), 0u);
    EXPECT_TRUE(window->getBatter()->getSkAniBatter()->isPaused());
    // Steps of 8 points to and fro keep the whisk moving around one place. The 30 frames are half
    // a second, of which more than 0.4 s must come off the clock.
    for (int i = 0; i < 30; ++i) {
        moveBy({i % 2 ? 8.0f : -8.0f, 0});
    }
    EXPECT_LT(window->getRemainingStirTime(), still - 0.4f);
    EXPECT_FALSE(window->getBatter()->getSkAniBatter()->isPaused());
    EXPECT_EQ(loopsPlaying(mark, ""), 0u);
}

TEST_F(JamStirringTest, TheWhiskSplashesOncePerArrivalAtAWall) {
    waitForTheFruit();
    intoBowl(window->getWhisk());
    // Counts the splashes still hanging in the bowl, so the figure is right only while none has
    // been taken away; the moves below take just ten frames.
    auto splashes = [&] {
        int count = 0;
        for (eng::Node* child : window->getBowl()->getChildren()) {
            count += child->getTag() == StirJamMaterialWindow::kLeftWallSplashTag ||
                     child->getTag() == StirJamMaterialWindow::kRightWallSplashTag;
        }
        return count;
    };
    // The finger goes 480 points to the right, yet the whisk arrives at the wall just once and so
    // makes one splash.
    for (int i = 0; i < 4; ++i) {
        moveBy({120, 0}); // pressed on past the right wall
    }
    EXPECT_EQ(splashes(), 1);
    // Six steps of 120 undo those 480 points and go 240 further, which takes the whisk across to
    // the left wall.
    for (int i = 0; i < 6; ++i) {
        moveBy({-120, 0});
    }
    EXPECT_EQ(splashes(), 2);
    const eng::Rect& area = window->getCollisionRect();
    EXPECT_EQ(window->getWhisk()->getPositionX(), area.origin.x + StirJamMaterialWindow::kWallMargin);
}

TEST_F(JamStirringTest, AWhiskLeftInTheBowlGoesHomeAfterFiveIdleSeconds) {
    waitForTheFruit();
    intoBowl(window->getWhisk());
    driver.touchUp(at);
    seconds(4.0f);
    EXPECT_EQ(window->getCurTool(), window->getWhisk());
    const eng::Vec2 grip = this->grip(window->getWhisk());
    // A touch sets the countdown back to its full five seconds, so the whisk, already left alone
    // for 4 s, is still away from home 4.9 s later.
    driver.touchDown(grip);
    driver.step();
    EXPECT_FLOAT_EQ(window->getIdleTime(), StirJamMaterialWindow::kIdleTime);
    driver.touchUp(grip);
    seconds(4.9f);
    EXPECT_NE(window->getWhisk()->getPosition(), window->getWhisk()->getInitPos());
    seconds(1.0f);
    EXPECT_EQ(window->getWhisk()->getPosition(), window->getWhisk()->getInitPos());
}

TEST_F(JamStirringTest, LeavingMidStirLeavesNoLoopPlaying) {
    waitForTheFruit();
    const std::size_t mark = audio->mark();
    intoBowl(window->getMixer());
    ASSERT_EQ(loopsPlaying(mark, ""), 1u);
    driver.pressBack();
    driver.step(3);
    // The window must be gone, and its loop with it, although the finger never let the mixer go.
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_TYPE_STIR_JAM_MATERIAL), nullptr);
    EXPECT_EQ(loopsPlaying(mark, ""), 0u);
}

} // namespace
