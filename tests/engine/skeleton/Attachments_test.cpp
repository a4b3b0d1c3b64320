/*
 * Checks how attachments are loaded, chosen by skins, animated and drawn. The drawing tests render
 * a skeleton from the "attach" files and compare single pixels with expected colours. The others
 * read small inline JSON skeletons and ask the skeleton, its slots or the attachments directly,
 * without drawing. Several tests change the skin, the time or a colour step by step on one
 * skeleton, so the order of their checks matters.
 */
#include "engine/skeleton/ClippingAttachment.hpp"
#include "engine/skeleton/PointAttachment.hpp"
#include "engine/skeleton/AttachmentSequence.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonJson.hpp"
#include "skeleton/SkeletonSceneTest.hpp"
#include "support/LogCapture.hpp"
#include "support/Pictures.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// "attach.json" drawn at (64, 64) into 128 x 128: "picture" (white 32 x 32 at (-30, 30)) clipped
// to its left half; "concave" (white 32 x 32 at (30, 30)) clipped to an L that leaves out its
// upper-right quarter, where "notch" (white 8 x 8 at (38, 38)) comes after the clip's end slot;
// "half" (white at half alpha, at the origin); "frames" (a two-frame sequence, red then green, at
// (-30, -30)); "dark" (a black square with the dark colour white, at (30, -30)); "cape" (white
// at (0, -30), on a bone only the skin "caped" lists).
class AttachmentDrawingTest : public test::SkeletonSceneTest {
protected:
    // The atlas is a parameter so that one test can draw the same skeleton from differently stored
    // pages.
    static eng::SkeletonAnimation* make(const char* atlas = "attach.atlas") {
        return eng::SkeletonAnimation::createWithJsonFile("attach.json", atlas, 1.0f);
    }
    // Puts the skeleton's origin at (64, 64), so a skeleton point (x, y) lands on pixel (64 + x,
    // 64 + y): "dark" at (30, -30) is read at (94, 34). Each call renders afresh and so shows a
    // skin, colour or time changed since the last one.
    static eng::Color4B at(eng::SkeletonAnimation* node, int x, int y) {
        node->setPosition(64, 64);
        return test::pixelAt(test::renderNode(node, 128, 128), x, y);
    }
    // Returns an AssertionResult rather than a bool, so a failed EXPECT_TRUE prints the colour
    // that was found.
    static ::testing::AssertionResult near(const eng::Color4B& actual, const eng::Color4B& expected) {
        if (test::nearColor(actual, expected, 2)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << ::testing::PrintToString(actual);
    }
};

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kRed{255, 0, 0, 255};
const eng::Color4B kGreen{0, 255, 0, 255};
// What a pixel holds where nothing was drawn, alpha included.
const eng::Color4B kClear{0, 0, 0, 0};

TEST_F(AttachmentDrawingTest, ClippingKeepsWhatIsInsideItsPolygonUpToItsEndSlot) {
    eng::SkeletonAnimation* node = make();
    ASSERT_NE(node, nullptr);
    node->setPosition(64, 64);
    // One render serves all the probes, where at() would draw again for each of them.
    eng::Image* picture = test::renderNode(node, 128, 128);
    struct Probe {
        const char* what;
        int x, y;
        eng::Color4B expected;
    };
    // Both pictures are 32 wide, centred on pixels (34, 94) and (94, 94), so they span 18 to 50
    // and 78 to 110 across. The notch covers 98 to 106 both ways, inside the quarter that the L
    // removes: white at (102, 102) can only come from the notch, and (108, 108) lies beyond it.
    const Probe probes[] = {
        {"convex clip: left half of the picture", 24, 94, kWhite},
        {"convex clip: right half removed", 44, 94, kClear},
        {"concave clip: lower left", 86, 86, kWhite},
        {"concave clip: lower right, in the L's foot", 104, 86, kWhite},
        {"concave clip: upper left, in the L's stem", 86, 104, kWhite},
        {"concave clip: the upper-right quarter removed", 108, 108, kClear},
        {"a slot after the end slot is not clipped", 102, 102, kWhite},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(near(test::pixelAt(picture, probe.x, probe.y), probe.expected)) << probe.what;
    }
}

TEST_F(AttachmentDrawingTest, ADarkColourTurnsBlackTexelsIntoIt) {
    eng::SkeletonAnimation* node = make();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(near(at(node, 94, 34), kWhite)) << "black with the dark colour white";
    // Changes the slot alone, with no update() before the next render. The light parts of the
    // picture play no role, as its texels are black.
    node->findSlot("dark")->setDarkColor(eng::Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(near(at(node, 94, 34), kRed)) << "the slot's dark colour, not a constant";
}

TEST_F(AttachmentDrawingTest, ASequenceShowsItsFramesInTurn) {
    eng::SkeletonAnimation* node = make();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(near(at(node, 34, 34), kRed)) << "the setup frame is frame01";
    node->setAnimation(0, "flip", true);
    // A step of zero seconds applies the animation's first pose without moving its time.
    node->update(0.0f);
    EXPECT_TRUE(near(at(node, 34, 34), kRed)) << "frame01 at 0 s";
    node->update(0.5f);
    EXPECT_TRUE(near(at(node, 34, 34), kGreen)) << "frame02 after one delay";
    // One second is two delays, which brings a sequence of two frames back to its first.
    node->update(0.5f);
    EXPECT_TRUE(near(at(node, 34, 34), kRed)) << "looping back to frame01";
}

TEST_F(AttachmentDrawingTest, HalfWhiteDrawsTheSameFromPremultipliedAndStraightPages) {
    for (const char* atlas : {"attach.atlas", "attach_pma.atlas"}) {
        eng::SkeletonAnimation* node = make(atlas);
        ASSERT_NE(node, nullptr) << atlas;
        // Half-transparent white over an empty target is 128 in all four channels. Straight
        // colours drawn without multiplying by alpha would leave 255 in the colour channels, and
        // premultiplied ones multiplied once more would leave about 64.
        EXPECT_TRUE(near(at(node, 64, 64), eng::Color4B(128, 128, 128, 128))) << atlas;
        EXPECT_TRUE(node->getAttachment("half", "half") != nullptr);
    }
}

TEST_F(AttachmentDrawingTest, ASkinBoneHidesItsSlotUnlessTheActiveSkinListsIt) {
    eng::SkeletonAnimation* node = make();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(near(at(node, 64, 34), kClear)) << "no skin";
    ASSERT_TRUE(node->setSkin("caped"));
    EXPECT_TRUE(near(at(node, 64, 34), kWhite)) << "the skin lists the bone";
    // Coming after "caped", this also shows that a slot already drawn disappears again when its
    // bone goes out of use.
    ASSERT_TRUE(node->setSkin("plain"));
    EXPECT_TRUE(near(at(node, 64, 34), kClear)) << "a skin that does not list it";
}

// The name "inline.json" is what the test of malformed attachments looks for in the log.
std::shared_ptr<eng::SkeletonData> read(const char* json) {
    return eng::SkeletonJson::read(json, "inline.json", 1.0f, {});
}

// Placeholders: both skins put their own picture under the key "weapon"; only "mace" has a
// "shield". The default skin has the setup "hand".
constexpr const char* kSkins = R"({"skeleton": {"spine": "4.2.10"},
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "skin": true}, {"name": "held", "parent": "root"}],
    "slots": [{"name": "weapon", "bone": "root", "attachment": "weapon"},
              {"name": "shield", "bone": "root", "attachment": "shield"},
              {"name": "hand", "bone": "root", "attachment": "hand"}],
    "transform": [{"name": "grip", "bones": ["held"], "target": "root", "skin": true}],
    "skins": [
      {"name": "default", "attachments": {"hand": {"hand": {}}}},
      {"name": "sword", "bones": ["arm"], "transform": ["grip"], "attachments": {
        "weapon": {"weapon": {"name": "sword"}}}},
      {"name": "mace", "attachments": {
        "weapon": {"weapon": {"name": "mace"}}, "shield": {"shield": {"name": "round"}},
        "hand": {"hand": {"name": "glove"}}}}
    ]})";

