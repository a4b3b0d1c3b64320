/*
 * Feeds skeleton JSON to the reader, from fixture files and from strings written in the tests, and
 * checks the data, poses and log lines that come out. The timeline tests run once per export
 * layout against one shared table, so both layouts must give the same poses. Each pose is taken on
 * a new skeleton: the animation is applied at a time, the world transforms are updated, and only
 * then are values read. Input that the reader can work round must still give data plus a log line,
 * while a broken bone or slot list, bad JSON or a version that is too new must give null. Tests
 * that look at the log create their LogCapture before the call to the reader.
 */
#include "engine/skeleton/SkeletonJson.hpp"

#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/BoundingBoxAttachment.hpp"
#include "engine/skeleton/ClippingAttachment.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonJson.hpp"
#include "skeleton/SkeletonFixtures.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Absolute tolerance for poses, colours and vertices. It is tight enough to tell 128/255, about
// 0.50196, from a plain 0.5.
constexpr float kTolerance = 1e-3f;

// The pose of the timelines fixture's skeleton at a time: what every timeline kind sets.
struct PoseProbe {
    // The fields are filled by position both in probe() and in kPoseCases, so a change to their
    // order or number has to be made in all three places. Seven floats in a row would swap without
    // a compile error.
    float rotation, x, y, scaleX, scaleY, shearX, shearY;
    std::string s1Attachment;
    eng::Color4F s1, s2, s3;
    std::vector<std::string> drawOrder;
    // World positions as x, y pairs, two floats for each vertex.
    std::vector<float> meshVertices;
};

// Builds a new skeleton on every call, so a pose depends on the given time alone and not on the
// times probed before it. The data has to hold an animation "all", a bone "b" and the slots s1 to
// s3, since the look-ups are dereferenced without a check.
PoseProbe probe(const std::shared_ptr<eng::SkeletonData>& data, float time) {
    eng::Skeleton skeleton(data);
    data->findAnimation("all")->apply(skeleton, time);
    // Must follow apply() and come before the mesh is read: the vertices are computed in world
    // space, from bones that the animation may have just moved.
    skeleton.updateWorldTransform();
    const eng::Bone& b = *skeleton.findBone("b");
    PoseProbe pose{b.getRotation(),
                   b.getX(),
                   b.getY(),
                   b.getScaleX(),
                   b.getScaleY(),
                   b.getShearX(),
                   b.getShearY(),
                   "",
                   {},
                   {},
                   {},
                   {},
                   {}};
    const eng::Attachment* shown = skeleton.findSlot("s1")->getAttachment();
    pose.s1Attachment = shown ? shown->getName() : "(none)";
    pose.s1 = skeleton.findSlot("s1")->getColor();
    pose.s2 = skeleton.findSlot("s2")->getColor();
    pose.s3 = skeleton.findSlot("s3")->getColor();
    // Slots are recorded by name, so an expected order in the table reads as a list of names and
    // does not depend on slot indices.
    for (const eng::Slot* slot : skeleton.getDrawOrder()) {
        pose.drawOrder.push_back(slot->getData().name);
    }
    const eng::Slot& s3 = *skeleton.findSlot("s3");
    // The cast is unchecked, so slot s3 has to show a mesh at every probed time. No case in the
    // table keys its attachment away.
    const auto& mesh = static_cast<const eng::MeshAttachment&>(*s3.getAttachment());
    // The buffer is sized before the call because computeWorldVertices writes through a bare
    // pointer and is given no length.
    pose.meshVertices.resize(static_cast<std::size_t>(mesh.vertexCount) * 2);
    mesh.computeWorldVertices(skeleton, s3, pose.meshVertices.data());
    return pose;
}

// Compares channel by channel, and the label tells which slot and time failed, as many colours are
// checked in one test.
void expectColor(const eng::Color4F& actual, const eng::Color4F& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, kTolerance) << what;
    EXPECT_NEAR(actual.a, expected.a, kTolerance) << what;
}

struct PoseCase {
    float time;
    PoseProbe expected;
};

// An eight-bit channel cannot hold exactly one half. The expected colours use the value that a
// byte of 128 gives, 0.50196, because 0.5 would miss it by more than the tolerance.
const float kHalf = 128.0f / 255.0f;
const float kQuarter = 64.0f / 255.0f;
// Bezier (0.25, 0, 0.75, 1) at a quarter of the time.
const float kBezierQuarter = 0.1823561f;

