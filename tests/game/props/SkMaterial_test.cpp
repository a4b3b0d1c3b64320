/*
 * Checks the ingredient actors and the manager that makes, finds and clears them by type. Most
 * tests place an ingredient in the scene, start an animation, move or pour on it, and step the
 * driver to the frame before and the frame of the expected change, so timings are held to a single
 * frame. Sounds are checked by marking the audio log before the action and comparing what was
 * added, and the freeing of actors by counting live objects by class name. The manager keeps one
 * actor for each type, so tests that loop clear a type before they place it again.
 */
#include "data/SkMaterialTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/base/RefTracker.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkMaterialManager.hpp"
#include "props/SkMaterials.hpp"
#include "support/ContentDir.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>
#include <typeindex>

namespace {

constexpr int kFramesPerSecond = 60;

// Rounds to the nearest frame for times of zero or more: 0.1 seconds gives 6 and 3.4 gives 204.
// Plain truncation could lose a frame when the float product falls just short.
int framesOf(float seconds) {
    return static_cast<int>(seconds * kFramesPerSecond + 0.5f);
}

std::size_t liveCountOf(const std::string& type) {
    const auto counts = eng::RefTracker::liveCountsByType();
    auto found = counts.find(type);
    // A class without an entry in the tracker counts as zero live objects.
    return found == counts.end() ? 0 : found->second;
}

class SkMaterialTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The tests compare the effects that reach the audio backend, so sound has to be on.
        SoundManage::getInstance()->setSoundOn(true);
    }

    static SkMaterialManager* manager() { return SkMaterialManager::getInstance(); }

    // The ingredient of the type placed in the running scene, as the windows place it.
    SkMaterialBase* place(int type, const eng::Vec2& position, float scale = 1.0f) {
        // The manager may have no ingredient for the type; null is then passed on for the caller
        // to assert.
        SkMaterialBase* material = manager()->getMaterial(type);
        if (material) {
            scene->addChild(material);
            material->setPosition(position);
            material->setInitPos(position);
            material->setTag(type);
            material->setScale(scale);
        }
        return material;
    }

    // The counter is held by reference, so the int must outlive the action. Tests that count
    // inside a loop clear the ingredient before the int goes out of scope.
    eng::CallFunc* counter(int& calls) {
        return eng::CallFunc::create([&calls] { ++calls; });
    }

    std::vector<std::string> effectsSince(std::size_t mark) const { return audio->effectsPlayedSince(mark); }
    // The files of the sound ids as the audio backend receives them.
    static std::vector<std::string> sounds(const std::vector<RES_SOUND_ID>& ids) {
        std::vector<std::string> files;
        for (RES_SOUND_ID id : ids) {
            // The audio log holds full paths, so the mapped names are resolved the same way before
            // they are compared.
            files.push_back(
                eng::FileUtils::getInstance()->fullPathForFilename(SoundMapping::getSoundPath(id)));
        }
        return files;
    }
};

TEST_F(SkMaterialTest, EachTypeMakesItsOwnClassOnceAndOtherTypesNone) {
    const std::vector<std::pair<int, std::type_index>> classes = {
        {1, typeid(SkEgg)},      {2, typeid(SkSugar)},  {3, typeid(SkJam)},         {4, typeid(SkYoghourt)},
        {5, typeid(SkIcecream)}, {6, typeid(SkMango)},  {7, typeid(SkCandy)},       {8, typeid(SkMilk)},
        {9, typeid(SkFlour)},    {10, typeid(SkWater)}, {11, typeid(SkMilkPowder)}, {12, typeid(SkSpice)},
    };
    for (const auto& [type, expected] : classes) {
        SkMaterialBase* material = manager()->getMaterial(type);
        ASSERT_NE(material, nullptr) << "type " << type;
        // The dereferenced pointer yields the class actually made, not the base class that
        // getMaterial returns.
        EXPECT_EQ(std::type_index(typeid(*material)), expected) << "type " << type;
        EXPECT_EQ(material->getSkMaterialType(), type);
        EXPECT_EQ(material->getSkMaterialState(), ESKMATERIAL_STATE_REST);
        EXPECT_EQ(material->getCurrentAniName(), material->getInfo()->getAniIdle());
        EXPECT_FALSE(material->getSkTouchPoly().isEmpty()) << "type " << type << " has no outline \"001\"";
        // A second request must hand back the same actor, not a second one.
        EXPECT_EQ(manager()->getMaterial(type), material);
    }
    // The values next to the valid range of 1 to 12, and a negative one.
    for (int type : {-1, 0, 13}) {
        EXPECT_EQ(manager()->getMaterial(type), nullptr) << "type " << type;
    }
}