// Returns a reference, so the fallback text is static and the real name lives only as long as the
// attachment does. The slot must exist, since the result of findSlot() is used unchecked.
const std::string& nameShown(const eng::Skeleton& skeleton, const char* slot) {
    static const std::string kNothing = "(nothing)";
    const eng::Attachment* attachment = skeleton.findSlot(slot)->getAttachment();
    return attachment ? attachment->getName() : kNothing;
}

TEST(SkeletonSkins, SetSkinSwapsPlaceholdersAndKeepsWhatTheNewSkinLacks) {
    const auto data = read(kSkins);
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    // Without a skin only the default one is searched, and it has no "weapon", so the setup name
    // leads to nothing.
    EXPECT_EQ(nameShown(skeleton, "weapon"), "(nothing)");
    EXPECT_EQ(nameShown(skeleton, "hand"), "hand");

    ASSERT_TRUE(skeleton.setSkin("mace"));
    EXPECT_EQ(nameShown(skeleton, "weapon"), "mace");
    EXPECT_EQ(nameShown(skeleton, "shield"), "round");
    EXPECT_EQ(nameShown(skeleton, "hand"), "glove") << "a skin's attachment replaces the default skin's";

    ASSERT_TRUE(skeleton.setSkin("sword"));
    EXPECT_EQ(nameShown(skeleton, "weapon"), "sword") << "the placeholder takes the new skin's picture";
    EXPECT_EQ(nameShown(skeleton, "shield"), "round") << "kept: the new skin has no shield";
    // The lookup asks the active skin and then the default one, and neither has a shield. What a
    // slot shows can therefore differ from what a lookup by the same key returns.
    EXPECT_EQ(skeleton.getAttachment("shield", "shield"), nullptr) << "but looking it up finds none";

    // Looks the setup names up again under "sword": the shield kept from "mace" goes, and the hand
    // is the default skin's, as "sword" brings none of its own.
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(nameShown(skeleton, "shield"), "(nothing)");
    EXPECT_EQ(nameShown(skeleton, "hand"), "hand");
}

