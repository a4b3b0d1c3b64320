/*
 * Checks the jam jars and the manager that creates, keeps and finds them. The manager makes a jar
 * the first time its type is asked for, from a table row and skeleton files, and gives the same
 * object back until it is cleared. The tests place jars in the scene or in a window layer, play
 * animations by index and step frames to see what their events and endings trigger. Because jars
 * outlive the windows that show them, several tests also count live jars to catch one that is
 * never freed.
 */
#include "data/SkGlassJamTbl.hpp"
#include "engine/base/RefTracker.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkGlassJamManager.hpp"
#include "props/SkGlassJams.hpp"
#include "support/Children.hpp"
#include "support/ContentDir.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>
#include <typeindex>

namespace {

constexpr int kFramesPerSecond = 60;

int framesOf(float seconds) {
    // Adding a half rounds to the nearest frame: 0.32 s is 19.2 frames and gives 19.
    return static_cast<int>(seconds * kFramesPerSecond + 0.5f);
}

// Sums the live objects of every tracked type whose name begins with SkGlassJam. The manager and
// the table share that prefix without being jars, so they are left out by name; another such
// helper class would need the same.
std::size_t liveJars() {
    std::size_t count = 0;
    for (const auto& [type, live] : eng::RefTracker::liveCountsByType()) {
        count += type.rfind("SkGlassJam", 0) == 0 && type != "SkGlassJamManager" && type != "SkGlassJamTbl"
                     ? live
                     : 0;
    }
    return count;
}

class SkGlassJamTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        SoundManage::getInstance()->setSoundOn(true);
    }

    static SkGlassJamManager* manager() { return SkGlassJamManager::getInstance(); }

    // The jar of the type on the parent, as the flavour window places it.
    SkGlassJamBase* place(int type, const eng::Vec2& position, eng::Node* parent = nullptr) {
        // Null for a type that cannot be made; it is passed on for the test to assert.
        SkGlassJamBase* jar = manager()->getGlassJam(type);
        if (jar) {
            (parent ? parent : scene)->addChild(jar, 5);
            jar->setPosition(position);
            // Home is set to the same spot, so a jar that a test moves away has a place to return
            // to.
            jar->setInitPos(position);
            jar->setTag(100 + type);
        }
        return jar;
    }

    // Replaces the jar table for one test. It has to come before the first getGlassJam of a type,
    // since a jar already made is handed back as it is.
    void useTable(const std::string& rows) {
        content.write(SkGlassJamTbl::kFile, rows);
        // The temporary folder comes first, so its table wins, while skeletons it lacks are still
        // found in the regular test content.
        eng::FileUtils::getInstance()->setSearchPaths({content.path(), BRAMBLO_TEST_CONTENT_DIR});
        // Rows already held by the reader are dropped before loading, so that loadTbl reads the
        // new file.
        JsonReader::getInstance()->purgeAll();
        SkGlassJamTbl::getInstance()->loadTbl();
    }

    static std::string currentAnimation(SkGlassJamBase* jar) {
        const eng::TrackEntry* entry = jar->getAni()->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }

    test::ContentDir content;
};

