/*
 * Puts batch nodes into a live scene, steps the driver and judges the result by what the last
 * frame drew: draw calls, quads and pixels, together with the captured log. The fixture's scene,
 * log and driver are shared by all rows of a table, so each row clears the log first and empties
 * the scene last.
 */
#include "engine/particles/ParticleBatchNode.hpp"

#include "ParticleSceneTest.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::ParticleBatchNode;
using eng::ParticleSystemQuad;

class ParticleBatchNodeTest : public test::ParticleSceneTest {};

// After 70 frames every burst holds seven particles (its emission is over) and the endless one eight.
TEST_F(ParticleBatchNodeTest, MergesSystemsOfItsTextureAndBlendAndDrawsTheRestOnTheirOwn) {
    const struct {
        const char* name;
        std::vector<const char*> files;
        int capacity;
        unsigned int drawCalls;
        // Summed over all draw calls of the frame. Three bursts give 3 * 7 = 21, and a batch with
        // room for 10 cuts those 21 to 10.
        std::size_t quads;
        const char* logged;
    } cases[] = {
        {"three of its own", {"burst.plist", "burst.plist", "burst.plist"}, 500, 1, 21, nullptr},
        {"another blend function", {"burst.plist", "endless.plist", "burst.plist"}, 500, 2, 14 + 8, nullptr},
        {"another texture", {"burst.plist", "embedded.plist"}, 500, 2, 14, "another texture"},
        {"over capacity", {"burst.plist", "burst.plist", "burst.plist"}, 10, 1, 10, "capacity of 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(
            ParticleSystemQuad::create("burst.plist")->getTexture(), c.capacity);
        scene->addChild(batch);
        for (const char* file : c.files) {
            ParticleSystemQuad* system = ParticleSystemQuad::create(file);
            system->setRandomSeed(1);
            batch->addChild(system);
        }
        driver.step(70);
        EXPECT_EQ(lastFrameStats().drawCalls, c.drawCalls);
        EXPECT_EQ(lastFrameStats().quads, c.quads);
        if (c.logged) {
            EXPECT_TRUE(logs.contains({"ParticleBatchNode", c.logged}));
            // Two further frames would add lines if the message were repeated for each frame.
            driver.step(2);
            EXPECT_EQ(logs.lines().size(), 1u) << "one line, not one a frame";
        } else {
            EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
        }
        // Takes the batch out, so the next row's frame statistics count only its own systems.
        scene->removeAllChildren();
    }
}

TEST_F(ParticleBatchNodeTest, BatchedParticlesLandWhereTheirSystemPutsThemAndRemoveThemselves) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(burst->getTexture(), 50);
    // The batch's transform applies to the system's position: 20 + 2 * 10 = 40 and 30 + 2 * 10 =
    // 50.
    batch->setPosition(20.0f, 30.0f);
    batch->setScale(2.0f);
    scene->addChild(batch);
    burst->setPosition(10.0f, 10.0f);
    batch->addChild(burst);

    driver.step(30);
    // Centred on (40, 50), 16 points wide.
    EXPECT_EQ(pixelAt(40, 50), eng::Color4B::WHITE);
    // The square covers 32 to 48 in x and 42 to 58 in y with the far edges left out, so 47 and 57
    // are lit while 31 and 58 stay black.
    EXPECT_EQ(pixelAt(32, 42), eng::Color4B::WHITE);
    EXPECT_EQ(pixelAt(47, 57), eng::Color4B::WHITE);
    EXPECT_EQ(pixelAt(31, 50), eng::Color4B::BLACK);
    EXPECT_EQ(pixelAt(40, 58), eng::Color4B::BLACK);

    EXPECT_TRUE(driver.runUntil([&] { return batch->getChildrenCount() == 0; }, 4 * 60));
    // The statistics must come from a frame drawn after the child has gone.
    driver.step();
    EXPECT_EQ(lastFrameStats().drawCalls, 0u);
}

} // namespace
