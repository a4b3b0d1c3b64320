/*
 * Drives ParticleEmitter without a scene or GL: each test builds a config, steps the emitter by
 * fixed frames or one long frame, and inspects the live particles. The seed is fixed, so the
 * outcomes repeat. Much of the arithmetic rests on one timing rule: the rate is maxParticles /
 * lifespan, and the first particle is born one full interval after the start, not at time zero.
 * The tests cover emission and its end, pool limits, replay by seed, motion in both modes and the
 * change of looks over life.
 */
#include "engine/particles/ParticleEmitter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using eng::Particle;
using eng::ParticleConfig;
using eng::ParticleEmitter;
using eng::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint32_t kSeed = 7;

// A plain effect without any variance: ten particles a second, one second of life each.
ParticleConfig steadyConfig() {
    // The rate is 10 / 1 s = 10 a second, so births fall 0.1 s apart and the pool is just large
    // enough for one lifetime of them. Tests change single fields from here.
    ParticleConfig config;
    config.maxParticles = 10;
    config.lifespan = 1.0f;
    config.duration = ParticleConfig::kDurationInfinity;
    config.startSize = 10.0f;
    config.finishSize = ParticleConfig::kFinishSizeEqualToStart;
    config.startColor = config.finishColor = eng::Color4F::WHITE;
    return config;
}

int runFrames(ParticleEmitter& emitter, float seconds, const Vec2& origin = Vec2::ZERO) {
    // Rounds to whole frames, so 0.45 s becomes 27 updates. Plain truncation could lose a frame
    // when a quotient such as 62 * kFrame / kFrame lands just below the whole number.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        emitter.update(kFrame, origin);
    }
    return frames;
}

// Seven particles a second for 1.04 s: the emission stops in frame 63 (63/60 s > 1.04 s), by which
// time 63/60 * 7 = 7.35 intervals have passed, so exactly seven are born; none dies that early.
TEST(ParticleEmitter, EmitsAtTheRateForItsDurationThenFinishes) {
    ParticleConfig config = steadyConfig();
    config.maxParticles = 14;
    config.lifespan = 2.0f;
    config.duration = 1.04f;
    ParticleEmitter emitter(config, kSeed);
    EXPECT_FLOAT_EQ(emitter.getEmissionRate(), 7.0f);

    runFrames(emitter, 62 * kFrame);
    EXPECT_TRUE(emitter.isActive());
    emitter.update(kFrame, Vec2::ZERO);
    EXPECT_FALSE(emitter.isActive());
    EXPECT_EQ(emitter.getParticleCount(), 7u);

    // The seventh particle is born at 1.0 s and lives 2 s. These 114 frames end at 177/60 = 2.95
    // s, just before its death, and the next 12 end at 3.15 s, just after it.
    runFrames(emitter, 1.9f);
    EXPECT_FALSE(emitter.isFinished()) << "the last particles still live";
    runFrames(emitter, 0.2f);
    EXPECT_TRUE(emitter.isFinished());
}

TEST(ParticleEmitter, AnEndlessEffectKeepsItsPoolFullAndNeverFinishes) {
    ParticleEmitter emitter(steadyConfig(), kSeed);
    runFrames(emitter, 30.0f);
    EXPECT_TRUE(emitter.isActive());
    // In the steady state a death and the birth that replaces it may fall in neighbouring frames,
    // so the count may dip by one.
    EXPECT_GE(emitter.getParticleCount(), 9u);
    EXPECT_LE(emitter.getParticleCount(), 10u);
}

