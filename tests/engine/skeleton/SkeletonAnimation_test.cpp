/*
 * Exercises the skeleton node the way a scene uses it: loaded from files, stepped by the frame
 * driver, moved and tinted like other nodes, and drawn. Timing tests add a node to the scene, call
 * driver.step(n) and then read bones, slots or recorded callbacks. Picture tests draw the node
 * alone into an image and compare single pixels, and the batching tests read the renderer's
 * statistics after stepped frames. Most expected numbers come straight from the drawing fixture,
 * so a change to its bone positions, slot order or animations has to be carried through here.
 */
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "support/Pictures.hpp"

#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/skeleton/SkeletonDataCache.hpp"
#include "engine/skeleton/SkeletonJson.hpp"
#include "skeleton/SkeletonSceneTest.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The drawing fixture "draw.json" has regions "red" (bone a at (-30, 0)), "flag" (bone b at
// (30, 20), turned 90: green half below, blue above, with an additive red square on its green
// half), "trim" (bone c at (0, -30): only the lower-right quarter of its 16 x 16 box holds yellow)
// and "tint" (white, bone d at (30, -30)).
class SkeletonAnimationTest : public test::SkeletonSceneTest {
protected:
    // Scale 1 leaves the bone positions listed above as they are, so tests can use them directly.
    // A failed load gives null.
    static eng::SkeletonAnimation* makeDrawing() {
        return eng::SkeletonAnimation::createWithJsonFile("draw.json", "draw.atlas", 1.0f);
    }
    // The node drawn at its position into a 128 x 128 picture.
    static eng::Image* render(eng::Node* node) { return test::renderNode(node, 128, 128); }
    static eng::Color4B at(const eng::Image* picture, int x, int y) { return test::pixelAt(picture, x, y); }
    // The default tolerance of 2 leaves room for rounding when colours are blended; the tint test
    // passes 3, as its colours go through several multiplications.
    static bool near(const eng::Color4B& a, const eng::Color4B& b, int tolerance = 2) {
        return test::nearColor(a, b, tolerance);
    }
};

const eng::Color4B kRed{255, 0, 0, 255};
const eng::Color4B kGreen{0, 255, 0, 255};
const eng::Color4B kBlue{0, 0, 255, 255};
const eng::Color4B kYellow{255, 255, 0, 255};
const eng::Color4B kWhite{255, 255, 255, 255};
// Alpha is zero too, so a probe expecting this colour fails on opaque black: the pixel must not
// have been drawn at all.
const eng::Color4B kClear{0, 0, 0, 0};

TEST_F(SkeletonAnimationTest, LoadingTheSameFilesTwiceSharesTheParsedData) {
    eng::SkeletonAnimation* first = makeDrawing();
    eng::SkeletonAnimation* second = makeDrawing();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Sharing is judged by pointer: equal contents in two separate copies would fail.
    EXPECT_EQ(first->getSkeleton()->getSharedData(), second->getSkeleton()->getSharedData());
    EXPECT_NE(first->getSkeleton(), second->getSkeleton()) << "each node poses its own skeleton";
    eng::SkeletonAnimation* scaled =
        eng::SkeletonAnimation::createWithJsonFile("draw.json", "draw.atlas", 2.0f);
    ASSERT_NE(scaled, nullptr);
    // Scale is built into the parsed lengths, so data read at another scale can't be shared. Bone
    // a sits at x = -30, which becomes -60 at scale 2.
    EXPECT_NE(scaled->getSkeleton()->getSharedData(), first->getSkeleton()->getSharedData());
    EXPECT_FLOAT_EQ(scaled->findBone("a")->getWorldX(), -60.0f);
}