const PoseCase kPoseCases[] = {
    {0.0f,
     {0,
      0,
      0,
      1,
      1,
      0,
      0,
      "a1",
      {1, 0, 0, 1},
      {1, 1, 1, 1},
      {1, 1, 1, 1},
      {"s1", "s2", "s3"},
      {0, 0, 10, 0, 0, 10}}},
    {0.25f,
     {90 * kBezierQuarter,
      0,
      0,
      1.25f,
      1.5f,
      2.5f,
      5,
      "a1",
      {0.75f, 0, 0.25f, 1 - 0.25f * (1 - kHalf)},
      {1, 1, 1, 1},
      {0.75f, 1, 0.75f, 1},
      {"s1", "s2", "s3"},
      {0, 0, 11, 1.5f, 0, 10}}},
    {0.5f,
     {45,
      0,
      0,
      1.5f,
      2,
      5,
      10,
      "a2",
      {0.5f, 0, 0.5f, 1 - 0.5f * (1 - kHalf)},
      {1, 1, 1, 1},
      {0.5f, 1, 0.5f, 1},
      {"s1", "s2", "s3"},
      {0, 0, 12, 3, 0, 10}}},
    {1.0f,
     {90,
      10,
      20,
      2,
      3,
      10,
      20,
      "a2",
      {0, 0, 1, kHalf},
      {kHalf, kHalf, kHalf, kQuarter},
      {0, 1, 0, 1},
      {"s2", "s3", "s1"},
      {0, 0, 14, 6, 0, 10}}},
    {1.25f,
     {90,
      15,
      25,
      2,
      3,
      10,
      20,
      "a2",
      {0, 0, 1, kHalf},
      {kHalf, kHalf, kHalf, kQuarter},
      {0, 1, 0, 1},
      {"s2", "s3", "s1"},
      {0, 0, 14 + 4 * kBezierQuarter, 6 + 6 * kBezierQuarter, 0, 10}}},
    {1.5f,
     {90,
      20,
      30,
      2,
      3,
      10,
      20,
      "(none)",
      {0, 0, 1, kHalf},
      {kHalf, kHalf, kHalf, kQuarter},
      {0, 1, 0, 1},
      {"s1", "s2", "s3"},
      {0, 0, 14 + 4 * 0.5f, 6 + 6 * 0.5f, 0, 10}}},
    {5.0f,
     {90,
      30,
      40,
      2,
      3,
      10,
      20,
      "(none)",
      {0, 0, 1, kHalf},
      {kHalf, kHalf, kHalf, kQuarter},
      {0, 1, 0, 1},
      {"s1", "s2", "s3"},
      {0, 0, 18, 12, 0, 10}}},
};

// The parameter is the name of a fixture file, which each test loads for itself.
class BothLayoutsTest : public ::testing::TestWithParam<const char*> {};

// Walks the whole table for one layout. Most checks are non-fatal, so one run reports every value
// that is off, at every time.
TEST_P(BothLayoutsTest, EveryTimelineKindPosesAsKeyed) {
    const auto data = test::loadSkeleton(GetParam());
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("all")->getDuration(), 2.0f);
    for (const PoseCase& c : kPoseCases) {
        const PoseProbe pose = probe(data, c.time);
        // Names both the layout and the time, since neither can be told from the line of a failed
        // check inside the loop.
        const std::string at = std::string(GetParam()) + " at " + std::to_string(c.time);
        EXPECT_NEAR(pose.rotation, c.expected.rotation, kTolerance) << at;
        EXPECT_NEAR(pose.x, c.expected.x, kTolerance) << at;
        EXPECT_NEAR(pose.y, c.expected.y, kTolerance) << at;
        EXPECT_NEAR(pose.scaleX, c.expected.scaleX, kTolerance) << at;
        EXPECT_NEAR(pose.scaleY, c.expected.scaleY, kTolerance) << at;
        EXPECT_NEAR(pose.shearX, c.expected.shearX, kTolerance) << at;
        EXPECT_NEAR(pose.shearY, c.expected.shearY, kTolerance) << at;
        EXPECT_EQ(pose.s1Attachment, c.expected.s1Attachment) << at;
        expectColor(pose.s1, c.expected.s1, at + " s1");
        expectColor(pose.s2, c.expected.s2, at + " s2");
        expectColor(pose.s3, c.expected.s3, at + " s3");
        EXPECT_EQ(pose.drawOrder, c.expected.drawOrder) << at;
        // Fatal, unlike the checks above, because the loop below indexes both vectors by the
        // length of the first.
        ASSERT_EQ(pose.meshVertices.size(), c.expected.meshVertices.size()) << at;
        for (std::size_t i = 0; i < pose.meshVertices.size(); ++i) {
            EXPECT_NEAR(pose.meshVertices[i], c.expected.meshVertices[i], kTolerance)
                << at << " vertex value " << i;
        }
    }
}

