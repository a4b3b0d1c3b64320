/*
 * Feeds small plist texts through the real plist reader into ParticleConfigReader and checks the
 * resulting config along with the warnings logged on the way. The tests cover a full dictionary, a
 * nearly empty one, a table of doubtful values and a root of the wrong type. A doubtful value does
 * not make the read fail: it is replaced and the log names its key, whereas a root that is no
 * dictionary is refused outright. Silence is checked as strictly as warnings are.
 */
#include "engine/particles/ParticleConfigReader.hpp"

#include "engine/platform/PlistReader.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::ParticleConfig;
using eng::ParticleConfigReader;
using eng::ParticleEmitterMode;

// GoogleTest builds a new fixture for each test, so the log starts empty in each one; only a test
// that reads several dictionaries has to clear it between them.
class ParticleConfigReaderTest : public ::testing::Test {
protected:
    // Wraps the body in a plist and a dict, so a test writes only the keys it cares about. Both
    // reads are expected to succeed, even for doubtful values. The checks are EXPECT rather than
    // ASSERT because ASSERT returns without a value and cannot be used in a function that returns
    // a config.
    ParticleConfig read(const std::string& dictBody) {
        eng::Value root;
        const std::string text = "<plist version=\"1.0\"><dict>" + dictBody + "</dict></plist>";
        EXPECT_TRUE(eng::PlistReader::readString(text, "effect.plist", root));
        ParticleConfig config;
        EXPECT_TRUE(ParticleConfigReader::read(root, "effect.plist", config));
        return config;
    }

    // Asks for the file name together with the key, since a warning should tell which file to mend
    // as well as which entry.
    bool logged(const std::string& key) const { return logs.contains({"effect.plist", key}); }

    test::LogCapture logs;
};