TEST_F(SkMaterialTest, ATypeWithoutARowOrWithoutSkeletonFilesGivesNone) {
    test::ContentDir content;
    // The temporary directory comes first, so the table written there hides the regular one while
    // other files are still found in the test content.
    eng::FileUtils::getInstance()->setSearchPaths({content.path(), BRAMBLO_TEST_CONTENT_DIR});
    content.write(SkMaterialTbl::kFile, R"([
        {"ID": 3, "JsonName": "Ani/missing.json", "AtlasName": "Ani/missing.atlas", "AniIdle": "daiji"}
    ])");
    // The parsed JSON is dropped before the table is loaded again, so that the load reads the file
    // just written.
    JsonReader::getInstance()->purgeAll();
    SkMaterialTbl::getInstance()->loadTbl();
    // Type 2 has no row in the new table; type 3 has one, but its skeleton files do not exist.
    EXPECT_EQ(manager()->getMaterial(2), nullptr);
    EXPECT_EQ(manager()->getMaterial(3), nullptr);
    // A failed creation must not leave a half-made actor alive either.
    EXPECT_EQ(liveCountOf("SkSugar") + liveCountOf("SkJam"), 0u);
}

TEST_F(SkMaterialTest, SlotsPlayTheirColumnAndTheEffectSlotsAlsoPlayTheirSound) {
    SkMaterialBase* material = place(ESKMATERIAL_TYPE_WATER, {320, 400});
    ASSERT_NE(material, nullptr);
    struct Case {
        int index;
        std::string animation;
        std::vector<RES_SOUND_ID> sounds;
    };
    // The order matters, because one actor runs through all the rows. The two indexes outside the
    // slots expect the animation of the row before them, and no sound.
    const std::vector<Case> cases = {
        {ESKMATERIAL_ANI_INDEX_REMIND_TAKE_UP, "tishi_naqi", {}},
        {ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP, "effect_naqi", {32}},
        {ESKMATERIAL_ANI_INDEX_EFFECT_PUT_DOWN, "effect_fangxia", {28}},
        {9, "effect_fangxia", {}},  // outside: the last animation stays
        {-1, "effect_fangxia", {}}, // outside, below
        {ESKMATERIAL_ANI_INDEX_EFFECT_ON_BOWL, "effect_wan", {}},
    };
    for (const Case& each : cases) {
        const std::size_t mark = audio->mark();
        material->playAniByAniIndex(each.index, false);
        EXPECT_EQ(material->getCurrentAniName(), each.animation) << "index " << each.index;
        // The recorded name and the skeleton's track are checked separately, as the name alone
        // does not prove that anything was played.
        EXPECT_EQ(material->getAni()->getCurrent(0)->getAnimationName(), each.animation)
            << "index " << each.index;
        EXPECT_EQ(effectsSince(mark), sounds(each.sounds)) << "index " << each.index;
    }
}

TEST_F(SkMaterialTest, ANullTakeUpStillPlaysItsSoundAndKeepsTheIdleAnimation) {
    test::ContentDir content;
    eng::FileUtils::getInstance()->setSearchPaths({content.path(), BRAMBLO_TEST_CONTENT_DIR});
    content.write(SkMaterialTbl::kFile, R"([
        {"ID": 8, "JsonName": "Ani/niunai.json", "AtlasName": "Ani/niunai.atlas", "AniIdle": "daiji",
         "AniEffectTakeUp": "null"}
    ])");
    JsonReader::getInstance()->purgeAll();
    SkMaterialTbl::getInstance()->loadTbl();
    SkMaterialBase* milk = place(ESKMATERIAL_TYPE_MILK, {320, 400});
    ASSERT_NE(milk, nullptr);
    const std::size_t mark = audio->mark();
    milk->playAniByAniIndex(ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP, false);
    // The sound belongs to the slot, not to the animation column, so it plays although the column
    // says "null".
    EXPECT_EQ(effectsSince(mark), sounds({32}));
    // Here the two part ways: the recorded name becomes "null" while the track goes on with the
    // idle animation.
    EXPECT_EQ(milk->getCurrentAniName(), "null");
    EXPECT_EQ(milk->getAni()->getCurrent(0)->getAnimationName(), "daiji");
}