TEST_P(BothLayoutsTest, EventKeysTakeTheirDefinitionsDefaults) {
    const auto data = test::loadSkeleton(GetParam());
    ASSERT_NE(data, nullptr);
    const auto& events = data->findAnimation("all")->getEvents().getEvents();
    // Also fatal: the lines below index the three events directly.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].getName(), "start");
    EXPECT_FLOAT_EQ(events[0].getTime(), 0.0f);
    // The second key expects the int, float and string of its event's definition. The third
    // expects values of its own, 3 and "done", which shows that a default fills gaps and does not
    // overwrite.
    EXPECT_EQ(events[1].getIntValue(), 7);
    EXPECT_FLOAT_EQ(events[1].getFloatValue(), 0.5f);
    EXPECT_EQ(events[1].getStringValue(), "x");
    EXPECT_EQ(events[2].getIntValue(), 3) << "a key's own value wins";
    EXPECT_EQ(events[2].getStringValue(), "done");
}

// Both files hold the same animation in different layouts. A new layout can be covered by adding
// its file here, provided that it is keyed to give the poses in kPoseCases.
INSTANTIATE_TEST_SUITE_P(Layouts, BothLayoutsTest, ::testing::Values("timelines38.json", "timelines4.json"));

TEST(SkeletonJson, ReadsBonesSlotsSkinsAndSetupBounds) {
    // Loads with a scale other than 1, so that a length left unscaled, or an angle or scale factor
    // multiplied by mistake, shows up as a wrong number.
    const auto data = test::loadSkeleton("pose.json", 2.0f);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->bones.size(), 5u);
    const eng::BoneData& arm = data->bones[static_cast<std::size_t>(data->findBoneIndex("arm"))];
    EXPECT_EQ(arm.parentIndex, data->findBoneIndex("body"));
    EXPECT_FLOAT_EQ(arm.x, 80.0f) << "lengths are scaled";
    EXPECT_FLOAT_EQ(arm.rotation, -90.0f) << "angles are not";
    EXPECT_FLOAT_EQ(arm.scaleX, 2.0f) << "scales are not";
    EXPECT_EQ(data->bones[4].transformMode, eng::TransformMode::OnlyTranslation);
    EXPECT_FLOAT_EQ(data->x, -20.0f);
    EXPECT_FLOAT_EQ(data->width, 300.0f);
    ASSERT_NE(data->defaultSkin, nullptr);
    // Attachments are looked up by slot index and name, so this also relies on the body's slot
    // being the first one.
    const auto* body = static_cast<const eng::RegionAttachment*>(data->defaultSkin->getAttachment(0, "body"));
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->width, 40.0f);
    EXPECT_FALSE(body->hasRegion()) << "no atlas was given";
    EXPECT_EQ(data->animations.size(), 2u);
    EXPECT_EQ(data->animations[0]->getName(), "move") << "animations keep file order";
}

TEST(SkeletonJson, ReadsTheSkinMapOfOlderExports) {
    // Here "skins" is an object keyed by skin name, where the other tests in this file write an
    // array of objects with a "name". Both skins give slot "s" an attachment "a", told apart only
    // by width: 4 in the default skin and 8 in "gold".
    const char* json =
        R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
        "skins": {"default": {"s": {"a": {"width": 4, "height": 4}}}, "gold": {"s": {"a": {"width": 8, "height": 8}}}}})";
    const auto data = eng::SkeletonJson::read(json, "old.json", 1.0f, {});
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->findSkin("gold"), nullptr);
    eng::Skeleton skeleton(data);
    // Before any skin is set, the slot's setup attachment "a" comes from the default skin.
    EXPECT_FLOAT_EQ(static_cast<const eng::RegionAttachment*>(skeleton.findSlot("s")->getAttachment())->width,
                    4.0f);
    ASSERT_TRUE(skeleton.setSkin("gold"));
    EXPECT_FLOAT_EQ(static_cast<const eng::RegionAttachment*>(skeleton.getAttachment(0, "a"))->width, 8.0f)
        << "the active skin comes before the default one";
    // An unknown skin name is refused with false.
    EXPECT_FALSE(skeleton.setSkin("silver"));
}