TEST(SkeletonSkins, SkinScopedBonesAndConstraintsFollowTheActiveSkin) {
    const auto data = read(kSkins);
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    // "arm" and "grip" are marked with "skin" in the JSON, so with no skin set they are inactive.
    EXPECT_FALSE(skeleton.findBone("arm")->isActive());
    EXPECT_TRUE(skeleton.findBone("held")->isActive()) << "not skin-scoped";
    EXPECT_FALSE(skeleton.findTransformConstraint("grip")->isActive());
    skeleton.setSkin("sword");
    EXPECT_TRUE(skeleton.findBone("arm")->isActive());
    EXPECT_TRUE(skeleton.findTransformConstraint("grip")->isActive());
    // "mace" lists neither of them, so changing from one skin to another also switches things off.
    // No world update is needed in between for isActive() to tell.
    skeleton.setSkin("mace");
    EXPECT_FALSE(skeleton.findBone("arm")->isActive());
    EXPECT_FALSE(skeleton.findTransformConstraint("grip")->isActive());
}

TEST(SkeletonAttachments, APointGivesItsWorldPositionAndDirection) {
    const auto data = read(R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 90}],
        "slots": [{"name": "tip", "bone": "arm", "attachment": "tip"}],
        "skins": [{"name": "default", "attachments": {"tip": {"tip": {"type": "point", "x": 5, "rotation": 30}}}}]})");
    ASSERT_NE(data, nullptr);
    eng::Skeleton skeleton(data);
    const eng::Attachment* attachment = skeleton.getAttachment("tip", "tip");
    ASSERT_NE(attachment, nullptr);
    // The cast below does no check of its own, so a wrong type has to stop the test here.
    ASSERT_EQ(attachment->getType(), eng::AttachmentType::Point);
    const auto& point = static_cast<const eng::PointAttachment&>(*attachment);
    const eng::Bone& arm = *skeleton.findBone("arm");
    // The point's (5, 0) turned by the arm's 90 degrees is (0, 5), and the arm's origin (10, 0)
    // makes that (10, 5). The rotations add up, 90 + 30 = 120. The test relies on a new skeleton
    // having its world transforms ready, as it never calls updateWorldTransform().
    EXPECT_NEAR(point.computeWorldPosition(arm).x, 10.0f, 1e-4f);
    EXPECT_NEAR(point.computeWorldPosition(arm).y, 5.0f, 1e-4f);
    EXPECT_NEAR(point.computeWorldRotation(arm), 120.0f, 1e-4f);
}