// One particle a second, ten seconds of life each.
TEST(ParticleEmitter, ALongFrameAgesEachNewbornFromItsBirthAndNeverOverfillsThePool) {
    ParticleConfig config = steadyConfig();
    config.lifespan = 10.0f;
    ParticleEmitter emitter(config, kSeed);
    emitter.update(5.5f, Vec2::ZERO);
    ASSERT_EQ(emitter.getParticleCount(), 5u);
    std::vector<float> lives;
    for (const Particle& p : emitter.getParticles()) {
        lives.push_back(p.timeToLive);
    }
    // Sorted because the test makes no demand on the order of particles in the pool.
    std::sort(lives.begin(), lives.end());
    // Births fall at 1, 2, 3, 4 and 5 s. When the frame ends at 5.5 s the first has lived 4.5 s
    // and has 5.5 s left, while the last has lived 0.5 s and has 9.5 s left.
    const std::vector<float> expected = {5.5f, 6.5f, 7.5f, 8.5f, 9.5f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(lives[i], expected[i], 1e-4f);
    }

    // The clock ends at 1005.5 s. Particles born from 996 to 1005 s are still alive, which is ten
    // and fills the pool exactly.
    emitter.update(1000.0f, Vec2::ZERO);
    EXPECT_EQ(emitter.getParticleCount(), 10u) << "those born in the last ten seconds live";
}

// While the pool is full no emission credit builds up, so a death is refilled at the steady rate
// (one particle per 0.1 s) rather than at once.
TEST(ParticleEmitter, AFullPoolRefillsAtTheRateNotInABurst) {
    ParticleEmitter emitter(steadyConfig(), kSeed);
    // Shrinks the pool but leaves the rate at 10 a second, so the two places are taken at 0.1 and
    // 0.2 s and the emitter then waits for a death at about 1.1 s.
    emitter.setTotalParticles(2);
    runFrames(emitter, 1.0f);
    ASSERT_EQ(emitter.getParticleCount(), 2u);
    int frame = 0;
    // Steps up to the first death. The limit of 60 frames keeps a failing emitter from looping
    // forever, and the ASSERT after the loop tells the two outcomes apart.
    while (emitter.getParticleCount() == 2u && frame++ < 60) {
        emitter.update(kFrame, Vec2::ZERO);
    }
    ASSERT_EQ(emitter.getParticleCount(), 1u);
    // Three frames are 0.05 s, half an interval. Stored credit would have filled the gap by now,
    // and the second particle dies only about 0.1 s after the first.
    runFrames(emitter, 3 * kFrame);
    EXPECT_EQ(emitter.getParticleCount(), 1u);
}

TEST(ParticleEmitter, ZeroLifeEmitsNothingYetStillEnds) {
    ParticleConfig config = steadyConfig();
    config.lifespan = 0.0f;
    config.duration = 0.5f;
    ParticleEmitter emitter(config, kSeed);
    // The 0.6 s reach past the duration of 0.5 s, so the effect has to end on its clock alone,
    // with no particle ever born.
    runFrames(emitter, 0.6f);
    EXPECT_TRUE(emitter.isFinished());

    // Half of the lives come out at zero or below; those particles are never born.
    config = steadyConfig();
    config.lifespan = 0.01f;
    config.lifespanVariance = 0.02f;
    config.finishSize = 30.0f;
    // The rate is 1000 / 0.01 = 100000 a second, or about 1667 births in a frame, so the pool
    // limit is under pressure as well.
    config.maxParticles = 1000;
    ParticleEmitter flicker(config, kSeed);
    for (int i = 0; i < 120; ++i) {
        flicker.update(kFrame, Vec2::ZERO);
        for (const Particle& p : flicker.getParticles()) {
            // Size, colour and spin change over a life that may last only a tiny part of a frame;
            // none of them may turn infinite or NaN.
            ASSERT_TRUE(std::isfinite(p.size) && std::isfinite(p.color.a) && std::isfinite(p.spin));
        }
    }
}