TEST_F(SkeletonAnimationTest, MissingOrBrokenFilesGiveNoNode) {
    test::LogCapture log;
    EXPECT_EQ(eng::SkeletonAnimation::createWithJsonFile("nothing.json", "draw.atlas"), nullptr);
    EXPECT_TRUE(log.contains({"nothing.json", "not found"}));
    EXPECT_EQ(eng::SkeletonAnimation::createWithJsonFile("draw.json", "nothing.atlas"), nullptr);
    EXPECT_TRUE(log.contains({"nothing.atlas", "not found"}));
    // The atlas file exists, so this load gets past the "not found" stage and fails in the parser
    // instead.
    EXPECT_EQ(eng::SkeletonAnimation::createWithJsonFile("draw.atlas", "draw.atlas"), nullptr)
        << "an atlas is not a skeleton";
    EXPECT_TRUE(log.contains({"draw.atlas", "not valid JSON"}));
    EXPECT_EQ(eng::SkeletonAnimation::createWithData(nullptr), nullptr);
}

TEST_F(SkeletonAnimationTest, AdvancesWithTheFrameUpdateButNotWhilePaused) {
    eng::SkeletonAnimation* node = makeDrawing();
    scene->addChild(node);
    std::vector<int> sounds;
    node->setEventListener(
        [&](eng::TrackEntry&, const eng::SkeletonEvent& event) { sounds.push_back(event.getIntValue()); });
    node->setAnimation(0, "slide", false);
    // Fifteen frames make a quarter of a second, and "slide" lifts bone a by 20 units a second:
    // 0.25 * 20 = 5.
    driver.step(15);
    EXPECT_NEAR(node->findBone("a")->getWorldY(), 5.0f, 1e-3f);
    node->pause();
    driver.step(30);
    EXPECT_NEAR(node->findBone("a")->getWorldY(), 5.0f, 1e-3f) << "a paused node keeps its time";
    EXPECT_TRUE(sounds.empty());
    // Pausing stops the frame-driven updates, while a direct call still advances the time, here
    // from 0.25 to 0.5 seconds. The event with value 33 lies in that stretch, so it must arrive
    // once now and not during the pause.
    node->update(0.25f);
    EXPECT_NEAR(node->findBone("a")->getWorldY(), 10.0f, 1e-3f) << "an explicit step still runs";
    EXPECT_EQ(sounds, std::vector<int>{33});
    node->resume();
    // The time scale applies to the frame's step: 15 frames at double speed add 0.5 seconds, or 10
    // units, to the 10 already reached.
    node->setTimeScale(2.0f);
    driver.step(15);
    EXPECT_NEAR(node->findBone("a")->getWorldY(), 20.0f, 1e-3f) << "half a second at double speed";
}

TEST_F(SkeletonAnimationTest, BoneWorldPositionsAreInTheNodesOwnSpace) {
    eng::SkeletonAnimation* node = makeDrawing();
    scene->addChild(node);
    node->setPosition(200, 300);
    node->setRotation(90.0f);
    node->setScale(2.0f);
    driver.step();
    // With a zero content size the anchor point adds no offset, so the node's position is the
    // skeleton's origin and the sums below hold.
    EXPECT_EQ(node->getContentSize(), eng::Size::ZERO);
    const eng::Bone* b = node->findBone("b");
    ASSERT_NE(b, nullptr);
    // The node's position, rotation and scale don't enter the bone's world values; "world" here
    // means the skeleton's space. Only convertToWorldSpace below adds them.
    EXPECT_NEAR(b->getWorldX(), 30.0f, 1e-3f);
    EXPECT_NEAR(b->getWorldY(), 20.0f, 1e-3f);
    // Clockwise node rotation of 90 turns the skeleton's +x to world -y.
    const eng::Vec2 world = node->convertToWorldSpace(b->getWorldPosition());
    // Traced: (30, 20) doubled is (60, 40); a clockwise quarter turn maps (x, y) to (y, -x),
    // giving (40, -60); adding the position (200, 300) gives (240, 240).
    EXPECT_NEAR(world.x, 200.0f + 40.0f, 1e-3f);
    EXPECT_NEAR(world.y, 300.0f - 60.0f, 1e-3f);
    EXPECT_EQ(node->findBone("nobody"), nullptr);
    EXPECT_EQ(node->findSlot("nothing"), nullptr);
    EXPECT_NE(node->findSlot("flag"), nullptr);
}

