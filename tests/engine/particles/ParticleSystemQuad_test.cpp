/*
 * Checks particle effects from loading to drawing: how long they emit, when they leave the scene,
 * what moves their live particles, and which texture, colour and blend they use. Tests create a
 * system from a fixture or a generated file, adjust it, add it to the scene and step whole frames
 * at 60 a second. The expected counts follow from the emission rate and lifetime, so changing a
 * fixture's timing means recomputing them. Loops over several cases empty the scene after a case
 * when the next would otherwise see its system.
 */
#include "engine/particles/ParticleSystemQuad.hpp"

#include "ParticleSceneTest.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/platform/Value.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using eng::ParticleSystemQuad;
using eng::Vec2;
using PositionType = eng::ParticleSystemQuad::PositionType;

constexpr int kTag = 4711;
// burst.plist: seven particles a second for 1.04 s, two seconds of life each.
constexpr int kFramesOfEmission = 63;

class ParticleSystemQuadTest : public test::ParticleSceneTest {};

// Births fall every 1/7 s, the seventh at 1.0 s, and the eighth would come at 1.14 s, after
// emission has ended. The duration of 1.04 s is 62.4 frames, so the system is active after 62
// steps and finished after 63.
TEST_F(ParticleSystemQuadTest, TheBurstFixtureEmitsItsCountThenRemovesItselfWhenTheLastParticleDies) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    ASSERT_TRUE(burst->isAutoRemoveOnFinish());
    scene->addChild(burst, 0, kTag);

    driver.step(kFramesOfEmission - 1);
    EXPECT_TRUE(burst->isActive());
    driver.step();
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 7u);

    // Now 123 frames, or 2.05 s, have passed. The first particle was born at about 0.14 s and
    // lives until 2.14 s, so the system must still be in the scene.
    driver.step(60);
    ASSERT_EQ(scene->getChildByTag(kTag), burst) << "particles still live";
    const int before = driver.frame();
    // The limit of 120 more frames reaches past 4 s, so a system that never removes itself fails
    // here instead of looping forever.
    EXPECT_TRUE(driver.runUntil([&] { return scene->getChildByTag(kTag) == nullptr; }, 120));
    // The last one is born at 1.0 s and dies two seconds later.
    EXPECT_NEAR((driver.frame() - 1) / 60.0, 3.0, 2.0 / 60.0) << "from frame " << before;
    EXPECT_TRUE(logs.lines().empty());
}

