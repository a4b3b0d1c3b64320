/*
 * Covers the life of an armature: loading its file into the shared data store, creating it by
 * name, playing its movements, pausing, removal and drawing. The fixture provides a scene, a
 * driver that steps frames, and a log of movement events as strings like "start:run". Movement
 * playback goes through the armature's animation object, while the tests read bone values from its
 * skeleton node. Some tests step the whole scene; others update the skeleton node directly, when
 * the armature is in no scene or one large time step is wanted.
 */
#include "engine/skeleton/Armature.hpp"
#include "support/Pictures.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "skeleton/SkeletonFixtures.hpp"
#include "skeleton/SkeletonSceneTest.hpp"
#include "support/ContentDir.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// "critter.json": an armature named "Critter" whose pictures come from sprite frames; movement 0
// "run" loops (1 s), 1 "hit" plays once (0.5 s); its one 40 x 20 picture sits on a bone at
// (10, 20). "component.json": pictures from "draw.atlas", named after its file.
class ArmatureTest : public test::SkeletonSceneTest {
protected:
    void SetUp() override {
        SkeletonSceneTest::SetUp();
        eng::Texture2D* page = eng::TextureCache::getInstance()->addImage("draw.png");
        ASSERT_NE(page, nullptr);
        // The critter file finds its pictures by frame name, so this 8 x 8 part of the page is
        // registered before a test creates the armature.
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(page, eng::Rect(0, 0, 8, 8)), "red.png");
    }
    void TearDown() override {
        SkeletonSceneTest::TearDown();
        // The data store and the frame cache are singletons and outlive the test; left filled,
        // they would hand files and frames of this test to the next one.
        eng::ArmatureDataManager::getInstance()->removeAll();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    eng::Armature* makeCritter(bool inScene = true) {
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a pointer does not allow.
        EXPECT_TRUE(eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("critter.json"));
        eng::Armature* critter = eng::Armature::create("Critter");
        EXPECT_NE(critter, nullptr);
        critter->getAnimation()->setMovementEventCallFunc(
            [this](eng::Armature*, eng::MovementEventType type, const std::string& name) {
                // Indexed by the numeric value of the event type, so the strings have to stay in
                // the order of the enum: start, complete, loop complete.
                const char* kinds[] = {"start", "complete", "loopComplete"};
                events.push_back(std::string(kinds[static_cast<int>(type)]) + ":" + name);
            });
        if (inScene) {
            scene->addChild(critter);
        }
        return critter;
    }

    std::vector<std::string> events;
};

TEST_F(ArmatureTest, FilesLoadUnderTheirNamesAndCanBeRemovedAgain) {
    eng::ArmatureDataManager* store = eng::ArmatureDataManager::getInstance();
    test::LogCapture log;
    ASSERT_TRUE(store->addArmatureFileInfo("critter.json"));
    ASSERT_TRUE(store->addArmatureFileInfo("component.json"));
    EXPECT_TRUE(store->addArmatureFileInfo("critter.json")) << "a second load of the same file is a no-op";
    EXPECT_TRUE(log.contains({"critter.json", "movement 'ghost' names no animation"}));
    const auto critter = store->getArmatureData("Critter");
    ASSERT_NE(critter, nullptr);
    // The file also lists a movement for an animation that does not exist. It is logged and left
    // out, and the file as a whole still loads.
    ASSERT_EQ(critter->movements.size(), 2u);
    EXPECT_EQ(critter->movements[0].name, "run") << "movements keep the order the file lists";
    EXPECT_TRUE(critter->movements[0].loop);
    EXPECT_FALSE(critter->movements[1].loop);
    ASSERT_NE(store->getArmatureData("component"), nullptr) << "without a name, the file's name";
    EXPECT_EQ(store->getArmatureData("component")->movements.size(), 1u);

    eng::Armature* kept = eng::Armature::create("Critter");
    ASSERT_NE(kept, nullptr);
    // Takes out only what this file brought in: "component" stays, no new "Critter" can be
    // created, and the one created before goes on working.
    store->removeArmatureFileInfo("critter.json");
    EXPECT_EQ(store->getArmatureData("Critter"), nullptr);
    EXPECT_EQ(eng::Armature::create("Critter"), nullptr);
    EXPECT_TRUE(log.contains({"Critter", "not in the armature data store"}));
    EXPECT_NE(store->getArmatureData("component"), nullptr);
    kept->getAnimation()->playWithIndex(0);
    // This armature is in no scene, so frames would not reach it; its skeleton node is advanced by
    // hand. A quarter of the 1 s movement turns the bone by 45 degrees.
    kept->getSkeletonNode()->update(0.25f);
    EXPECT_NEAR(kept->getSkeletonNode()->findBone("body")->getRotation(), 45.0f, 1e-3f)
        << "an armature outlives the removal of its data";

    EXPECT_FALSE(store->addArmatureFileInfo("nothing.json"));
    EXPECT_TRUE(log.contains({"nothing.json", "not found"}));
}