TEST_F(SkMaterialTest, TheLowerTypeWinsUnderATouchWhetherShownOrNot) {
    SkMaterialBase* water = place(ESKMATERIAL_TYPE_WATER, {320, 400});
    // Sugar is type 2 and water type 10. Sugar is placed second, so its win cannot come from
    // having been made first.
    SkMaterialBase* sugar = place(ESKMATERIAL_TYPE_SUGAR, {330, 410}, 0.8f);
    ASSERT_TRUE(water && sugar);
    // A point inside both outlines.
    const eng::Vec2 both(325, 460);
    EXPECT_EQ(manager()->checkTouchSkMaterial(both), sugar);
    // Hiding the sugar does not take it out of the touch search, so the water below still does not
    // get the touch.
    sugar->setVisible(false);
    EXPECT_EQ(manager()->checkTouchSkMaterial(both), sugar);
    EXPECT_EQ(manager()->checkTouchSkMaterial({320, 560}), water) << "the bottle's cap, above the sugar bag";
    EXPECT_EQ(manager()->checkTouchSkMaterial({100, 100}), nullptr);
}

TEST_F(SkMaterialTest, TheRectangleTestUsesTheDiagonalCentredOnThePoint) {
    SkMaterialBase* egg = place(ESKMATERIAL_TYPE_EGG, {320, 400});
    ASSERT_NE(egg, nullptr);
    const eng::Polygon& outline = egg->getSkTouchPoly().getPolygon();
    ASSERT_FALSE(outline.vertices.empty());
    float right = outline.vertices[0];
    // The vertices lie in one flat array as x, y pairs, so x is at every even index. The loop
    // finds the outline's right edge.
    for (int i = 0; i < outline.getVertexCount(); ++i) {
        right = std::max(right, outline.vertices[2 * i]);
    }
    const float middle = 60;
    // Centred, the diagonal reaches back over the right edge; from the point it would not.
    EXPECT_TRUE(egg->checkIntersectsRectSkAni({right + 10, middle}, {40, 40}));
    // A size of 40 reaches 20 to each side. From right + 10 it gets back to right - 10, inside the
    // outline; from right + 30 only to right + 10, still outside.
    EXPECT_FALSE(egg->checkIntersectsRectSkAni({right + 30, middle}, {40, 40}));
    // The same point misses without a size, so the hit above comes from the diagonal alone.
    EXPECT_FALSE(egg->checkTouchInSkAni({right + 10, middle}));
    EXPECT_TRUE(egg->checkTouchInSkAni({0, middle}));
}

TEST_F(SkMaterialTest, MovesGlideAt1200PointsASecondAndPlayTheirArrival) {
    struct Case {
        const char* name;
        void (*start)(SkMaterialBase*, eng::FiniteTimeAction*);
        std::string arrival;
        int stateAfter;
        std::vector<RES_SOUND_ID> sounds;
    };
    const std::vector<Case> cases = {
        {"put down over the bowl",
         [](SkMaterialBase* m, eng::FiniteTimeAction* done) {
             m->moveToPosAndPutDown({320, 1000}, done);
         },
         "effect_wan",
         ESKMATERIAL_STATE_MOVING,
         {}},
        {"put down in the fridge",
         [](SkMaterialBase* m, eng::FiniteTimeAction* done) {
             m->moveToPosAndPutDownWithEffect({320, 1000}, done);
         },
         "effect_fangxia",
         ESKMATERIAL_STATE_MOVING,
         {28}},
        {"back home",
         [](SkMaterialBase* m, eng::FiniteTimeAction* done) { m->moveToInitPos(done); },
         "daiji",
         ESKMATERIAL_STATE_REST,
         {}},
    };
    for (const Case& each : cases) {
        SkMaterialBase* jam = place(ESKMATERIAL_TYPE_JAM, {320, 400});
        ASSERT_NE(jam, nullptr);
        // Home is the same point as the target of the other two moves, so each case glides 600
        // points: half a second at 1200, or 30 frames.
        jam->setInitPos({320, 1000});
        // Set beforehand so that the state shows who changes it: the way home ends in REST, while
        // both put-down moves leave MOVING for the caller to deal with.
        jam->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
        int calls = 0;
        const std::size_t mark = audio->mark();
        each.start(jam, counter(calls));
        // No callback after 29 frames, exactly one after the thirtieth.
        driver.step(framesOf(0.5f) - 1);
        EXPECT_EQ(calls, 0) << each.name;
        driver.step();
        EXPECT_EQ(calls, 1) << each.name;
        EXPECT_FLOAT_EQ(jam->getPositionY(), 1000) << each.name;
        EXPECT_EQ(jam->getCurrentAniName(), each.arrival) << each.name;
        EXPECT_EQ(jam->getSkMaterialState(), each.stateAfter) << each.name;
        EXPECT_EQ(effectsSince(mark), sounds(each.sounds)) << each.name;
        // Otherwise the next case would be given this same jam with its leftover state and
        // animation.
        manager()->clearMaterial(ESKMATERIAL_TYPE_JAM);
    }
}