TEST(ParticleEmitter, ResetRestartsAndStopLetsParticlesPlayOut) {
    ParticleConfig config = steadyConfig();
    config.duration = 0.5f;
    ParticleEmitter emitter(config, kSeed);
    runFrames(emitter, 0.3f);
    ASSERT_GT(emitter.getParticleCount(), 0u);

    emitter.stop();
    const std::size_t alive = emitter.getParticleCount();
    emitter.update(kFrame, Vec2::ZERO);
    EXPECT_FALSE(emitter.isActive());
    // At about 0.32 s no particle has reached its life of 1 s, so an unchanged count shows both
    // that stopping kills none and that no more are born.
    EXPECT_EQ(emitter.getParticleCount(), alive);

    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    EXPECT_EQ(emitter.getParticleCount(), 0u);
    // Without a restart the clock would stand at about 0.77 s, past the duration of 0.5 s, and the
    // emitter would be inactive.
    runFrames(emitter, 0.45f);
    EXPECT_TRUE(emitter.isActive()) << "the duration counts again from the reset";
}

TEST(ParticleEmitter, ShrinkingThePoolDropsTheSurplus) {
    ParticleEmitter emitter(steadyConfig(), kSeed);
    runFrames(emitter, 1.0f);
    emitter.setTotalParticles(3);
    // Checked before any further update: the surplus goes at once instead of dying out.
    EXPECT_EQ(emitter.getParticleCount(), 3u);
    // Two seconds outlast every particle that survived the cut, so the new limit is also tested on
    // a fresh generation.
    runFrames(emitter, 2.0f);
    EXPECT_LE(emitter.getParticleCount(), 3u);
    EXPECT_FLOAT_EQ(emitter.getEmissionRate(), 10.0f);
}

TEST(ParticleEmitter, RecordsTheOriginOfBirth) {
    ParticleEmitter emitter(steadyConfig(), kSeed);
    // Nine frames reach 0.15 s and cover the birth at 0.1 s; the next nine reach 0.3 s and cover
    // the one at 0.2 s, so each origin gets at least one particle.
    runFrames(emitter, 0.15f, Vec2(5.0f, 6.0f));
    runFrames(emitter, 0.15f, Vec2(50.0f, 60.0f));
    ASSERT_GE(emitter.getParticleCount(), 2u);
    int early = 0, late = 0;
    for (const Particle& p : emitter.getParticles()) {
        early += p.origin == Vec2(5.0f, 6.0f);
        late += p.origin == Vec2(50.0f, 60.0f);
    }
    EXPECT_GT(early, 0);
    EXPECT_GT(late, 0);
    // The two groups must add up to the whole pool, so no particle carries a blend of the two
    // origins or follows the emitter after its birth.
    EXPECT_EQ(early + late, static_cast<int>(emitter.getParticleCount()));
}

// Builds a new emitter for each call and gives angle, speed and size a variance; without any, the
// seed would have nothing to change.
std::vector<Particle> particlesAfter(std::uint32_t seed, float seconds) {
    ParticleConfig config = steadyConfig();
    config.angleVariance = 180.0f;
    config.gravityMode.speed = 50.0f;
    config.gravityMode.speedVariance = 20.0f;
    config.startSizeVariance = 5.0f;
    ParticleEmitter emitter(config, seed);
    runFrames(emitter, seconds);
    return emitter.getParticles();
}

TEST(ParticleEmitter, TheSameSeedReplaysTheSameEffect) {
    const std::vector<Particle> first = particlesAfter(kSeed, 2.0f);
    const std::vector<Particle> again = particlesAfter(kSeed, 2.0f);
    const std::vector<Particle> other = particlesAfter(kSeed + 1, 2.0f);
    ASSERT_EQ(first.size(), again.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance: the same seed and the same steps must give
        // identical floats.
        EXPECT_EQ(first[i].position, again[i].position);
        EXPECT_EQ(first[i].size, again[i].size);
    }
    EXPECT_NE(first.front().position, other.front().position);
}