TEST_F(SkeletonAnimationTest, RemovedWithCleanUpAndAddedAgainItMovesAgain) {
    // The reference held here keeps the node alive between its removal and the second addChild,
    // when no parent owns it.
    eng::RefPtr<eng::SkeletonAnimation> node(makeDrawing());
    node->setAnimation(0, "slide", true);
    scene->addChild(node.get());
    driver.step(6);
    // Cleaning up ends the node's scheduled updates, so adding it again has to start them anew;
    // otherwise the bone would stay where it is.
    node->removeFromParentAndCleanup(true);
    scene->addChild(node.get());
    // Read after the node is back, so the comparison covers only the new frames. Twelve frames in
    // total stay well inside the first pass of the looped slide, so y can't have wrapped back to a
    // lower value.
    const float y = node->findBone("a")->getY();
    driver.step(6);
    EXPECT_GT(node->findBone("a")->getY(), y);
}

TEST_F(SkeletonAnimationTest, AListenerMayRemoveTheNodeFromInsideTheCallback) {
    eng::SkeletonAnimation* node = makeDrawing();
    scene->addChild(node);
    int ends = 0;
    // Removing the node drops the scene's hold on it while its own update is still on the call
    // stack, so the update must keep the node usable until it returns.
    node->setEndListener([&](eng::TrackEntry&) {
        ++ends;
        node->removeFromParentAndCleanup(true);
    });
    node->setAnimation(0, "slide", false);
    // Seventy frames run past the end of the slide, and the remaining ones must not report the end
    // again. Afterwards only the counter and the scene are read, not the node, which the scene no
    // longer holds.
    driver.step(70);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SkeletonAnimationTest, AListenerMaySetAnAnimationAndStepFromInsideTheCallback) {
    eng::SkeletonAnimation* node = makeDrawing();
    scene->addChild(node);
    std::vector<std::string> calls;
    node->setStartListener(
        [&](eng::TrackEntry& entry) { calls.push_back("start:" + entry.getAnimationName()); });
    node->setEndListener([&](eng::TrackEntry& entry) { calls.push_back("end:" + entry.getAnimationName()); });
    // The nested setAnimation replaces the finished entry from within its own complete callback.
    // That makes "end:slide" follow "complete:slide", and the new entry's start comes last. The
    // name check keeps a later completion of "blink" from restarting it.
    node->setCompleteListener([&](eng::TrackEntry& entry) {
        calls.push_back("complete:" + entry.getAnimationName());
        if (entry.getAnimationName() == "slide") {
            node->setToSetupPose();
            node->setAnimation(0, "blink", false);
            // A step of zero seconds applies the new animation's first keys without advancing its
            // time; "blink" hides the red slot there, which the last check looks for.
            node->update(0.0f);
        }
    });
    node->setAnimation(0, "slide", false);
    driver.step(61);
    EXPECT_EQ(calls, (std::vector<std::string>{"start:slide", "complete:slide", "end:slide", "start:blink"}));
    EXPECT_EQ(node->findSlot("red")->getAttachment(), nullptr) << "the new animation posed at once";
}