TEST_F(SkMaterialTest, ThePourCallbackComesAfterTheLeadInAndThePourTimeOfTheType) {
    // Each time includes the lead-in of 0.1 seconds: the egg's 1.1 is 0.1 of waiting and 1 of
    // pouring.
    const std::vector<std::pair<int, float>> cases = {
        {ESKMATERIAL_TYPE_EGG, 1.1f},   {ESKMATERIAL_TYPE_YOGHOURT, 3.4f}, {ESKMATERIAL_TYPE_ICECREAM, 3.4f},
        {ESKMATERIAL_TYPE_SUGAR, 3.1f}, {ESKMATERIAL_TYPE_WATER, 3.1f},    {ESKMATERIAL_TYPE_SPICE, 3.1f},
    };
    for (const auto& [type, seconds] : cases) {
        SkMaterialBase* material = place(type, {320, 400});
        ASSERT_NE(material, nullptr);
        int calls = 0;
        material->playAniByAniIndexWithPour(counter(calls));
        EXPECT_EQ(material->getSkMaterialState(), ESKMATERIAL_STATE_POURING) << "type " << type;
        // The idle animation still runs after five frames and gives way to the pour on the sixth,
        // although the state is POURING from the start.
        driver.step(framesOf(0.1f) - 1);
        EXPECT_EQ(material->getCurrentAniName(), "daiji") << "type " << type;
        driver.step();
        EXPECT_EQ(material->getCurrentAniName(), "daochu") << "type " << type;
        // Up to one frame before the end. For the egg that is 66 - 6 - 1 = 59 more frames, 65 in
        // all, and the callback comes on the 66th.
        driver.step(framesOf(seconds) - framesOf(0.1f) - 1);
        EXPECT_EQ(calls, 0) << "type " << type;
        driver.step();
        EXPECT_EQ(calls, 1) << "type " << type;
        manager()->clearMaterial(type);
    }
}

TEST_F(SkMaterialTest, TwoTapsTwoFramesApartPourOnce) {
    SkMaterialBase* yoghourt = place(ESKMATERIAL_TYPE_YOGHOURT, {320, 400});
    ASSERT_NE(yoghourt, nullptr);
    yoghourt->setSkMaterialState(ESKMATERIAL_STATE_PLACED);
    int pours = 0;
    // As the pouring windows do: a tap pours an ingredient that waits over the bowl.
    auto tap = [&] {
        // The first tap changes the state to POURING within the call, so the second one no longer
        // passes this test.
        if (yoghourt->getSkMaterialState() == ESKMATERIAL_STATE_PLACED) {
            yoghourt->playAniByAniIndexWithPour(counter(pours));
        }
    };
    tap();
    driver.step(2);
    tap();
    // Longer than the 3.4 seconds of a yoghourt pour plus the two frames between the taps, so a
    // second pour would have been counted.
    driver.step(framesOf(4.0f));
    EXPECT_EQ(pours, 1);
}

TEST_F(SkMaterialTest, TheRemindPourEndsReadyToPourAfter1point2Seconds) {
    SkMaterialBase* milk = place(ESKMATERIAL_TYPE_MILK, {320, 400});
    ASSERT_NE(milk, nullptr);
    milk->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
    milk->playAniByAniIndexWithRemindPour();
    driver.step(framesOf(0.2f));
    EXPECT_EQ(milk->getCurrentAniName(), "tishi_wan");
    // Twelve frames have gone by, and 59 more make 71, one short of the 72 in 1.2 seconds. Until
    // then the ingredient must not be ready to pour.
    driver.step(framesOf(1.2f) - framesOf(0.2f) - 1);
    EXPECT_EQ(milk->getSkMaterialState(), ESKMATERIAL_STATE_MOVING);
    driver.step();
    EXPECT_EQ(milk->getSkMaterialState(), ESKMATERIAL_STATE_PLACED);
}