TEST_F(SkGlassJamTest, EachTypeMakesItsOwnClassOnceAndOtherTypesNone) {
    const std::vector<std::pair<int, std::type_index>> classes = {
        {1, typeid(SkGlassJamDioscoreaAlat)}, {2, typeid(SkGlassJamGrape)},
        {3, typeid(SkGlassJamChocolate)},     {4, typeid(SkGlassJamBanana)},
        {5, typeid(SkGlassJamBlueBerry)},     {6, typeid(SkGlassJamOrange)},
        {7, typeid(SkGlassJamBerry)},         {8, typeid(SkGlassJamMango)},
    };
    for (const auto& [type, expected] : classes) {
        SkGlassJamBase* jar = manager()->getGlassJam(type);
        ASSERT_NE(jar, nullptr) << "type " << type;
        // typeid on the dereferenced pointer gives the class actually built, not the base class of
        // the pointer.
        EXPECT_EQ(std::type_index(typeid(*jar)), expected) << "type " << type;
        EXPECT_EQ(jar->getSkGlassJamType(), type);
        EXPECT_EQ(jar->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
        EXPECT_EQ(jar->getCurrentAniName(), jar->getInfo()->getAniIdleEmpty());
        EXPECT_TRUE(jar->getEnableTouch());
        EXPECT_FALSE(jar->getSkTouchPoly().isEmpty()) << "type " << type << " has no outline \"001\"";
        // A second request must return the same object.
        EXPECT_EQ(manager()->getGlassJam(type), jar);
    }
    for (int type : {-1, 0, 9}) {
        EXPECT_EQ(manager()->getGlassJam(type), nullptr) << "type " << type;
    }
    // The three refused types must leave no entry behind, not even a null one.
    EXPECT_EQ(manager()->getSkGlassMap().size(), 8u);
}

// The table holds only type 3, whose files do not exist: type 2 fails for want of a row, type 3
// for want of a skeleton. The live count is taken without draining the pool, so a failed jar may
// not linger there either.
TEST_F(SkGlassJamTest, ATypeWithoutARowOrWithoutSkeletonFilesGivesNone) {
    useTable(R"([{"ID": 3, "JsonName": "Ani/missing.json", "AtlasName": "Ani/missing.atlas",
                  "AniIdleEmpty": "kong_daiji"}])");
    EXPECT_EQ(manager()->getGlassJam(2), nullptr);
    EXPECT_EQ(manager()->getGlassJam(3), nullptr);
    EXPECT_EQ(liveJars(), 0u);
}

TEST_F(SkGlassJamTest, AnIndexAboveFiveChangesNothingAndANullGrowUpStillTurnsTouchOff) {
    useTable(R"([{"ID": 6, "JsonName": "Ani/guanzi_chengzi.json", "AtlasName": "Ani/guanzi_chengzi.atlas",
                  "AniIdleEmpty": "kong_daiji", "AniIdleFull": "man_daiji", "AniPour": "daochu",
                  "AniGrowUp": "null"}])");
    SkGlassJamBase* orange = place(ESKGLASSJAM_TYPE_ORANGE, {320, 400});
    ASSERT_NE(orange, nullptr);
    orange->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_POUR, false);
    // A second into the pour the skeleton is away from its starting pose, so a reset by the next
    // call would show in the time and the rotation.
    driver.step(framesOf(1.0f));
    const float time = orange->getAni()->getCurrent(0)->getAnimationTime();
    const float rotation = orange->getAni()->findBone("body")->getRotation();
    const std::vector<float> outline = orange->getSkTouchPoly().getPolygon().vertices;

    orange->playAniByAniIndex(6, false);
    EXPECT_EQ(orange->getCurrentAniName(), "daochu");
    EXPECT_EQ(orange->getAni()->getCurrent(0)->getAnimationTime(), time);
    EXPECT_EQ(orange->getAni()->findBone("body")->getRotation(), rotation);
    EXPECT_EQ(orange->getSkTouchPoly().getPolygon().vertices, outline);
    EXPECT_TRUE(orange->getEnableTouch());

    // The row names this animation "null". The jar records that name and turns touch off, but the
    // skeleton goes on with the pour and the outline stays, so the recorded name and the playing
    // animation differ from here on.
    orange->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_GROW_UP, 0.5f);
    EXPECT_EQ(orange->getCurrentAniName(), "null");
    EXPECT_EQ(currentAnimation(orange), "daochu");
    EXPECT_EQ(orange->getSkTouchPoly().getPolygon().vertices, outline);
    EXPECT_FALSE(orange->getEnableTouch());
    EXPECT_FALSE(orange->checkTouchInSkAni({0, 70}));
}