// One row of the motion table: configure adjusts the config before the emitter is built, seconds
// is how long the particle is followed after its birth, and check judges it at the end.
struct Motion {
    const char* name;
    std::function<void(ParticleConfig&)> configure;
    float seconds;
    std::function<void(const Particle&)> check;
};

// One particle, born in the first frame and followed for a while.
TEST(ParticleEmitter, MovesParticlesTheWayTheAuthoringToolShowsThem) {
    const float tolerance = 1.0f;
    // Upward speed 100 for 0.5 s gives 50. Gravity of -100 for 1 s gives exactly -50 on paper, but
    // updating velocity before position in 60 steps gives about -50.83, hence the check for less
    // than -50 within the tolerance. The radial push adds about 12.5 points in 0.5 s, so the
    // particle ends beyond 10 wherever it started. A positive cross product of position and
    // velocity means a counter-clockwise turn. Heading up is 90 degrees counter-clockwise, so the
    // clockwise spin is -90.
    const std::vector<Motion> cases = {
        {"angle 90 with speed heads up",
         [](ParticleConfig& c) {
             c.angle = 90.0f;
             c.gravityMode.speed = 100.0f;
         },
         0.5f, [&](const Particle& p) { EXPECT_TRUE(p.position.fuzzyEquals(Vec2(0.0f, 50.0f), tolerance)); }},
        {"gravity pulls, velocity integrated first",
         [](ParticleConfig& c) { c.gravityMode.gravity = Vec2(0.0f, -100.0f); }, 1.0f,
         [&](const Particle& p) {
             EXPECT_NEAR(p.position.y, -50.0f, tolerance);
             EXPECT_LT(p.position.y, -50.0f);
         }},
        {"positive radial acceleration pushes away",
         [](ParticleConfig& c) {
             c.positionVariance = Vec2(10.0f, 0.0f);
             c.gravityMode.radialAcceleration = 100.0f;
         },
         0.5f,
         [](const Particle& p) {
             EXPECT_GT(std::fabs(p.position.x), 10.0f);
             EXPECT_FLOAT_EQ(p.position.y, 0.0f);
         }},
        {"positive tangential acceleration turns counter-clockwise",
         [](ParticleConfig& c) {
             c.positionVariance = Vec2(10.0f, 10.0f);
             c.gravityMode.tangentialAcceleration = 100.0f;
         },
         0.2f, [](const Particle& p) { EXPECT_GT(p.position.cross(p.velocity), 0.0f); }},
        {"rotationIsDir faces the velocity, clockwise degrees",
         [](ParticleConfig& c) {
             c.angle = 90.0f;
             c.gravityMode.speed = 10.0f;
             c.gravityMode.rotationIsDirection = true;
         },
         0.2f, [](const Particle& p) { EXPECT_NEAR(p.spin, -90.0f, 0.01f); }},
        {"radius mode sits opposite its angle and shrinks towards the end radius",
         [](ParticleConfig& c) {
             c.mode = eng::ParticleEmitterMode::Radius;
             c.lifespan = 2.0f;
             c.maxParticles = 20;
             c.radiusMode.startRadius = 100.0f;
             c.radiusMode.endRadius = 0.0f;
             c.radiusMode.rotatePerSecond = 90.0f;
         },
         1.0f,
         [&](const Particle& p) {
             // About 90 degrees turned from angle 0 and half way in: opposite of (0, 50).
             EXPECT_TRUE(p.position.fuzzyEquals(Vec2(0.0f, -50.0f), 2.0f * tolerance));
         }},
    };
    for (const Motion& motion : cases) {
        SCOPED_TRACE(motion.name);
        ParticleConfig config = steadyConfig();
        config.maxParticles = 1;
        config.lifespan = 0.05f;
        // Emission ends with the first frame, so no second particle can take the place of the one
        // being followed.
        config.duration = 0.0f;
        motion.configure(config);
        config.maxParticles = 1;
        // Runs after configure and keeps the particle alive at least a second beyond the check.
        // The radius row asks for 2 s and max(2, 1 + 1) leaves it at 2, so its check at 1 s falls
        // half way through life.
        config.lifespan = std::max(config.lifespan, motion.seconds + 1.0f);
        // The single particle is born at the very end of the first frame.
        ParticleEmitter emitter(config, kSeed);
        // One full interval brings the single birth; the extra 1e-5 s keeps rounding from leaving
        // it just short. The newborn has then hardly aged, so the seconds that follow are its
        // whole motion.
        emitter.update(1.0f / config.emissionRate() + 1e-5f, Vec2::ZERO);
        ASSERT_EQ(emitter.getParticleCount(), 1u);
        runFrames(emitter, motion.seconds);
        ASSERT_EQ(emitter.getParticleCount(), 1u);
        motion.check(emitter.getParticles().front());
    }
}