TEST_F(SkeletonAnimationTest, SetAttachmentHoldsOverAnimationsUntilTheSlotsAreReset) {
    eng::SkeletonAnimation* node = makeDrawing();
    scene->addChild(node);
    const eng::Attachment* white = node->getAttachment("red", "white");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(node->getAttachment("red", "nothing"), nullptr);
    node->setAnimation(0, "blink", true);
    // "blink" keys this same slot, so over the 40 frames below the chosen attachment has to win
    // against the running animation.
    ASSERT_TRUE(node->setAttachment("red", "white"));
    driver.step(40);
    EXPECT_EQ(node->findSlot("red")->getAttachment(), white);
    // An empty name means "show nothing" and succeeds, unlike an unknown name, which returns
    // false. It holds over the animation just as a real attachment does.
    ASSERT_TRUE(node->setAttachment("red", ""));
    driver.step();
    EXPECT_EQ(node->findSlot("red")->getAttachment(), nullptr);
    node->setSlotsToSetupPose();
    // The animation may be in a stretch where the slot is hidden, so this waits up to 60 frames
    // for a visible attachment rather than counting on an exact frame.
    driver.runUntil([&] { return node->findSlot("red")->getAttachment() != nullptr; }, 60);
    EXPECT_EQ(node->findSlot("red")->getAttachment()->getName(), "red")
        << "the animation keys the slot again";

    // The log must name the skeleton file as well as the missing attachment or slot, so a wrong
    // name can be traced to its data.
    test::LogCapture log;
    EXPECT_FALSE(node->setAttachment("red", "nothing"));
    EXPECT_FALSE(node->setAttachment("nowhere", "red"));
    EXPECT_TRUE(log.contains({"draw.json", "no attachment 'nothing'"}));
    EXPECT_TRUE(log.contains({"draw.json", "no slot 'nowhere'"}));
}

TEST_F(SkeletonAnimationTest, DrawsItsRegionsWhereTheBonesSay) {
    eng::SkeletonAnimation* node = makeDrawing();
    node->setPosition(64, 64);
    eng::Image* picture = render(node);
    ASSERT_NE(picture, nullptr);
    struct Probe {
        const char* what;
        int x, y;
        eng::Color4B expected;
    };
    // Each point is the node's position (64, 64) plus an offset in the skeleton, with y upwards.
    // Bone a at (-30, 0) lands on (34, 64). Bone c at (0, -30) lands on (64, 34), so its 16 x 16
    // box covers x 56 to 72 and y 26 to 42; the yellow quarter is x 64 to 72, y 26 to 34, with
    // (68, 30) in its middle. The two stripped probes lie in the same box, outside that quarter.
    const Probe probes[] = {
        {"red on bone a", 34, 64, kRed},
        {"left of red", 24, 64, kClear},
        {"flag's green half below bone b", 88, 70, kGreen},
        {"flag's blue half above bone b", 94, 92, kBlue},
        {"additive red over green", 94, 76, kYellow},
        {"beside the flag", 84, 90, kClear},
        {"trimmed picture in its quarter", 68, 30, kYellow},
        {"stripped whitespace left of it", 60, 30, kClear},
        {"stripped whitespace above it", 68, 38, kClear},
        {"white on bone d", 94, 34, kWhite},
        {"root", 64, 64, kClear},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(near(at(picture, probe.x, probe.y), probe.expected))
            << probe.what << ": " << ::testing::PrintToString(at(picture, probe.x, probe.y));
    }
}

TEST_F(SkeletonAnimationTest, NodeColourOpacityAndSlotColourTintThePictures) {
    eng::SkeletonAnimation* node = makeDrawing();
    node->setPosition(64, 64);
    node->setColor(eng::Color3B(255, 128, 0));
    node->setOpacity(128);
    // Cyan has no red, so multiplying it with the red picture leaves no colour while alpha stays.
    node->findSlot("red")->setColor(eng::Color4F(0.0f, 1.0f, 1.0f, 1.0f));
    eng::Image* picture = render(node);
    ASSERT_NE(picture, nullptr);
    // Half opacity over a clear target leaves premultiplied colour.
    EXPECT_TRUE(near(at(picture, 94, 34), eng::Color4B(128, 64, 0, 128), 3))
        << ::testing::PrintToString(at(picture, 94, 34));
    EXPECT_TRUE(near(at(picture, 34, 64), eng::Color4B(0, 0, 0, 128), 3))
        << "red times a cyan slot is black: " << ::testing::PrintToString(at(picture, 34, 64));
    // Alpha 128 of 255 is about 0.502, so the white picture tinted (255, 128, 0) gave (128, 64, 0)
    // above; at zero nothing may reach the target.
    node->setOpacity(0);
    EXPECT_TRUE(near(at(render(node), 94, 34), kClear)) << "a transparent node draws nothing";
}