TEST(SkeletonJson, MeshesWeightedUnweightedAndLinkedFollowBonesAndDeformKeys) {
    // Created ahead of the atlas as well as the skeleton, so a warning from either parser fails
    // the check for an empty log.
    test::LogCapture log;
    const auto atlas = eng::Atlas::parse(test::readFixture("meshes.atlas"), "", "meshes.atlas");
    ASSERT_NE(atlas, nullptr);
    const auto data = eng::SkeletonJson::read(test::readFixture("meshes.json"), "meshes.json", 1.0f,
                                              [&](const std::string& path) -> const eng::TextureRegion* {
                                                  // The finder returns a pointer into the atlas, which
                                                  // is therefore declared first and outlives the data
                                                  // and the skeleton. A path that the atlas lacks
                                                  // gives null.
                                                  const eng::AtlasRegion* region = atlas->findRegion(path);
                                                  return region ? &region->region : nullptr;
                                              });
    ASSERT_NE(data, nullptr);
    // The message is evaluated only when the check fails, and then there is at least one line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    eng::Skeleton skeleton(data);
    // Captures the skeleton by reference, so the same call gives the setup shape now and the
    // deformed shape after the animation is applied.
    const auto worldVertices = [&](const char* slotName) {
        const eng::Slot& slot = *skeleton.findSlot(slotName);
        const auto& mesh = static_cast<const eng::MeshAttachment&>(*slot.getAttachment());
        std::vector<float> out(static_cast<std::size_t>(mesh.vertexCount) * 2);
        mesh.computeWorldVertices(skeleton, slot, out.data());
        return out;
    };
    const auto expectVertices = [](const std::vector<float>& actual, const std::vector<float>& expected,
                                   const char* what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << " value " << i;
        }
    };
    // Read straight after construction, with no call to updateWorldTransform(), so a new skeleton
    // has to have its world transforms ready.
    expectVertices(worldVertices("cloth"), {-10, 0, 10, 0, 0, 20}, "weighted setup");
    expectVertices(worldVertices("flag"), {-10, -10, 10, -10, 10, 10, -10, 10}, "unweighted setup");

    data->findAnimation("flutter")->apply(skeleton, 1.0f);
    skeleton.updateWorldTransform();
    // The second point goes from (10, 0) to (10, 10) and the third from (0, 20) to (0, 15), while
    // the first stays. The flag's last two points each move 5 to the right, and the linked copy
    // has to show the same shift.
    expectVertices(worldVertices("cloth"), {-10, 0, 10, 10, 0, 15}, "weighted, deformed, bone moved");
    expectVertices(worldVertices("flag"), {-10, -10, 10, -10, 15, 10, -5, 10}, "unweighted, deformed");
    expectVertices(worldVertices("copy"), {-10, -10, 10, -10, 15, 10, -5, 10},
                   "linked mesh takes its parent's deform");

    // Region coordinates cover the untrimmed 20 x 20 picture; the page holds its 16 x 16 middle.
    const auto& flag = static_cast<const eng::MeshAttachment&>(*data->defaultSkin->getAttachment(0, "flag"));
    ASSERT_TRUE(flag.hasRegion());
    // Two pixels are trimmed from each side, so the full picture reaches past the packed part. The
    // numbers fit a 64 x 32 page: across, -2/64 = -0.03125 to 18/64 = 0.28125, and down, -2/32 =
    // -0.0625 to 18/32 = 0.5625. Values below zero are thus expected here.
    expectVertices(flag.getUVs(),
                   {-0.03125f, 0.5625f, 0.28125f, 0.5625f, 0.28125f, -0.0625f, -0.03125f, -0.0625f},
                   "page coordinates");
}