// Every key carries its own value, so a misspelt key or a swapped field shows.
TEST_F(ParticleConfigReaderTest, MapsEveryKeyToItsField) {
    // The dictionary holds the keys of both gravity and radius mode. With emitterType 1 the
    // gravity fields must still be filled, so the mode does not decide which keys are read.
    const ParticleConfig c = read(R"(
      <key>emitterType</key><real>1</real> <key>maxParticles</key><integer>120</integer>
      <key>duration</key><real>2.5</real>
      <key>particleLifespan</key><real>1.5</real> <key>particleLifespanVariance</key><real>0.25</real>
      <key>angle</key><real>30</real> <key>angleVariance</key><real>5</real>
      <key>sourcePositionVariancex</key><real>7</real> <key>sourcePositionVariancey</key><real>8</real>
      <key>startParticleSize</key><real>40</real> <key>startParticleSizeVariance</key><real>4</real>
      <key>finishParticleSize</key><real>10</real> <key>finishParticleSizeVariance</key><real>1</real>
      <key>rotationStart</key><real>11</real> <key>rotationStartVariance</key><real>12</real>
      <key>rotationEnd</key><real>13</real> <key>rotationEndVariance</key><real>14</real>
      <key>startColorRed</key><real>0.1</real> <key>startColorGreen</key><real>0.2</real>
      <key>startColorBlue</key><real>0.3</real> <key>startColorAlpha</key><real>0.4</real>
      <key>startColorVarianceRed</key><real>0.05</real> <key>startColorVarianceAlpha</key><real>0.06</real>
      <key>finishColorRed</key><real>0.5</real> <key>finishColorGreen</key><real>0.6</real>
      <key>finishColorBlue</key><real>0.7</real> <key>finishColorAlpha</key><real>0.8</real>
      <key>finishColorVarianceBlue</key><real>0.07</real>
      <key>blendFuncSource</key><integer>1</integer> <key>blendFuncDestination</key><integer>1</integer>
      <key>textureFileName</key><string>spark.png</string>
      <key>textureImageData</key><string>H4sI</string> <key>yCoordFlipped</key><integer>-1</integer>
      <key>gravityx</key><real>-3</real> <key>gravityy</key><real>-98</real>
      <key>speed</key><real>150</real> <key>speedVariance</key><real>20</real>
      <key>radialAcceleration</key><real>21</real> <key>radialAccelVariance</key><real>22</real>
      <key>tangentialAcceleration</key><real>23</real> <key>tangentialAccelVariance</key><real>24</real>
      <key>rotationIsDir</key><true/>
      <key>maxRadius</key><real>200</real> <key>maxRadiusVariance</key><real>25</real>
      <key>minRadius</key><real>15</real> <key>minRadiusVariance</key><real>2</real>
      <key>rotatePerSecond</key><real>90</real> <key>rotatePerSecondVariance</key><real>9</real>
      <key>configName</key><string>ignored</string>)");

    EXPECT_EQ(c.mode, ParticleEmitterMode::Radius);
    EXPECT_EQ(c.maxParticles, 120);
    EXPECT_FLOAT_EQ(c.duration, 2.5f);
    EXPECT_FLOAT_EQ(c.lifespan, 1.5f);
    EXPECT_FLOAT_EQ(c.lifespanVariance, 0.25f);
    // Derived, with no key of its own: 120 particles / 1.5 s of life = 80 a second. The lifespan
    // variance plays no part in it.
    EXPECT_FLOAT_EQ(c.emissionRate(), 80.0f);
    EXPECT_FLOAT_EQ(c.angle, 30.0f);
    EXPECT_FLOAT_EQ(c.angleVariance, 5.0f);
    EXPECT_EQ(c.positionVariance, eng::Vec2(7.0f, 8.0f));
    EXPECT_FLOAT_EQ(c.startSize, 40.0f);
    EXPECT_FLOAT_EQ(c.startSizeVariance, 4.0f);
    EXPECT_FLOAT_EQ(c.finishSize, 10.0f);
    EXPECT_FLOAT_EQ(c.finishSizeVariance, 1.0f);
    EXPECT_FLOAT_EQ(c.startSpin, 11.0f);
    EXPECT_FLOAT_EQ(c.startSpinVariance, 12.0f);
    EXPECT_FLOAT_EQ(c.endSpin, 13.0f);
    EXPECT_FLOAT_EQ(c.endSpinVariance, 14.0f);
    EXPECT_EQ(c.startColor, eng::Color4F(0.1f, 0.2f, 0.3f, 0.4f));
    // Green and blue have no variance key in the dictionary, so they come out as zero while red
    // and alpha keep their values.
    EXPECT_EQ(c.startColorVariance, eng::Color4F(0.05f, 0.0f, 0.0f, 0.06f));
    EXPECT_EQ(c.finishColor, eng::Color4F(0.5f, 0.6f, 0.7f, 0.8f));
    EXPECT_EQ(c.finishColorVariance, eng::Color4F(0.0f, 0.0f, 0.07f, 0.0f));
    EXPECT_EQ(c.blendFunc, eng::BlendFunc(eng::BlendFactor::One, eng::BlendFactor::One));
    EXPECT_EQ(c.textureFileName, "spark.png");
    // The embedded picture stays the text it was in the plist; reading the config does not decode
    // it.
    EXPECT_EQ(c.textureImageData, "H4sI");
    // The key holds -1 here, which must count as flipped. An absent key counts as not flipped, as
    // the next test shows.
    EXPECT_TRUE(c.textureFlippedVertically);
    EXPECT_EQ(c.gravityMode.gravity, eng::Vec2(-3.0f, -98.0f));
    EXPECT_FLOAT_EQ(c.gravityMode.speed, 150.0f);
    EXPECT_FLOAT_EQ(c.gravityMode.speedVariance, 20.0f);
    EXPECT_FLOAT_EQ(c.gravityMode.radialAcceleration, 21.0f);
    EXPECT_FLOAT_EQ(c.gravityMode.radialAccelerationVariance, 22.0f);
    EXPECT_FLOAT_EQ(c.gravityMode.tangentialAcceleration, 23.0f);
    EXPECT_FLOAT_EQ(c.gravityMode.tangentialAccelerationVariance, 24.0f);
    EXPECT_TRUE(c.gravityMode.rotationIsDirection);
    // The maximum radius is where a particle starts and the minimum is where it ends, so the
    // format's max and min become start and end.
    EXPECT_FLOAT_EQ(c.radiusMode.startRadius, 200.0f);
    EXPECT_FLOAT_EQ(c.radiusMode.startRadiusVariance, 25.0f);
    EXPECT_FLOAT_EQ(c.radiusMode.endRadius, 15.0f);
    EXPECT_FLOAT_EQ(c.radiusMode.endRadiusVariance, 2.0f);
    EXPECT_FLOAT_EQ(c.radiusMode.rotatePerSecond, 90.0f);
    EXPECT_FLOAT_EQ(c.radiusMode.rotatePerSecondVariance, 9.0f);
    // Also shows that configName, a key with no field in the config, is passed over without a
    // warning. The message after << is evaluated only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
}

TEST_F(ParticleConfigReaderTest, AbsentKeysTakeTheFormatsDefaults) {
    // The lifespan is given because leaving it out can draw a warning of its own, as the "no
    // emission rate" row further down shows, and this test wants a silent log.
    const ParticleConfig c = read("<key>particleLifespan</key><real>1</real>");
    EXPECT_EQ(c.mode, ParticleEmitterMode::Gravity);
    EXPECT_EQ(c.blendFunc, eng::BlendFunc(eng::BlendFactor::SrcAlpha, eng::BlendFactor::OneMinusSrcAlpha));
    EXPECT_FALSE(c.textureFlippedVertically);
    EXPECT_FALSE(c.gravityMode.rotationIsDirection);
    EXPECT_FLOAT_EQ(c.duration, 0.0f);
    // A duration of zero is a real length of time; it must not be taken for the endless marker,
    // which is negative.
    EXPECT_FALSE(c.isEndless());
    EXPECT_FLOAT_EQ(c.finishSize, 0.0f);
    EXPECT_EQ(c.maxParticles, 0);
    EXPECT_TRUE(logs.lines().empty());
}

// One row of the table below: the dictionary body to read, the key the log must name, and a check
// that runs on the config after the read.
struct DoubtfulField {
    const char* name;
    std::string dictBody;
    // Empty: no warning expected.
    std::string warnedKey;
    std::function<void(const ParticleConfig&)> check;
};