TEST_F(SkeletonAnimationTest, BlendModesMapToTheirFactors) {
    using eng::BlendFunc;
    using eng::SkeletonDrawer;
    using eng::SlotBlendMode;
    // The flag says whether the texture's colours are already multiplied by alpha. If they are
    // not, the source factor has to bring alpha in, as SrcAlpha does for additive drawing.
    EXPECT_EQ(SkeletonDrawer::blendFuncFor(SlotBlendMode::Normal, true), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(SkeletonDrawer::blendFuncFor(SlotBlendMode::Normal, false), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(SkeletonDrawer::blendFuncFor(SlotBlendMode::Additive, true),
              BlendFunc(eng::BlendFactor::One, eng::BlendFactor::One));
    EXPECT_EQ(SkeletonDrawer::blendFuncFor(SlotBlendMode::Additive, false),
              BlendFunc(eng::BlendFactor::SrcAlpha, eng::BlendFactor::One));
    // The result is target * source + target * (1 - alpha). An opaque source of 0.5 over 0.8 gives
    // 0.4, and a fully transparent premultiplied one leaves 0.8 unchanged.
    EXPECT_EQ(SkeletonDrawer::blendFuncFor(SlotBlendMode::Multiply, true),
              BlendFunc(eng::BlendFactor::DstColor, eng::BlendFactor::OneMinusSrcAlpha));
    // Source plus target * (1 - source): 0.5 over 0.5 gives 0.75, so this mode can only lighten.
    EXPECT_EQ(SkeletonDrawer::blendFuncFor(SlotBlendMode::Screen, false),
              BlendFunc(eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcColor));
}

TEST_F(SkeletonAnimationTest, APathAttachmentIsNeverDrawn) {
    // The six vertices are twelve plain numbers, x and y in turn. The data is read from a string
    // because no atlas or picture is involved.
    const auto data = eng::SkeletonJson::read(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "rail", "bone": "root", "attachment": "rail"}],
        "skins": [{"name": "default", "attachments": {"rail": {"rail": {"type": "path", "vertexCount": 6,
            "lengths": [10, 20], "vertices": [0, 0, 0, 0, 5, 5, 10, 0, 10, 0, 10, 0]}}}}]})",
                                              "rail.json", 1.0f, {});
    ASSERT_NE(data, nullptr);
    eng::SkeletonAnimation* node = eng::SkeletonAnimation::createWithData(data);
    scene->addChild(node);
    driver.step(2);
    // This node is the test's only addition to the scene, so a single draw call would mean the
    // path had been drawn.
    EXPECT_EQ(eng::Director::getInstance()->getRenderer()->getLastFrameStats().drawCalls, 0u);
}

TEST_F(SkeletonAnimationTest, DrawingBatchesSlotsThatShareTextureAndBlend) {
    eng::SkeletonAnimation* node = makeDrawing();
    scene->addChild(node);
    driver.step(2);
    // The statistics describe a finished frame, hence the steps before reading them. Slots must be
    // drawn in order, since blending depends on what lies beneath, so the additive slot splits the
    // normal ones into two runs that can't be merged.
    const auto& stats = eng::Director::getInstance()->getRenderer()->getLastFrameStats();
    // normal (red, flag), additive (plus), normal (trim, tint): three runs of one texture.
    EXPECT_EQ(stats.drawCalls, 3u);
    // One quad for each of red, flag, plus, trim and tint: batching lowers the number of calls,
    // not the number of quads.
    EXPECT_EQ(stats.quads, 5u);
}

} // namespace