// The third case shows that the default is settled when the file is loaded: shortening an endless
// effect afterwards does not make it remove itself. Only the explicit setter does.
TEST_F(ParticleSystemQuadTest, OnlyFiniteEffectsRemoveThemselvesByDefault) {
    const struct {
        const char* file;
        std::function<void(ParticleSystemQuad*)> adjust;
        bool removed;
    } cases[] = {
        {"burst.plist", [](ParticleSystemQuad*) {}, true},
        {"burst.plist", [](ParticleSystemQuad* s) { s->setAutoRemoveOnFinish(false); }, false},
        {"endless.plist", [](ParticleSystemQuad* s) { s->setDuration(0.5f); }, false},
        {"endless.plist",
         [](ParticleSystemQuad* s) {
             s->setDuration(0.5f);
             s->setAutoRemoveOnFinish(true);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ParticleSystemQuad* system = ParticleSystemQuad::create(c.file);
        c.adjust(system);
        scene->addChild(system, 0, kTag);
        // Four seconds outlast the burst, whose last particle dies at about 3 s.
        driver.step(4 * 60);
        EXPECT_EQ(scene->getChildByTag(kTag) == nullptr, c.removed);
        // Takes away a system that stayed, since the next case looks up the same tag.
        scene->removeAllChildren();
    }
}

TEST_F(ParticleSystemQuadTest, ResetAfterTheEndEmitsAgainAndStopEndsEmissionAtOnce) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    // Keeps the finished system in the scene so that it can be started again.
    burst->setAutoRemoveOnFinish(false);
    scene->addChild(burst);
    driver.step(4 * 60);
    ASSERT_FALSE(burst->isActive());
    ASSERT_EQ(burst->getParticleCount(), 0u);

    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    // Half a second allows births at 1/7, 2/7 and 3/7 s, so three particles are alive when
    // emission is stopped.
    driver.step(30);
    const std::size_t alive = burst->getParticleCount();
    EXPECT_GT(alive, 0u);
    burst->stopSystem();
    EXPECT_FALSE(burst->isActive());
    // At one second after the reset none of them has reached the end of its two seconds, so any
    // change in the count would come from the stop itself.
    driver.step(30);
    EXPECT_EQ(burst->getParticleCount(), alive) << "stopping keeps the live ones";
}

// Covers a file that does not exist, one cut off before a value, and one whose root is an array.
// Creation still returns an object, so callers can position it and add it without a null check.
TEST_F(ParticleSystemQuadTest, AnUnreadableFileGivesAnEffectThatShowsNothingAndRemovesItself) {
    const std::string broken = "broken.plist";
    std::ofstream(effects.path() + "/" + broken) << "<plist><dict><key>maxParticles</key>";
    const std::string notADict = "array.plist";
    std::ofstream(effects.path() + "/" + notADict) << "<plist><array/></plist>";
    for (const std::string& file : {std::string("missing.plist"), broken, notADict}) {
        SCOPED_TRACE(file);
        logs.clear();
        ParticleSystemQuad* system = ParticleSystemQuad::create(file);
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(logs.contains({file, "cannot be read"}));
        scene->addChild(system, 0, kTag);
        system->setPosition(10.0f, 10.0f);
        // With nothing to emit, the system is gone within two frames.
        driver.step(2);
        EXPECT_EQ(scene->getChildByTag(kTag), nullptr);
    }
}

TEST_F(ParticleSystemQuadTest, APausedEffectStandsStill) {
    ParticleSystemQuad* snow = ParticleSystemQuad::create("endless.plist");
    scene->addChild(snow);
    driver.step(30);
    snow->pause();
    const std::size_t count = snow->getParticleCount();
    // A full second passes while paused. An equal count means that no particle was born or died in
    // that time.
    driver.step(60);
    EXPECT_EQ(snow->getParticleCount(), count);
    snow->resume();
    driver.step(30);
    EXPECT_GT(snow->getParticleCount(), count);
}

TEST_F(ParticleSystemQuadTest, RemovedWithCleanUpAndAddedAgainItEmitsAgain) {
    // The reference keeps the system alive between its removal and its second addition, when no
    // parent holds it.
    eng::RefPtr<ParticleSystemQuad> snow(ParticleSystemQuad::create("endless.plist"));
    scene->addChild(snow.get());
    driver.step(30);
    snow->removeFromParentAndCleanup(true);
    scene->addChild(snow.get());
    // Counted after the system is back in the scene, so the growth can only come from the frames
    // that follow.
    const std::size_t count = snow->getParticleCount();
    driver.step(30);
    EXPECT_GT(snow->getParticleCount(), count);
}

// endless.plist particles keep still where they are born, so any later shift comes from the node
// that carries them.
TEST_F(ParticleSystemQuadTest, ThePositionTypeDecidesWhatCarriesLiveParticles) {
    // The shifts are in world points. The system moves 10 points inside a parent scaled by 2,
    // which is 20 across, and the parent itself moves 30 up. Free particles follow neither move,
    // Relative ones follow the parent only, and Grouped ones follow both.
    const struct {
        PositionType type;
        Vec2 shift;
    } cases[] = {
        {PositionType::Free, {0.0f, 0.0f}},
        {PositionType::Relative, {0.0f, 30.0f}},
        {PositionType::Grouped, {20.0f, 30.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        eng::Node* parent = eng::Node::create();
        parent->setPosition(100.0f, 100.0f);
        parent->setScale(2.0f);
        scene->addChild(parent);
        ParticleSystemQuad* system = ParticleSystemQuad::create("endless.plist");
        system->setPositionType(c.type);
        system->setPosition(10.0f, 10.0f);
        parent->addChild(system);
        driver.step(12);
        ASSERT_GE(system->getParticleCount(), 1u);
        const Vec2 born = centreOfQuad(quadsOf(system), 0);
        // The parent's 100 plus 2 * 10 for the system's own offset gives 120 on each axis.
        EXPECT_TRUE(born.fuzzyEquals(Vec2(120.0f, 120.0f), 1e-3f)) << born.x << ", " << born.y;

        system->setPosition(20.0f, 10.0f);
        parent->setPosition(100.0f, 130.0f);
        // One frame lets the system take in both moves before its quads are read again.
        driver.step();
        const Vec2 now = centreOfQuad(quadsOf(system), 0);
        EXPECT_TRUE((now - born).fuzzyEquals(c.shift, 1e-3f)) << now.x << ", " << now.y;
        scene->removeAllChildren();
    }
}

// A particle of size 8 has its bottom-left corner at (-4, -4) from the centre. A clockwise quarter
// turn maps (x, y) to (y, -x), which takes that corner to (-4, 4).
TEST_F(ParticleSystemQuadTest, QuadsFollowSpinFlipTintAndTheTexturesAlpha) {
    const std::string plainKeys = "<key>textureFileName</key><string></string>";
    const struct {
        const char* name;
        std::map<std::string, std::string> keys;
        std::function<void(ParticleSystemQuad*)> adjust;
        // Bottom-left corner of the quad relative to its centre, its texture coordinates and colour.
        Vec2 corner;
        // Belongs to the vertex and not to its place on screen, so rotation leaves it alone. The
        // bottom edge has v = 1, and a flipped texture swaps that to 0.
        Vec2 uv;
        // With a premultiplied texture, opacity must scale red, green and blue along with alpha,
        // so 128 appears in all four. Without a texture only alpha changes.
        eng::Color4B color;
    } cases[] = {
        {"upright", {}, [](ParticleSystemQuad*) {}, {-4, -4}, {0, 1}, {255, 255, 255, 255}},
        {"a quarter turn clockwise",
         {{"rotationStart", "<real>90</real>"}, {"rotationEnd", "<real>90</real>"}},
         [](ParticleSystemQuad*) {},
         {-4, 4},
         {0, 1},
         {255, 255, 255, 255}},
        {"flipped texture",
         {{"yCoordFlipped", "<integer>-1</integer>"}},
         [](ParticleSystemQuad*) {},
         {-4, -4},
         {0, 0},
         {255, 255, 255, 255}},
        {"half opacity on a premultiplied texture",
         {},
         [](ParticleSystemQuad* s) { s->setOpacity(128); },
         {-4, -4},
         {0, 1},
         {128, 128, 128, 128}},
        {"half opacity without texture",
         {{"textureFileName", "<string>none.png</string>"}},
         [](ParticleSystemQuad* s) { s->setOpacity(128); },
         {-4, -4},
         {0, 1},
         {255, 255, 255, 128}},
        {"tinted",
         {},
         [](ParticleSystemQuad* s) { s->setColor(eng::Color3B(255, 0, 51)); },
         {-4, -4},
         {0, 1},
         {255, 0, 51, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystemQuad* system = ParticleSystemQuad::create(writeEffect("quad.plist", c.keys));
        c.adjust(system);
        system->setPosition(50.0f, 60.0f);
        scene->addChild(system);
        // 12 frames are 0.2 s, between the first birth at 0.14 s and the second at 0.29 s, so
        // exactly one particle exists.
        driver.step(12);
        ASSERT_EQ(system->getParticleCount(), 1u);
        const std::vector<eng::Vertex> quad = quadsOf(system);
        const Vec2 centre = centreOfQuad(quad, 0);
        EXPECT_TRUE(centre.fuzzyEquals(Vec2(50.0f, 60.0f), 1e-3f));
        EXPECT_TRUE(Vec2(quad[0].x, quad[0].y).fuzzyEquals(centre + c.corner, 1e-3f))
            << quad[0].x << ", " << quad[0].y;
        EXPECT_EQ(Vec2(quad[0].u, quad[0].v), c.uv);
        EXPECT_EQ(quad[0].color, c.color);
        scene->removeAllChildren();
        // The cases share one file name and mostly one picture, so the cache is emptied to make
        // each load its texture afresh.
        eng::TextureCache::getInstance()->removeAllTextures();
    }
}

TEST_F(ParticleSystemQuadTest, DrawsItsParticlesWithTheTextureAndBlendOfItsFile) {
    const struct {
        const char* file;
        eng::BlendFunc blend;
        eng::Color4B centre;
    } cases[] = {
        {"burst.plist", {eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha}, {255, 255, 255, 255}},
        {"endless.plist", {eng::BlendFactor::One, eng::BlendFactor::One}, {255, 255, 255, 255}},
        {"embedded.plist", {eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha}, {0, 255, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ParticleSystemQuad* system = ParticleSystemQuad::create(c.file);
        ASSERT_NE(system->getTexture(), nullptr);
        EXPECT_EQ(system->getBlendFunc(), c.blend);
        system->setPosition(40.0f, 40.0f);
        scene->addChild(system);
        // A third of a second is enough for the burst to have two particles, which must still go
        // out in a single draw call.
        driver.step(20);
        EXPECT_EQ(lastFrameStats().drawCalls, 1u);
        EXPECT_EQ(lastFrameStats().quads, system->getParticleCount());
        // Size 8 around (40, 40) covers pixels 36 to 43 on both axes. The checks at 36 and 43 lie
        // just inside and those at 35 and 44 just outside. Overlapping particles do not alter the
        // result, because additive white stops at 255.
        EXPECT_EQ(pixelAt(40, 40), c.centre);
        EXPECT_EQ(pixelAt(36, 36), c.centre);
        EXPECT_EQ(pixelAt(43, 43), c.centre);
        EXPECT_EQ(pixelAt(35, 40), eng::Color4B::BLACK);
        EXPECT_EQ(pixelAt(40, 44), eng::Color4B::BLACK);
        scene->removeAllChildren();
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
}

TEST_F(ParticleSystemQuadTest, AnEmbeddedTextureIsDecodedOnceAndCachedUnderItsFileName) {
    ParticleSystemQuad* first = ParticleSystemQuad::create("embedded.plist");
    ParticleSystemQuad* second = ParticleSystemQuad::create("embedded.plist");
    ASSERT_NE(first->getTexture(), nullptr);
    // The same pointer from both systems shows that the second took its texture from the cache.
    EXPECT_EQ(first->getTexture(), second->getTexture());
    // The key is the effect's folder plus its textureFileName, even though the pixels come from
    // the data inside the effect file.
    EXPECT_EQ(eng::TextureCache::getInstance()->getKeyForTexture(first->getTexture()),
              BRAMBLO_PARTICLE_FIXTURES "/embedded_green.png");
}

// The named file wins when it is a picture; the embedded copy stands in when it is missing or broken.
TEST_F(ParticleSystemQuadTest, FindsTheTextureBesideTheFileElseTheEmbeddedCopy) {
    eng::Value embedded;
    ASSERT_TRUE(eng::PlistReader::readFile("embedded.plist", embedded));
    // Borrows valid image data from a fixture, so the generated files can carry an embedded copy
    // next to any file name.
    const std::string data = "<string>" + embedded["textureImageData"].asString() + "</string>";
    // Exists on disk but cannot be decoded, unlike gone.png, which is never written.
    std::ofstream(effects.path() + "/broken.png") << "not a png";
    const struct {
        const char* name;
        std::map<std::string, std::string> keys;
        // Empty: no texture.
        std::string cacheKey;
        // Null means that nothing may be logged. A missing picture passes silently when the
        // embedded copy replaces it, while a broken one is reported even then.
        const char* logged;
    } cases[] = {
        {"file beside", {{"textureImageData", data}}, effects.path() + "/dot.png", nullptr},
        {"file missing",
         {{"textureFileName", "<string>gone.png</string>"}, {"textureImageData", data}},
         effects.path() + "/gone.png",
         nullptr},
        {"file broken",
         {{"textureFileName", "<string>broken.png</string>"}, {"textureImageData", data}},
         effects.path() + "/broken.png",
         "broken.png"},
        {"neither", {{"textureFileName", "<string>gone.png</string>"}}, "", "no texture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        // The first case caches a texture under dot.png, and clearing the cache keeps each case
        // from depending on an earlier load.
        eng::TextureCache::getInstance()->removeAllTextures();
        ParticleSystemQuad* system = ParticleSystemQuad::create(writeEffect("texture.plist", c.keys));
        // A system without texture passes null here, and the lookup is expected to answer with an
        // empty key.
        EXPECT_EQ(eng::TextureCache::getInstance()->getKeyForTexture(system->getTexture()), c.cacheKey);
        EXPECT_EQ(system->getTexture() == nullptr, c.cacheKey.empty());
        if (c.logged) {
            EXPECT_TRUE(logs.contains({c.logged}));
        } else {
            EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
        }
    }
}

} // namespace