TEST_F(ParticleConfigReaderTest, ReplacesDoubtfulValuesAndNamesTheKey) {
    // Put in front of most rows so that a missing lifespan does not add a warning to the one under
    // test. The rows about the lifespan itself leave it out.
    const std::string life = "<key>particleLifespan</key><real>1</real>";
    // Finite numbers outside their range are moved to the nearest bound: a colour of 255 becomes
    // 1, -0.5 becomes 0, and 1e12 particles become kMaxParticles. Values with no sensible nearest
    // bound fall back to the default instead: nan, -inf and a dictionary give 0, and blend factor
    // 5 gives SrcAlpha. A lifespan of 1e-30 with 10 particles would mean a rate of 1e31, so the
    // rate is 0. An empty integer and " 40 " with its spaces are accepted without a warning.
    const std::vector<DoubtfulField> cases = {
        {"colour on a 0..255 scale", life + "<key>startColorRed</key><real>255</real>", "startColorRed",
         [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.startColor.r, 1.0f); }},
        {"negative colour", life + "<key>finishColorVarianceAlpha</key><real>-0.5</real>",
         "finishColorVarianceAlpha",
         [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.finishColorVariance.a, 0.0f); }},
        {"negative pool", life + "<key>maxParticles</key><integer>-5</integer>", "maxParticles",
         [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, 0); }},
        {"huge pool", life + "<key>maxParticles</key><real>1e12</real>", "maxParticles",
         [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, ParticleConfigReader::kMaxParticles); }},
        {"empty integer", life + "<key>maxParticles</key><integer></integer>", "",
         [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, 0); }},
        {"number as a string", life + "<key>maxParticles</key><string> 40 </string>", "",
         [](const ParticleConfig& c) { EXPECT_EQ(c.maxParticles, 40); }},
        {"unknown emitter type", life + "<key>emitterType</key><integer>7</integer>", "emitterType",
         [](const ParticleConfig& c) { EXPECT_EQ(c.mode, ParticleEmitterMode::Gravity); }},
        {"negative duration other than -1", life + "<key>duration</key><real>-3</real>", "duration",
         [](const ParticleConfig& c) { EXPECT_TRUE(c.isEndless()); }},
        {"endless duration", life + "<key>duration</key><integer>-1</integer>", "",
         [](const ParticleConfig& c) { EXPECT_TRUE(c.isEndless()); }},
        {"no emission rate", "<key>maxParticles</key><integer>10</integer>", "particleLifespan",
         [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.emissionRate(), 0.0f); }},
        {"negative lifespan",
         "<key>particleLifespan</key><real>-2</real><key>maxParticles</key><integer>10</integer>",
         "particleLifespan", [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.emissionRate(), 0.0f); }},
        {"lifespan under a millisecond",
         "<key>particleLifespan</key><real>1e-30</real><key>maxParticles</key><integer>10</integer>",
         "particleLifespan", [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.emissionRate(), 0.0f); }},
        {"unknown blend factor", life + "<key>blendFuncSource</key><integer>5</integer>", "blendFuncSource",
         [](const ParticleConfig& c) { EXPECT_EQ(c.blendFunc.src, eng::BlendFactor::SrcAlpha); }},
        {"not a number", life + "<key>speed</key><real>nan</real>", "speed",
         [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.gravityMode.speed, 0.0f); }},
        {"infinite", life + "<key>gravityy</key><real>-inf</real>", "gravityy",
         [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.gravityMode.gravity.y, 0.0f); }},
        {"enormous", life + "<key>angle</key><real>1e30</real>", "angle",
         [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.angle, ParticleConfigReader::kMaxMagnitude); }},
        {"dictionary where a number belongs", life + "<key>speed</key><dict/>", "speed",
         [](const ParticleConfig& c) { EXPECT_FLOAT_EQ(c.gravityMode.speed, 0.0f); }},
    };
    for (const DoubtfulField& field : cases) {
        SCOPED_TRACE(field.name);
        // A line left by the previous row could satisfy this row's key or break its demand for
        // silence.
        logs.clear();
        field.check(read(field.dictBody));
        // A silent row demands an empty log. A row with a key only asks that the key be named, so
        // further lines do not fail it.
        if (field.warnedKey.empty()) {
            EXPECT_TRUE(logs.lines().empty()) << logs.lines().front();
        } else {
            EXPECT_TRUE(logged(field.warnedKey));
        }
    }
}

TEST_F(ParticleConfigReaderTest, RejectsARootThatIsNoDictionary) {
    eng::Value root;
    // The text is a valid plist, so the refusal has to come from the config reader. ASSERT stops
    // the test here if parsing fails, as root would then not hold the array the test is about.
    ASSERT_TRUE(eng::PlistReader::readString("<plist><array/></plist>", "effect.plist", root));
    ParticleConfig config;
    EXPECT_FALSE(ParticleConfigReader::read(root, "effect.plist", config));
    // The helper looks for any text beside the file name; here it is a word of the message rather
    // than a key.
    EXPECT_TRUE(logged("dictionary"));
}

} // namespace
