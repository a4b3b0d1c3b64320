/*
 * Checks the binary skeleton reader against the JSON reader and against damaged input. Matching
 * exports are loaded through both readers, posed at the same times and compared bone by bone and
 * slot by slot, so the JSON result serves as the reference. The remaining tests check that a
 * file's content decides which reader it gets, and that cut or altered bytes give null and a log
 * line naming the file.
 */
#include "engine/skeleton/SkeletonBinary.hpp"

#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "skeleton/SkeletonFixtures.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// An absolute tolerance, as decimal text and binary floats need not round to the same last digit.
constexpr float kTolerance = 1e-4f;

// rig42.skel and rig38.skel (written by make_fixtures.py) are binary exports of rig4.json and
// rig38.json: bones under an IK constraint, a dark-tinted region, a deformed mesh, an event.
struct Export {
    const char* binary;
    const char* json;
};
// A pair added here goes through both the pose comparison and the truncation test, so it must have
// the slots, constraint and "wave" animation that the comparison expects.
const Export kExports[] = {{"rig42.skel", "rig4.json"}, {"rig38.skel", "rig38.json"}};

// The name isn't opened as a file; it is what the log lines call these bytes. Scale 1 keeps
// lengths as stored, to match the JSON side.
std::shared_ptr<eng::SkeletonData> readBinary(const std::string& bytes, const char* name) {
    return eng::SkeletonBinary::read(bytes, name, 1.0f, {});
}

// Both skeletons are indexed by the JSON side's counts, so the caller must first check that the
// counts agree. Both must also have had updateWorldTransform called, because the bone values read
// here are its results.
void expectSamePose(const eng::Skeleton& fromBinary, const eng::Skeleton& fromJson, const std::string& where) {
    for (std::size_t i = 0; i < fromJson.getBones().size(); ++i) {
        const eng::Bone& a = fromBinary.getBones()[i];
        const eng::Bone& b = fromJson.getBones()[i];
        const float binaryValues[] = {a.getA(), a.getB(), a.getC(), a.getD(), a.getWorldX(), a.getWorldY()};
        const float jsonValues[] = {b.getA(), b.getB(), b.getC(), b.getD(), b.getWorldX(), b.getWorldY()};
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(binaryValues[k], jsonValues[k], kTolerance) << where << " bone " << b.getData().name;
        }
    }
    for (std::size_t i = 0; i < fromJson.getSlots().size(); ++i) {
        const eng::Slot& a = fromBinary.getSlots()[i];
        const eng::Slot& b = fromJson.getSlots()[i];
        const std::string slot = where + " slot " + b.getData().name;
        EXPECT_NEAR(a.getColor().r, b.getColor().r, kTolerance) << slot;
        EXPECT_NEAR(a.getColor().a, b.getColor().a, kTolerance) << slot;
        EXPECT_NEAR(a.getDarkColor().g, b.getDarkColor().g, kTolerance) << slot;
        // These stop the helper early: the loop indexes both deform arrays by one length, and the
        // names below are read through the attachment pointers. Every slot therefore needs an
        // attachment at each time compared.
        ASSERT_EQ(a.getDeform().size(), b.getDeform().size()) << slot;
        for (std::size_t v = 0; v < a.getDeform().size(); ++v) {
            EXPECT_NEAR(a.getDeform()[v], b.getDeform()[v], kTolerance) << slot;
        }
        ASSERT_NE(a.getAttachment(), nullptr) << slot;
        EXPECT_EQ(a.getAttachment()->getName(), b.getAttachment()->getName()) << slot;
    }
}

TEST(SkeletonBinary, ABinaryAndAJsonExportGiveTheSamePoseAtTheSameTime) {
    for (const Export& files : kExports) {
        // A fresh capture for each pair, so the check for an empty log covers only these two
        // files.
        test::LogCapture log;
        const auto binary = readBinary(test::readFixture(files.binary), files.binary);
        const auto json = test::loadSkeleton(files.json);
        ASSERT_NE(binary, nullptr) << files.binary << ": " << (log.lines().empty() ? "" : log.lines()[0]);
        ASSERT_NE(json, nullptr) << files.json;
        // The streamed message is evaluated only when the check fails, which is when a first line
        // exists.
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
        EXPECT_EQ(binary->version, json->version);
        EXPECT_FLOAT_EQ(binary->width, json->width);
        ASSERT_EQ(binary->bones.size(), json->bones.size());
        ASSERT_EQ(binary->slots.size(), json->slots.size());
        // Compared with fixed values rather than with the JSON data, so a feature that both
        // readers dropped would still show up. The bend direction of -1 also tests that a sign
        // survives.
        EXPECT_TRUE(binary->slots[0].hasDarkColor);
        EXPECT_EQ(binary->slots[1].blendMode, eng::SlotBlendMode::Additive);
        ASSERT_EQ(binary->ikConstraints.size(), 1u);
        EXPECT_EQ(binary->ikConstraints[0].bendDirection, -1);
        const eng::AnimationClip* binaryWave = binary->findAnimation("wave");
        const eng::AnimationClip* jsonWave = json->findAnimation("wave");
        ASSERT_NE(binaryWave, nullptr) << files.binary;
        EXPECT_FLOAT_EQ(binaryWave->getDuration(), jsonWave->getDuration());
        ASSERT_EQ(binaryWave->getEvents().getEvents().size(), 1u);
        EXPECT_EQ(binaryWave->getEvents().getEvents()[0].intValue, 7);

        eng::Skeleton fromBinary(binary);
        eng::Skeleton fromJson(json);
        for (const float time : {0.0f, 0.3f, 0.6f, 1.0f}) {
            for (eng::Skeleton* skeleton : {&fromBinary, &fromJson}) {
                // The order matters: the reset removes what the previous time left behind, apply
                // sets the local values for this time, and updateWorldTransform derives from them
                // the world values being compared.
                skeleton->setToSetupPose();
                (skeleton == &fromBinary ? binaryWave : jsonWave)->apply(*skeleton, time);
                skeleton->updateWorldTransform();
            }
            expectSamePose(fromBinary, fromJson, std::string(files.binary) + " at " + std::to_string(time));
        }
    }
}