// JSON objects may repeat a key and the parser keeps both entries; a linked mesh must not be
// freed by its own repeat while it waits for its parent.
TEST(SkeletonJson, AnAttachmentNameRepeatedInItsSlotKeepsTheFirstAndIsLogged) {
    // The order of the entries matters. The linked mesh comes first and its parent last, so the
    // link is still unresolved when the second "copy" arrives.
    const char* json = R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {
            "copy": {"type": "linkedmesh", "parent": "base"},
            "copy": {"type": "region", "width": 4, "height": 4},
            "base": {"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "vertices": [0, 0, 9, 0, 0, 9]}}}}]})";
    test::LogCapture log;
    const auto data = eng::SkeletonJson::read(json, "twice.json", 1.0f, {});
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(log.contains({"twice.json", "attachment 'copy' of slot 's'", "used twice"}));
    const eng::Attachment* copy = data->defaultSkin->getAttachment(0, "copy");
    ASSERT_NE(copy, nullptr);
    // The type tells which entry won, as the second "copy" is a region. It also guards the cast
    // below. The 3 vertices can only come from "base", because the linked mesh lists none.
    ASSERT_EQ(copy->getType(), eng::AttachmentType::Mesh);
    EXPECT_EQ(static_cast<const eng::MeshAttachment*>(copy)->vertexCount, 3);
}

TEST(SkeletonJson, ConstraintsClippingAndPointsAreReadWithoutWarnings) {
    test::LogCapture log;
    const auto data = test::loadSkeleton("constraints.json");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    // Only the number of constraints is checked here. The values that follow come from the pose at
    // half a second.
    EXPECT_EQ(data->ikConstraints.size(), 1u);
    EXPECT_EQ(data->transformConstraints.size(), 1u);
    EXPECT_EQ(data->pathConstraints.size(), 1u);

    eng::Skeleton skeleton(data);
    data->findAnimation("kick")->apply(skeleton, 0.5f);
    skeleton.updateWorldTransform();
    EXPECT_NEAR(skeleton.findBone("target")->getWorldX(), 40.0f, kTolerance);
    EXPECT_NEAR(skeleton.findBone("target")->getWorldY(), -45.0f, kTolerance);
    // This is the bone's local rotation, expected at -67.5 degrees, whereas the target above is
    // checked by its world position.
    EXPECT_NEAR(skeleton.findBone("thigh")->getRotation(), -90.0f + 22.5f, kTolerance);
    const eng::Attachment* clip = skeleton.findSlot("clip")->getAttachment();
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->getType(), eng::AttachmentType::Clipping);
    // The clip's end is stored as a slot index, so it is compared with the index looked up for
    // "spot".
    EXPECT_EQ(static_cast<const eng::ClippingAttachment*>(clip)->endSlotIndex, data->findSlotIndex("spot"));
}

// The input is small as text but large once expanded. 30000 vertices take 60000 floats, so 600
// keys with a full set each would need 36 million floats. The keys are empty objects, which shows
// that the limit cannot rest on the length of the text.
TEST(SkeletonJson, DeformKeysBeyondAnyExportsSizeAreSkipped) {
    std::string vertices;
    std::string uvs;
    for (int v = 0; v < 30000; ++v) {
        vertices += std::string(v ? ", " : "") + "0, 0";
    }
    // Both lists hold two numbers per vertex, so one string of zeros serves for both with matching
    // lengths.
    uvs = vertices;
    std::string keys;
    for (int k = 0; k < 600; ++k) {
        keys += std::string(k ? ", " : "") + "{}";
    }
    const std::string json = R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "mesh", "uvs": [)" + uvs +
                             R"(], "triangles": [0, 1, 2], "vertices": [)" + vertices + R"(]}}}}],
        "animations": {"a": {"deform": {"default": {"s": {"m": [)" + keys + "]}}}}}}";
    test::LogCapture log;
    const auto data = eng::SkeletonJson::read(json, "huge.json", 1.0f, {});
    // The skeleton itself must survive; only the oversized deform keys are given up.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(log.contains({"huge.json", "more than any export holds"}));
}