TEST_F(ArmatureTest, ContentSizeIsTheSetupBoxAndThePositionPlacesTheSkeletonOrigin) {
    eng::Armature* critter = makeCritter();
    critter->setPosition(100, 200);
    // The picture spans (-10, 10) to (30, 30) around the skeleton's origin.
    EXPECT_EQ(critter->getContentSize(), eng::Size(40, 20));
    const eng::Rect box = critter->getBoundingBox();
    // The position places the skeleton's origin and not the centre of the box: the left edge is
    // 100 - 10 = 90, where a centred 40 wide box would start at 80. In the same way the bottom
    // edge is 200 + 10 = 210.
    EXPECT_FLOAT_EQ(box.getMinX(), 90.0f);
    EXPECT_FLOAT_EQ(box.getMinY(), 210.0f);
    const eng::Vec2 bone = critter->getSkeletonNode()->convertToWorldSpace(
        critter->getSkeletonNode()->findBone("body")->getWorldPosition());
    EXPECT_NEAR(bone.x, 110.0f, 1e-3f);
    EXPECT_NEAR(bone.y, 220.0f, 1e-3f);

    ASSERT_TRUE(eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("component.json"));
    eng::Armature* component = eng::Armature::create("component");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->getContentSize(), eng::Size(16, 16)) << "the file's own setup box is used";
    EXPECT_EQ(component->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
}

TEST_F(ArmatureTest, MovementsPlayByIndexOrNameWithTheirOwnLooping) {
    eng::Armature* critter = makeCritter();
    eng::ArmatureAnimation* animation = critter->getAnimation();
    EXPECT_EQ(animation->getMovementCount(), 2);
    animation->playWithIndex(0);
    // The expected events fit steps of 1/60 s: 130 of them are about 2.17 s, two full loops of the
    // 1 s movement and part of a third.
    driver.step(130);
    EXPECT_EQ(events, (std::vector<std::string>{"start:run", "loopComplete:run", "loopComplete:run"}));
    EXPECT_TRUE(animation->isPlaying());

    events.clear();
    animation->play("hit");
    driver.step(40);
    // A movement that does not loop reports complete once and stops, but its name stays the
    // current one and its last pose stays on the bones.
    EXPECT_EQ(events, (std::vector<std::string>{"start:hit", "complete:hit"}));
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentMovementID(), "hit");
    EXPECT_NEAR(critter->getSkeletonNode()->findBone("body")->getY(), 30.0f, 1e-3f) << "the last pose holds";

    events.clear();
    // The third argument makes this movement loop although its file says once. 65 steps, about
    // 1.08 s, hold two rounds of 0.5 s, and each is reported as a loop end instead of a complete.
    animation->playWithIndex(1, -1, 1);
    driver.step(65);
    EXPECT_EQ(events, (std::vector<std::string>{"start:hit", "loopComplete:hit", "loopComplete:hit"}))
        << "a loop argument overrides the file";

    events.clear();
    test::LogCapture log;
    animation->playWithIndex(7);
    animation->play("dance");
    EXPECT_TRUE(log.contains({"Critter", "no movement 7"}));
    EXPECT_TRUE(log.contains({"Critter", "no movement named 'dance'"}));
    EXPECT_TRUE(events.empty());
    // Both requests fail without touching what plays, so "hit" is still current and no event was
    // sent.
    EXPECT_EQ(animation->getCurrentMovementID(), "hit");
}

