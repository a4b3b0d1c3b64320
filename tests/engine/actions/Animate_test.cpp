/*
 * Tests frame animations played on a sprite, and the cache that keeps animations by name. The play
 * helper steps an Animate by hand and notes the sprite's frame after each step, so the expected
 * lists follow from the delays and dt alone. The sprite starts on the third loaded frame, which no
 * test animates, so a restored original cannot be mistaken for a frame of the animation.
 */
#include "engine/actions/Animate.hpp"

#include "engine/scene/AnimationCache.hpp"
#include "engine/scene/Sprite.hpp"
#include "scene/DrawingFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

class AnimateTest : public test::DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas_format3.plist"));
        for (const char* name : {"plain.png", "trimmed.png", "rotated.png"}) {
            frames.push_back(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
        }
        sprite = eng::Sprite::createWithSpriteFrame(frames[2]);
    }
    // Frame shown after each of `steps` steps of dt.
    std::vector<eng::SpriteFrame*> play(eng::Animate* animate, int steps, float dt) {
        animate->startWithTarget(sprite);
        std::vector<eng::SpriteFrame*> shown;
        for (int i = 0; i < steps; ++i) {
            animate->step(dt);
            shown.push_back(sprite->getSpriteFrame());
        }
        return shown;
    }

    std::vector<eng::SpriteFrame*> frames;
    eng::Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, EachFrameShowsForItsShareOfTheDuration) {
    eng::Animation* animation = eng::Animation::create();
    animation->addSpriteFrame(frames[0]);
    // Counts as two delay units, so the whole lasts (1 + 2) * 0.1 = 0.3 s.
    animation->addSpriteFrame(frames[1], 2.0f);
    animation->setDelayPerUnit(0.1f);
    eng::Animate* animate = eng::Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    // The first frame's share ends at 0.1 s. The steps end at 0.075, 0.15, 0.225 and 0.3 s, so
    // only the first still shows it.
    EXPECT_EQ(play(animate, 4, 0.075f),
              (std::vector<eng::SpriteFrame*>{frames[0], frames[1], frames[1], frames[1]}));
    EXPECT_TRUE(animate->isDone());
}

TEST_F(AnimateTest, LoopsStartOverAndTheOriginalFrameCanComeBack) {
    eng::Animation* animation = eng::Animation::createWithSpriteFrames({frames[0], frames[1]}, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    eng::Animate* animate = eng::Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    // The steps end right on the frame changes: 0.1 s already shows the second frame and 0.2 s
    // starts the second loop. At 0.4 s the last frame stays instead of a third loop beginning.
    EXPECT_EQ(play(animate, 4, 0.1f),
              (std::vector<eng::SpriteFrame*>{frames[1], frames[0], frames[1], frames[1]}));
    animate->stop();
    EXPECT_EQ(sprite->getSpriteFrame(), frames[2]);
}

TEST_F(AnimateTest, TheCacheKeepsAnimationsByName) {
    eng::AnimationCache* cache = eng::AnimationCache::getInstance();
    eng::Animation* animation = eng::Animation::createWithSpriteFrames({frames[0]}, 0.1f);
    cache->addAnimation(animation, "ANI_ZENGYI");
    // Draining the pool gives up its hold on the new animation, so the lookup below proves that
    // the cache keeps one of its own.
    eng::AutoreleasePool::drain();
    EXPECT_EQ(cache->getAnimation("ANI_ZENGYI"), animation);
    EXPECT_EQ(cache->getAnimation("ANI_JIANYI"), nullptr);
    cache->removeAnimation("ANI_ZENGYI");
    EXPECT_EQ(cache->getAnimation("ANI_ZENGYI"), nullptr);
}

TEST_F(AnimateTest, MissingFramesAndNonSpriteTargetsAreLoggedAndHarmless) {
    test::LogCapture log;
    eng::Animation* animation = eng::Animation::create();
    // No loaded frame has this name, so nothing is added and the name goes to the log.
    animation->addSpriteFrameWithName("fish_ani_zengyi_1.png");
    EXPECT_TRUE(animation->getFrames().empty());
    eng::Animate* animate = eng::Animate::create(eng::Animation::createWithSpriteFrames({frames[0]}, 0.1f));
    // A plain node has no sprite frame to set; starting and stepping on it must only log.
    eng::Node* node = eng::Node::create();
    animate->startWithTarget(node);
    animate->step(0.2f);
    EXPECT_TRUE(log.contains({"fish_ani_zengyi_1.png"}));
    EXPECT_TRUE(log.contains({"not a sprite"}));
}

} // namespace