TEST(SkeletonJson, ContentMistakesBelowTheSkeletonAreLoggedAndLeftOut) {
    // Each entry has its own mistake. "hit" claims 4 vertices but lists 2, "m" has a triangle
    // index 5 with 3 vertices, and "w" is weighted to bone 9 where only bone 0 exists. The rotate
    // keys are in reverse time order, and one of the two events has no definition.
    const char* json = R"({"bones": [{"name": "root", "x": "far"}],
        "slots": [{"name": "s", "bone": "root", "color": "red", "blend": "glow"}],
        "skins": [{"name": "default", "attachments": {"s": {
            "hit": {"type": "boundingbox", "vertexCount": 4, "vertices": [0, 0, 1, 1]},
            "m": {"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 5], "vertices": [0, 0, 1, 0, 0, 1]},
            "w": {"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "vertices": [1, 9, 0, 0, 1]}},
            "ghost": {"a": {}}}}],
        "events": {"e": {}},
        "animations": {"a": {
            "bones": {"nobody": {"rotate": [{"angle": 1}]}, "root": {"wiggle": [{}], "rotate": [{"time": 1, "angle": 10}, {"time": 0}]}},
            "slots": {"s": {"color": [{"time": 0, "color": "12"}]}},
            "events": [{"time": 0.5, "name": "nothing"}, {"time": 0.25, "name": "e"}]}}})";
    test::LogCapture log;
    const auto data = eng::SkeletonJson::read(json, "sloppy.json", 1.0f, {});
    ASSERT_NE(data, nullptr);
    // Each fragment must appear in a line that also names the file. The loop goes on after a miss,
    // so a failed run lists all the messages that are absent.
    for (const char* fragment :
         {"bone 'root': 'x' is not a number", "'color' is not a RRGGBBAA colour", "'blend' glow is unknown",
          "attachment 'hit'", "attachment 'm'", "attachment 'w'", "slot ghost does not exist",
          "bone 'nobody'", "wiggle: unknown timeline", "not in time order", "a key lacks a valid 'color'",
          "no defined event"}) {
        EXPECT_TRUE(log.contains({"sloppy.json", fragment})) << fragment;
    }
    // A field that cannot be read falls back to its default: 0 for the position and white for the
    // colour.
    EXPECT_EQ(data->bones[0].x, 0.0f);
    EXPECT_EQ(data->slots[0].color, eng::Color4F::WHITE);
    // All three attachments of slot "s" are faulty and are left out whole.
    EXPECT_EQ(data->defaultSkin->getAttachments(0).size(), 0u);
    const eng::AnimationClip& animation = *data->findAnimation("a");
    eng::Skeleton skeleton(data);
    animation.apply(skeleton, 0.5f);
    // Once sorted, the keys are angle 0 at time 0, where the angle is omitted, and 10 at time 1,
    // so half a second gives 5.
    EXPECT_NEAR(skeleton.getBones()[0].getRotation(), 5.0f, kTolerance) << "sorted keys still interpolate";
    ASSERT_EQ(animation.getEvents().getEvents().size(), 1u);
}

// One input that must be refused as a whole. The members point at string literals, which live as
// long as the program.
struct BrokenSkeleton {
    const char* name;
    const char* json;
    // A part of the expected message, specific enough to show that the input was refused for the
    // intended reason and not for another one.
    const char* logged;
};

class BrokenSkeletonTest : public ::testing::TestWithParam<BrokenSkeleton> {};

TEST_P(BrokenSkeletonTest, GivesNoDataAndALogLineNamingTheFileAndField) {
    test::LogCapture log;
    // An empty region finder is enough here, since none of these inputs has an attachment to look
    // up.
    EXPECT_EQ(eng::SkeletonJson::read(GetParam().json, "broken.json", 1.0f, {}), nullptr);
    EXPECT_TRUE(log.contains({"broken.json", GetParam().logged})) << GetParam().name;
}

// The cases go from text that does not parse, through wrong shapes and missing names, to bad
// references and a version that is too new. The "truncated" input breaks off inside a key. In
// "parent later" the parent does exist but comes after its child, which is refused because bones
// must follow their parents.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSkeletonTest,
    ::testing::Values(
        BrokenSkeleton{"empty", "", "not valid JSON"},
        BrokenSkeleton{"truncated", R"({"bones": [{"name": "root"}, {"name": "a", "par)", "not valid JSON"},
        BrokenSkeleton{"array", "[1, 2]", "top level is not an object"},
        BrokenSkeleton{"no bones", R"({"slots": []})", "'bones' is missing"},
        BrokenSkeleton{"bones not an array", R"({"bones": {"root": {}}})", "'bones' is not an array"},
        BrokenSkeleton{"nameless bone", R"({"bones": [{"x": 1}]})", "bones[0]: 'name' is missing"},
        BrokenSkeleton{"twice", R"({"bones": [{"name": "a"}, {"name": "a"}]})",
                       "bone 'a': the name is used twice"},
        BrokenSkeleton{"parent later", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
                       "'parent' b is not an earlier bone"},
        BrokenSkeleton{"slot bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})",
                       "slot 's': 'bone' z does not exist"},
        BrokenSkeleton{"slot without bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s"}]})",
                       "slots[0]: 'bone' is missing"},
        BrokenSkeleton{"future version", R"({"skeleton": {"spine": "5.0.1"}, "bones": [{"name": "a"}]})",
                       "version 5.0.1"}),
    [](const ::testing::TestParamInfo<BrokenSkeleton>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must be unique. "no bones" therefore becomes "no_bones".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