TEST_F(ArmatureTest, StopHoldsThePoseAndSilencesTheMovement) {
    eng::Armature* critter = makeCritter();
    critter->getAnimation()->playWithIndex(1);
    // Stopped about halfway through the 0.5 s movement. The 60 steps that follow would have
    // carried it past its end, so both a moving bone and a late complete would show.
    driver.step(15);
    critter->getAnimation()->stop();
    const float y = critter->getSkeletonNode()->findBone("body")->getY();
    events.clear();
    driver.step(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(critter->getSkeletonNode()->findBone("body")->getY(), y);
}

TEST_F(ArmatureTest, PausingTheArmaturePausesItsMovement) {
    eng::Armature* critter = makeCritter();
    critter->getAnimation()->playWithIndex(1);
    driver.step(6);
    // Pausing the armature also has to hold the skeleton node inside it, whose updates move the
    // bones. The 60 paused steps do not count: the movement is completed by the 6 steps before and
    // the 30 after.
    critter->pause();
    const float y = critter->getSkeletonNode()->findBone("body")->getY();
    driver.step(60);
    EXPECT_FLOAT_EQ(critter->getSkeletonNode()->findBone("body")->getY(), y);
    critter->resume();
    driver.step(30);
    EXPECT_EQ(events.back(), "complete:hit");
}

TEST_F(ArmatureTest, RemovedWithCleanUpAndAddedAgainItMovesAgain) {
    // The reference keeps the armature alive between leaving its parent and being added again;
    // without it the removal could free the armature.
    eng::RefPtr<eng::Armature> critter(makeCritter());
    critter->getAnimation()->playWithIndex(0);
    driver.step(6);
    critter->removeFromParentAndCleanup(true);
    scene->addChild(critter.get());
    const float rotation = critter->getSkeletonNode()->findBone("body")->getRotation();
    driver.step(6);
    // The movement is not started again after the return, so a changed rotation shows that the
    // updates resumed on their own.
    EXPECT_NE(critter->getSkeletonNode()->findBone("body")->getRotation(), rotation);
}

TEST_F(ArmatureTest, TheMovementCallbackMayRemoveTheArmature) {
    eng::Armature* critter = makeCritter();
    critter->getAnimation()->setMovementEventCallFunc(
        [](eng::Armature* armature, eng::MovementEventType type, const std::string&) {
            // The start event is skipped so that the armature is still in the scene when the long
            // update below runs.
            if (type != eng::MovementEventType::Start) {
                armature->removeFromParentAndCleanup(true);
            }
        });
    critter->getAnimation()->playWithIndex(0);
    driver.step(1);
    // One 5 s update passes the end of the 1 s loop, so the callback takes the armature out of the
    // scene while its own skeleton node is still inside update. The armature has to survive until
    // that call returns. The frames after it run over the scene without the armature.
    critter->getSkeletonNode()->update(5.0f);
    driver.step(5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, DrawsItsPicturesFromSpriteFramesOrItsAtlas) {
    eng::Armature* critter = makeCritter(false);
    critter->setPosition(40, 40);
    eng::Image* picture = test::renderNode(critter, 128, 128);
    ASSERT_NE(picture, nullptr);
    // Holds picture by reference, so after the second render below the same helper reads the new
    // picture.
    const auto at = [&](int x, int y) { return test::pixelAt(picture, x, y); };
    EXPECT_EQ(at(50, 60), eng::Color4B(255, 0, 0, 255))
        << "the frame's picture over the box (30..70, 50..70)";
    EXPECT_EQ(at(50, 45), eng::Color4B(0, 0, 0, 0));

    // Without an atlas named in the file, the one beside it with the same name.
    test::ContentDir content;
    std::string withoutAtlas = test::readFixture("component.json");
    const std::string named = R"("armature": {"atlas": "draw.atlas"},)";
    // The text above has to match the fixture character for character: if find fails, erase is
    // given a position past the end and throws.
    withoutAtlas.erase(withoutAtlas.find(named), named.size());
    content.write("fx/Sparkle.json", withoutAtlas);
    content.write("fx/Sparkle.atlas", test::readFixture("draw.atlas"));
    content.write("fx/draw.png", test::readFixture("draw.png"));
    ASSERT_TRUE(eng::ArmatureDataManager::getInstance()->addArmatureFileInfo("fx/Sparkle.json"));
    // With the whole "armature" entry cut out, the file states neither a name nor an atlas, so
    // both come from the file name: the armature is "Sparkle" and its pictures come from
    // Sparkle.atlas in the same folder.
    eng::Armature* sparkle = eng::Armature::create("Sparkle");
    ASSERT_NE(sparkle, nullptr);
    sparkle->setPosition(64, 64);
    picture = test::renderNode(sparkle, 128, 128);
    EXPECT_EQ(at(64, 64), eng::Color4B(255, 255, 255, 255));
}

} // namespace