TEST_F(SkMaterialTest, PourEventsPlayTheirSoundAndMakeFiniteParticlesAtTheBones) {
    struct Case {
        int type;
        RES_SOUND_ID sound;
        std::size_t particlesPerEvent;
        // True when one particle stays on its bone through later events; false when each event
        // adds new ones.
        bool follows;
    };
    // Flour keeps one particle that follows its bone; sugar adds three at each event.
    for (const Case& each :
         {Case{ESKMATERIAL_TYPE_FLOUR, 42, 1, true}, Case{ESKMATERIAL_TYPE_SUGAR, 30, 3, false}}) {
        SkMaterialBase* material = place(each.type, {320, 400});
        ASSERT_NE(material, nullptr);
        const std::size_t mark = audio->mark();
        // Looks the particles up afresh on each call, by their tag among the skeleton's children,
        // since they come and go while the pour runs.
        auto particles = [material] {
            std::vector<eng::Node*> found;
            for (eng::Node* child : material->getAni()->getChildren()) {
                if (child->getTag() == SkMaterialBase::kParticleTag) {
                    found.push_back(child);
                }
            }
            return found;
        };
        // A pour may be started without a callback.
        material->playAniByAniIndexWithPour(nullptr);
        ASSERT_TRUE(driver.runUntil([&] { return !particles().empty(); }, framesOf(1.0f)));
        const std::vector<eng::Node*> first = particles();
        EXPECT_EQ(first.size(), each.particlesPerEvent) << "type " << each.type;
        EXPECT_EQ(effectsSince(mark), sounds({each.sound}));
        // Long enough for sugar's second event while the particles of the first are still alive:
        // three become six.
        driver.step(framesOf(0.6f) + 1);
        if (each.follows) {
            // Compares the node pointers, so a particle that was removed and replaced by a new one
            // would fail.
            EXPECT_EQ(particles(), first) << "type " << each.type;
        } else {
            EXPECT_EQ(particles().size(), 2 * each.particlesPerEvent) << "type " << each.type;
        }
        driver.step(framesOf(5.0f));
        EXPECT_TRUE(particles().empty()) << "type " << each.type << ": the effects remove themselves";
        manager()->clearMaterial(each.type);
    }
}

TEST_F(SkMaterialTest, ClearingAllFreesTheActorsInOrOutOfTheSceneAndMakesFreshOnes) {
    SkMaterialBase* shown = place(ESKMATERIAL_TYPE_SUGAR, {320, 400});
    ASSERT_NE(shown, nullptr);
    // A pour is under way when the actors are cleared, and it must not keep the sugar alive.
    shown->playAniByAniIndexWithPour(nullptr);
    // No scene holds this node, so the RefPtr has to keep it alive while the driver steps.
    eng::RefPtr<eng::Node> offstage = eng::Node::create();
    SkMaterialBase* hidden = manager()->getMaterial(ESKMATERIAL_TYPE_MILK);
    offstage->addChild(hidden);
    // A state other than REST, in an actor that is outside the running scene.
    hidden->setSkMaterialState(ESKMATERIAL_STATE_PLACED);
    manager()->getMaterial(ESKMATERIAL_TYPE_EGG); // never placed
    driver.step();

    manager()->clearAllMaterial();
    EXPECT_EQ(offstage->getChildrenCount(), 0u) << "outside the running scene it leaves at once";
    EXPECT_TRUE(shown->getParent()) << "in the scene it leaves on the next step";
    // After these steps nothing may hold the actors any more: not the scene, the other parent, nor
    // the manager in the case of the egg.
    driver.step(2);
    EXPECT_EQ(liveCountOf("SkSugar"), 0u);
    EXPECT_EQ(liveCountOf("SkMilk"), 0u);
    EXPECT_EQ(liveCountOf("SkEgg"), 0u);

    // The manager must have forgotten the old actor: the sugar it gives now is at REST, not
    // POURING, and is the only one alive.
    SkMaterialBase* sugar = manager()->getMaterial(ESKMATERIAL_TYPE_SUGAR);
    ASSERT_NE(sugar, nullptr);
    EXPECT_EQ(sugar->getSkMaterialState(), ESKMATERIAL_STATE_REST);
    EXPECT_EQ(liveCountOf("SkSugar"), 1u);
}

TEST_F(SkMaterialTest, ASceneChangeClearsTheIngredients) {
    SkMaterialBase* water = place(ESKMATERIAL_TYPE_WATER, {320, 400});
    ASSERT_NE(water, nullptr);
    // Moves the water away from its initial state, so that the last check can tell a new actor
    // from the old one.
    water->setSkMaterialState(ESKMATERIAL_STATE_PLACED);
    // The test never calls the manager's clearing itself; the scene change has to bring it about.
    SceneManager::getInstance()->beforeChangeScene();
    driver.step(2);
    EXPECT_EQ(liveCountOf("SkWater"), 0u);
    EXPECT_EQ(manager()->getMaterial(ESKMATERIAL_TYPE_WATER)->getSkMaterialState(), ESKMATERIAL_STATE_REST);
}

} // namespace