TEST_F(SkGlassJamTest, ThePourKeepsOneEffectOnTheMouthBoneAndPlaysItsSounds) {
    SkGlassJamBase* banana = place(ESKGLASSJAM_TYPE_BANANA, {320, 400});
    ASSERT_NE(banana, nullptr);
    // Taken before the pour, so that the sound list below holds everything the pour plays.
    const std::size_t mark = audio->mark();
    banana->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_POUR, false);
    // Past the first two "effect_05" events of the pour.
    driver.step(framesOf(1.0f));
    eng::SkeletonAnimation* skeleton = banana->getAni();
    EXPECT_EQ(test::childrenWithTag(skeleton, SkGlassJamBase::kEffectTag), 1);
    auto* effect =
        dynamic_cast<eng::ParticleSystemQuad*>(skeleton->getChildByTag(SkGlassJamBase::kEffectTag));
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isAutoRemoveOnFinish());
    const eng::Bone* mouth = skeleton->findBone("bone14");
    // Just past the third event, at 1.3 s.
    driver.step(framesOf(0.32f));
    // The effect found at one second is still used below, so the third event must keep that object
    // and not put a new one in its place.
    EXPECT_EQ(test::childrenWithTag(skeleton, SkGlassJamBase::kEffectTag), 1);
    // The effect is a child of the skeleton, so its position can be compared directly with the
    // bone's place in skeleton space.
    EXPECT_NEAR(effect->getPositionX(), mouth->getWorldX(), 3.0f) << "the effect follows the bone";
    EXPECT_NEAR(effect->getPositionY(), mouth->getWorldY(), 3.0f);
    const auto played = audio->effectsPlayedSince(mark);
    const auto pathOf = [](int id) {
        return eng::FileUtils::getInstance()->fullPathForFilename(SoundMapping::getSoundPath(id));
    };
    // Three events have passed, yet exactly these two sounds are expected, in this order.
    EXPECT_EQ(played, (std::vector<std::string>{pathOf(64), pathOf(54)}));
}

TEST_F(SkGlassJamTest, TheEndOfThePourSendsTheJarHomeAndLetsEveryJarBeTouchedAgain) {
    SkGlassJamBase* grape = place(ESKGLASSJAM_TYPE_GRAPE, {100, 200});
    SkGlassJamBase* mango = place(ESKGLASSJAM_TYPE_MANGO, {500, 200});
    ASSERT_TRUE(grape && mango);
    grape->setInitZOrder(5);
    grape->setSkGlassJamState(ESKGLASSJAM_STATE_FULL);
    // Touch is turned off for every jar, so the mango shows below that the end of one jar's pour
    // turns it on for all.
    manager()->setSkGlassJamEnableTouch(false);
    // Raised above its resting order of 5, which must come back on arrival and not when the pour
    // ends.
    grape->setLocalZOrder(8);
    grape->setPosition({100, 800}); // 600 points above home: half a second back
    grape->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_POUR, false);
    const float pour = grape->getAni()->getCurrent(0)->getAnimation().getDuration();
    // One frame beyond the animation's length, so that its end has been handled. The jar is
    // already empty and touchable then, but still on its way home.
    driver.step(framesOf(pour) + 1);
    EXPECT_TRUE(grape->getEnableTouch());
    EXPECT_TRUE(mango->getEnableTouch());
    EXPECT_EQ(grape->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
    EXPECT_GT(grape->getPositionY(), 200);
    EXPECT_EQ(grape->getLocalZOrder(), 8);
    driver.step(framesOf(0.5f));
    EXPECT_FLOAT_EQ(grape->getPositionY(), 200);
    EXPECT_EQ(grape->getLocalZOrder(), 5);
    EXPECT_EQ(grape->getCurrentAniName(), "kong_daiji");
}