TEST(ParticleEmitter, ColourSizeAndSpinRunLinearlyOverLife) {
    ParticleConfig config = steadyConfig();
    config.maxParticles = 1;
    config.lifespan = 1.0f;
    config.duration = 0.0f;
    config.startColor = eng::Color4F(1.0f, 0.0f, 0.0f, 1.0f);
    config.finishColor = eng::Color4F(0.0f, 0.0f, 1.0f, 0.0f);
    config.startSize = 10.0f;
    config.finishSize = 30.0f;
    config.endSpin = 90.0f;
    ParticleEmitter halfWay(config, kSeed);
    // The birth falls at 1 s, so the particle is already one frame old here. The next run adds 29
    // frames, which makes 30 frames or 0.5 s, half of its life.
    halfWay.update(1.0f + kFrame, Vec2::ZERO);
    ASSERT_EQ(halfWay.getParticleCount(), 1u);
    runFrames(halfWay, 0.5f - kFrame);
    const Particle& p = halfWay.getParticles().front();
    // One frame is 1/60 = 0.017 of this life, so the tolerance allows for an error of about one
    // frame and no more.
    const float tolerance = 0.02f;
    EXPECT_NEAR(p.color.r, 0.5f, tolerance);
    EXPECT_NEAR(p.color.b, 0.5f, tolerance);
    EXPECT_NEAR(p.color.a, 0.5f, tolerance);
    EXPECT_NEAR(p.size, 20.0f, 20.0f * tolerance);
    EXPECT_NEAR(p.spin, 45.0f, 45.0f * tolerance);
}

TEST(ParticleEmitter, VariedStartValuesStayInRange) {
    ParticleConfig config = steadyConfig();
    config.maxParticles = 200;
    config.startColor = eng::Color4F(0.9f, 0.1f, 0.5f, 0.5f);
    // Wide enough to leave the valid range without a clamp: red could reach 0.9 + 0.5 = 1.4, green
    // 0.1 - 0.5 = -0.4, and the size 2 - 10 = -8.
    config.startColorVariance = eng::Color4F(0.5f, 0.5f, 0.5f, 0.5f);
    config.startSize = 2.0f;
    config.startSizeVariance = 10.0f;
    config.finishColor = config.startColor;
    ParticleEmitter emitter(config, kSeed);
    // Stops a frame short of the first lifetime. At 200 births a second about 196 particles exist
    // by then, and none has died of age.
    runFrames(emitter, 1.0f - kFrame);
    ASSERT_GT(emitter.getParticleCount(), 150u);
    bool variedColour = false;
    for (const Particle& p : emitter.getParticles()) {
        EXPECT_GE(p.size, 0.0f);
        EXPECT_LE(p.color.r, 1.0f);
        EXPECT_GE(p.color.g, 0.0f);
        // Proves that the variance is applied at all; the range checks alone would also pass if
        // every particle had the plain start colour of 0.5 blue.
        variedColour = variedColour || p.color.b < 0.3f;
    }
    EXPECT_TRUE(variedColour);
}

} // namespace