TEST(SkeletonAttachments, DarkColourKeysAnimateTheSlotsDarkColour) {
    const auto data = read(R"({"skeleton": {"spine": "4.1.00"}, "bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "dark": "000000"}],
        "animations": {"a": {"slots": {"s": {"rgba2": [
            {"light": "ffffffff", "dark": "000000"}, {"time": 1, "light": "ff0000ff", "dark": "ff8000"}]}}}}})");
    ASSERT_NE(data, nullptr);
    // The slot has a dark colour because its setup names one, even though that is black.
    ASSERT_TRUE(data->slots[0].hasDarkColor);
    eng::Skeleton skeleton(data);
    // Applies the clip directly at half its length, with no animation state. Dark green goes from
    // 0 to hex 80, which is 128, so halfway it is 128 / 255 * 0.5, about 0.25; light green falls
    // from 1 to 0.5.
    data->findAnimation("a")->apply(skeleton, 0.5f);
    const eng::Slot& slot = skeleton.getSlots()[0];
    EXPECT_NEAR(slot.getDarkColor().r, 0.5f, 1e-3f);
    EXPECT_NEAR(slot.getDarkColor().g, 128.0f / 255.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(slot.getDarkColor().b, 0.0f, 1e-3f);
    EXPECT_NEAR(slot.getColor().g, 0.5f, 1e-3f);
}

TEST(SkeletonAttachments, SequenceModesStepThroughTheFrames) {
    using Mode = eng::AttachmentSequence::Mode;
    // Each row lists the frame expected after 0 to 6 delays. Pingpong does not repeat its end
    // frames, so with four frames its period is 6: after 4 delays it shows frame 2 and after 6
    // frame 0. The reverse modes begin at the last frame, index 3, although the index passed in is
    // 0.
    struct Case {
        Mode mode;
        int frames[7];
    };
    // Four frames, starting at index 0, after 0 .. 6 delays.
    const Case cases[] = {
        {Mode::Hold, {0, 0, 0, 0, 0, 0, 0}},        {Mode::Once, {0, 1, 2, 3, 3, 3, 3}},
        {Mode::Loop, {0, 1, 2, 3, 0, 1, 2}},        {Mode::Pingpong, {0, 1, 2, 3, 2, 1, 0}},
        {Mode::OnceReverse, {3, 2, 1, 0, 0, 0, 0}}, {Mode::LoopReverse, {3, 2, 1, 0, 3, 2, 1}},
        {Mode::PingpongReverse, {3, 2, 1, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        for (int passed = 0; passed < 7; ++passed) {
            EXPECT_EQ(eng::AttachmentSequence::advance(c.mode, 0, passed, 4), c.frames[passed])
                << "mode " << static_cast<int>(c.mode) << " after " << passed;
        }
    }
    eng::AttachmentSequence sequence;
    sequence.start = 1;
    sequence.digits = 2;
    // The number is the start plus the index, padded with zeros to the given digits: 1 + 0 gives
    // "01" and 1 + 9 gives "10".
    EXPECT_EQ(sequence.frameName("eye", 0), "eye01");
    EXPECT_EQ(sequence.frameName("eye", 9), "eye10");
}

TEST(SkeletonAttachments, MalformedClipsPointsAndSequencesAreLoggedAndLeftOut) {
    // Must exist before the JSON is read, since the messages come out during reading.
    test::LogCapture log;
    const auto data = read(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
        "skins": [{"name": "default", "attachments": {"s": {
            "c": {"type": "clipping", "vertexCount": 2, "vertices": [0, 0, 1, 1]},
            "e": {"type": "clipping", "end": "nowhere", "vertexCount": 3, "vertices": [0, 0, 1, 0, 0, 1]},
            "q": {"sequence": {"count": 0}},
            "r": {"sequence": {"count": 2, "setup": 5}}}}}]})");
    ASSERT_NE(data, nullptr);
    // Two vertices enclose no area, so this clip is dropped. Clip "e" has a usable polygon and
    // only its end slot is unknown, so it stays.
    EXPECT_EQ(data->defaultSkin->getAttachment(0, "c"), nullptr);
    const auto* clip = static_cast<const eng::ClippingAttachment*>(data->defaultSkin->getAttachment(0, "e"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->endSlotIndex, -1) << "an unknown end slot clips to the end";
    EXPECT_TRUE(log.contains({"inline.json", "'end' nowhere is not a slot"}));
    EXPECT_TRUE(log.contains({"inline.json", "attachment 'q'", "'sequence' needs"}));
    // The setup frame 5 lies outside a sequence of two frames.
    EXPECT_TRUE(log.contains({"inline.json", "attachment 'r'", "'sequence' needs"}));
}

} // namespace