TEST_F(SkGlassJamTest, TheEndOfGrowingUpFillsTheJarWithABurstAtItsMiddle) {
    SkGlassJamBase* berry = place(ESKGLASSJAM_TYPE_BERRY, {320, 400});
    ASSERT_NE(berry, nullptr);
    berry->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_GROW_UP, false);
    EXPECT_FALSE(berry->getEnableTouch());
    // The point lies on the jar, so only the refused touch can explain the null.
    EXPECT_EQ(manager()->checkTouchSkGlassJam(berry->getAni()->convertToWorldSpace({0, 70})), nullptr);
    const float grow = berry->getAni()->getCurrent(0)->getAnimation().getDuration();
    // Two frames before the end nothing may have changed yet; the three frames after that lead one
    // frame past it.
    driver.step(framesOf(grow) - 2);
    EXPECT_FALSE(berry->getEnableTouch());
    EXPECT_EQ(berry->getAni()->getChildByTag(SkGlassJamBase::kFilledBurstTag), nullptr);
    driver.step(3);
    EXPECT_TRUE(berry->getEnableTouch());
    EXPECT_EQ(berry->getSkGlassJamState(), ESKGLASSJAM_STATE_FULL);
    EXPECT_EQ(test::childrenWithTag(berry->getAni(), SkGlassJamBase::kFilledBurstTag), 1);
    const eng::Node* burst = berry->getAni()->getChildByTag(SkGlassJamBase::kFilledBurstTag);
    const eng::Bone* middle = berry->getAni()->findBone("bone12");
    // Burst and bone are both measured in the skeleton's space, so no conversion is needed.
    EXPECT_NEAR(burst->getPositionX(), middle->getWorldX(), 1.0f);
    EXPECT_NEAR(burst->getPositionY(), middle->getWorldY(), 1.0f);
}

TEST_F(SkGlassJamTest, TheLowerTypeWinsUnderATouchAndJarsThatRefuseTouchAreSkipped) {
    SkGlassJamBase* chocolate = place(ESKGLASSJAM_TYPE_CHOCOLATE, {320, 400});
    SkGlassJamBase* grape = place(ESKGLASSJAM_TYPE_GRAPE, {340, 410});
    ASSERT_TRUE(chocolate && grape);
    // Relative to the jars this is (10, 70) on the chocolate and (-10, 60) on the grape, inside
    // both outlines.
    const eng::Vec2 both(330, 470);
    // Type 2 beats type 3 although the grape was added to the scene later.
    EXPECT_EQ(manager()->checkTouchSkGlassJam(both), grape);
    grape->setEnableTouch(false);
    EXPECT_EQ(manager()->checkTouchSkGlassJam(both), chocolate);
    manager()->setSkGlassJamEnableTouch(false);
    EXPECT_EQ(manager()->checkTouchSkGlassJam(both), nullptr);
    // This also turns the grape back on, so the miss that follows is due to the position alone.
    manager()->setSkGlassJamEnableTouch(true);
    EXPECT_EQ(manager()->checkTouchSkGlassJam({40, 40}), nullptr);
}

TEST_F(SkGlassJamTest, ADetachedJarComesBackTheSameWithItsStateAndPoseAndKeepsPlaying) {
    eng::Layer* window = eng::Layer::create();
    scene->addChild(window);
    SkGlassJamBase* blueberry = place(ESKGLASSJAM_TYPE_BLUEBERRY, {320, 400}, window);
    ASSERT_NE(blueberry, nullptr);
    blueberry->setSkGlassJamState(ESKGLASSJAM_STATE_FULL);
    blueberry->playAniByAniIndex(ESKGLASSJAM_ANI_INDEX_IDLE_FULL, false);
    driver.step(framesOf(0.3f));
    const float time = blueberry->getAni()->getCurrent(0)->getAnimationTime();
    // Detached before the window goes, so the window's cleanup does not reach the jar. The
    // manager's hold on it keeps it alive while it has no parent.
    manager()->removeFormParentNotClean(ESKGLASSJAM_TYPE_BLUEBERRY);
    EXPECT_EQ(blueberry->getParent(), nullptr);
    window->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::drain();
    // These 18 frames pass while the jar is outside the scene; its animation time must not move.
    driver.step(framesOf(0.3f));

    eng::Layer* next = eng::Layer::create();
    scene->addChild(next);
    ASSERT_EQ(manager()->getGlassJam(ESKGLASSJAM_TYPE_BLUEBERRY), blueberry);
    // Added without setting position, state or animation again: all three must come from the jar
    // itself.
    next->addChild(blueberry);
    EXPECT_EQ(blueberry->getSkGlassJamState(), ESKGLASSJAM_STATE_FULL);
    EXPECT_EQ(blueberry->getCurrentAniName(), "man_daiji");
    EXPECT_FLOAT_EQ(blueberry->getAni()->getCurrent(0)->getAnimationTime(), time);
    EXPECT_EQ(blueberry->getPosition(), eng::Vec2(320, 400));
    driver.step(framesOf(0.2f));
    EXPECT_GT(blueberry->getAni()->getCurrent(0)->getAnimationTime(), time) << "the skeleton resumes";
}