TEST(SkeletonBinary, TheLoaderPicksTheReaderByTheFilesContent) {
    test::LogCapture log;
    EXPECT_TRUE(eng::SkeletonBinary::looksBinary(test::readFixture("rig42.skel")));
    EXPECT_TRUE(eng::SkeletonBinary::looksBinary(test::readFixture("rig38.skel")));
    EXPECT_FALSE(eng::SkeletonBinary::looksBinary(" \n{\"bones\": []}"));
    EXPECT_FALSE(eng::SkeletonBinary::looksBinary(test::readFixture("draw.atlas"))) << "text goes to the JSON reader";
    // The file goes through the general loader, not the binary reader directly, so the choice by
    // content is tested as well. Bone 1 has x = 5 in the file, and scale 2 makes it 10.
    const auto data = eng::SkeletonJson::readFile(test::fixturePath("rig42.skel"), 2.0f, nullptr);
    ASSERT_NE(data, nullptr) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_FLOAT_EQ(data->bones[1].x, 10.0f) << "the scale reaches binary lengths";
}

TEST(SkeletonBinary, TruncatedAndOddFilesAreLoggedAndGiveNoData) {
    for (const Export& files : kExports) {
        const std::string whole = test::readFixture(files.binary);
        // Tries every proper prefix, from no bytes to all but the last. The whole file is left out
        // because it is valid. Each cut gets its own capture, so an earlier log line can't satisfy
        // a later check.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            test::LogCapture log;
            EXPECT_EQ(readBinary(whole.substr(0, length), files.binary), nullptr) << files.binary << " cut at "
                                                                                  << length;
            EXPECT_TRUE(log.contains({files.binary})) << files.binary << " cut at " << length;
        }
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* logged;
    };
    std::string wrongVersion = test::readFixture("rig42.skel");
    // Changes one character of the version text and leaves the rest intact, so the version check
    // alone has to refuse the file.
    wrongVersion[10] = '5';
    std::string hugeCount = test::readFixture("rig42.skel");
    // Five bytes replace five, so nothing else moves. The distance from the end belongs to this
    // fixture: if its last section changes, the bytes must be located again.
    hugeCount.replace(hugeCount.size() - 12, 5, "\xff\xff\xff\xff\x0f");
    // The mesh "patch": key, flags (mesh), hull 3, 3 vertices; a hull of 127 would ask for a
    // negative number of triangles.
    std::string longHull = test::readFixture("rig42.skel");
    // A triangulation of n vertices with h on the hull has 2n - h - 2 triangles. Here 3 vertices
    // and hull 3 give 1, while hull 127 would give 6 - 127 - 2 = -123.
    const std::size_t mesh = longHull.find(std::string("\x02\x02\x03\x03", 4));
    // Without a match the index below would be meaningless, so a fixture that no longer holds this
    // byte run stops the test here.
    ASSERT_NE(mesh, std::string::npos);
    longHull[mesh + 2] = '\x7f';
    const Case cases[] = {
        {"an unknown version", wrongVersion, "not a binary export of version"},
        {"a mesh hull longer than its vertices", longHull, "hull is longer than its vertices"},
        {"a count larger than the file", hugeCount, "not a readable binary export"},
        {"noise", std::string(64, '\xa5'), "not a binary export of version"},
    };
    // Both the file name and the reason are looked for, so a file refused for some other reason
    // still fails its case.
    for (const Case& c : cases) {
        test::LogCapture log;
        EXPECT_EQ(readBinary(c.bytes, "odd.skel"), nullptr) << c.what;
        EXPECT_TRUE(log.contains({"odd.skel", c.logged})) << c.what << ": "
                                                         << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

} // namespace