// Clearing must free a jar whether it is on show or detached, even after it has changed hands
// several times.
TEST_F(SkGlassJamTest, ClearingAllFreesShownAndDetachedJarsAtOnceAndTheNextOneIsNew) {
    eng::Layer* window = eng::Layer::create();
    scene->addChild(window);
    for (int type = 1; type <= 8; ++type) {
        // Positions run from x = 40 to 530 in steps of 70.
        ASSERT_NE(place(type, {40.0f + 70 * (type - 1), 400}, window), nullptr);
    }
    SkGlassJamBase* orange = manager()->getGlassJam(ESKGLASSJAM_TYPE_ORANGE);
    orange->setSkGlassJamState(ESKGLASSJAM_STATE_FULL);
    // Gives the orange an action of its own, so that clearing also meets a jar that has one
    // pending.
    orange->moveToInitPos();
    // Taking four jars off and putting them back twice would leave a surplus reference if the
    // holds and releases did not balance, and the live count below would show it.
    for (int round = 0; round < 2; ++round) {
        for (int type = 1; type <= 4; ++type) {
            manager()->removeFormParentNotClean(type);
        }
        driver.step(2);
        for (int type = 1; type <= 4; ++type) {
            window->addChild(manager()->getGlassJam(type), 5);
        }
    }
    // The clear now meets types 1 to 4 detached and 5 to 8 still in the window.
    for (int type = 1; type <= 4; ++type) {
        manager()->removeFormParentNotClean(type);
    }
    manager()->clearAllGlassJam();
    EXPECT_TRUE(window->getChildren().empty());
    // Drained before counting, so that references waiting in the pool do not pass for leaks.
    eng::AutoreleasePool::drain();
    EXPECT_EQ(liveJars(), 0u) << "a jar outlives the clear";
    // Half a second more gives any action or update left from a freed jar the chance to show
    // itself.
    driver.step(framesOf(0.5f));

    SkGlassJamBase* fresh = manager()->getGlassJam(ESKGLASSJAM_TYPE_ORANGE);
    ASSERT_NE(fresh, nullptr);
    // The orange was FULL when it was cleared, so EMPTY shows that this is a new jar.
    EXPECT_EQ(fresh->getSkGlassJamState(), ESKGLASSJAM_STATE_EMPTY);
    EXPECT_EQ(fresh->getParent(), nullptr);
    // The clear of a single type must free its jar just as fully.
    manager()->clearGlassJam(ESKGLASSJAM_TYPE_ORANGE);
    eng::AutoreleasePool::drain();
    EXPECT_EQ(liveJars(), 0u);
}

// Hiding one jar must leave the other visible, while hiding all reaches both, including the grape
// that was just shown again.
TEST_F(SkGlassJamTest, ShowingAndHidingReachOneJarOrAll) {
    SkGlassJamBase* grape = place(ESKGLASSJAM_TYPE_GRAPE, {100, 200});
    SkGlassJamBase* mango = place(ESKGLASSJAM_TYPE_MANGO, {500, 200});
    ASSERT_TRUE(grape && mango);
    manager()->hideGlassJam(ESKGLASSJAM_TYPE_GRAPE);
    EXPECT_FALSE(grape->isVisible());
    EXPECT_TRUE(mango->isVisible());
    manager()->showGlassJam(ESKGLASSJAM_TYPE_GRAPE);
    EXPECT_TRUE(grape->isVisible());
    manager()->hideAllGlassJam();
    EXPECT_FALSE(grape->isVisible() || mango->isVisible());
}

} // namespace
