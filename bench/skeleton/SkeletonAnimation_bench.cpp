// Cost of a skeleton of 30 bones and 30 slots, every bone and slot animated with bezier curves:
// the node's update (time, setup reset, tracks, world transforms, listeners), and a whole
// headless frame of it through the renderer. Allocations are counted per frame.
#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/HeadlessGLView.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

#include "AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBones = 30;
// Two seconds, which is two rounds of the one-second animation.
constexpr int kWarmUpFrames = 120;
constexpr int kPageSide = 32;

// A bone tree (each bone's parent is bone (i - 1) / 2), one slot with a region per bone, and a
// looping animation keying rotation, translation, scale and colour of everything, with events.
std::string thirtyBoneSkeleton() {
    // The root is written ahead of the loop because it has no parent; the loop adds the other
    // bones, each with its leading comma.
    std::string bones = R"({"name": "b0"})";
    std::string slots;
    std::string attachments;
    std::string boneTimelines;
    std::string slotTimelines;
    for (int i = 0; i < kBones; ++i) {
        const std::string name = "b" + std::to_string(i);
        if (i > 0) {
            // A parent has a smaller index than its child and so is listed first. Bone 29 hangs
            // from 14, then 6, 2 and 0, a chain of five bones.
            bones += R"(, {"name": ")" + name + R"(", "parent": "b)" + std::to_string((i - 1) / 2) +
                     R"(", "x": 12, "rotation": 15})";
            slots += ", ";
            attachments += ", ";
            boneTimelines += ", ";
            slotTimelines += ", ";
        }
        slots += R"({"name": ")" + name + R"(", "bone": ")" + name + R"(", "attachment": "pic"})";
        attachments += R"(")" + name + R"(": {"pic": {"width": 10, "height": 10}})";
        // A number as "curve" starts a bezier, and its missing control values take the format's
        // defaults. The scale keys have no curve and are interpolated linearly. Rotation and scale
        // end where they began, while the translation jumps back when the animation loops.
        boneTimelines += R"(")" + name + R"(": {
            "rotate": [{"time": 0, "curve": 0.25, "c3": 0.75}, {"time": 0.5, "angle": 30}, {"time": 1}],
            "translate": [{"time": 0, "curve": 0.5, "c2": 0.1}, {"time": 1, "x": 5, "y": 3}],
            "scale": [{"time": 0}, {"time": 0.5, "x": 1.2, "y": 0.8}, {"time": 1}]})";
        // The colour keys also change the alpha, from ff to c0, so slot blending is part of the
        // work.
        slotTimelines += R"(")" + name + R"(": {"color": [{"time": 0, "color": "ffffffff", "curve": 0.3},
            {"time": 1, "color": "ff8080c0"}]})";
    }
    // The two tick events fire once each per loop, which gives the listener a call about every 30
    // frames.
    return R"({"skeleton": {"spine": "3.8.99"}, "bones": [)" + bones + R"(], "slots": [)" + slots +
           R"(], "skins": [{"name": "default", "attachments": {)" + attachments +
           R"(}}], "events": {"tick": {}}, "animations": {"idle": {"bones": {)" + boneTimelines +
           R"(}, "slots": {)" + slotTimelines +
           R"(}, "events": [{"time": 0.25, "name": "tick"}, {"time": 0.75, "name": "tick"}]}}})";
}

eng::HeadlessGLView* sharedView() {
    static eng::HeadlessGLView* view = [] {
        // A small square target; makeSkeleton puts the node at its centre, (64, 64).
        eng::HeadlessGLView* created = eng::HeadlessGLView::create(eng::Size(128.0f, 128.0f));
        if (created) {
            created->retain();
            created->setDesignResolutionSize(128.0f, 128.0f, eng::ResolutionPolicy::SHOW_ALL);
        }
        return created;
    }();
    return view;
}

// A playing skeleton; with a texture, its regions are drawn from it.
eng::SkeletonAnimation* makeSkeleton(eng::Texture2D* texture) {
    // One region covering the whole page serves all 30 attachments, because the lookup below
    // returns it for any name. Sharing a texture is what allows the slots to be drawn in one
    // batch.
    eng::TextureRegion region;
    region.texture = texture;
    region.acrossU = 1.0f;
    region.downV = 1.0f;
    region.packedWidth = region.originalWidth = kPageSide;
    region.packedHeight = region.originalHeight = kPageSide;
    const auto data = eng::SkeletonJson::read(thirtyBoneSkeleton(), "bench.json", 1.0f,
                                              [&](const std::string&) { return &region; });
    eng::SkeletonAnimation* node = eng::SkeletonAnimation::createWithData(data);
    // The node is returned with a reference that the caller has to release.
    node->retain();
    node->setPosition(64.0f, 64.0f);
    // Using the event's value keeps the listener call from being optimised away.
    node->setEventListener([](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        benchmark::DoNotOptimize(event.getIntValue());
    });
    node->setAnimation(0, "idle", true);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        node->update(kFrame);
    }
    return node;
}

void setAllocationCounter(benchmark::State& state, long before) {
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_UpdateThirtyBoneSkeleton(benchmark::State& state) {
    // Without a texture the node is updated but never drawn, so this case needs no GL context.
    eng::SkeletonAnimation* node = makeSkeleton(nullptr);
    const long before = bench::allocationCount();
    for (auto _ : state) {
        node->update(kFrame);
        // The last bone's position depends on its whole chain of parents, so reading it makes the
        // computed pose count as used. The lookup by name is part of the measured time.
        benchmark::DoNotOptimize(node->findBone("b29")->getWorldX());
    }
    setAllocationCounter(state, before);
    node->release();
    eng::AutoreleasePool::drain();
}
BENCHMARK(BM_UpdateThirtyBoneSkeleton);

// Update, the 30 quads handed to the batcher, and the frame's one upload and draw call.
void BM_UpdateAndDrawThirtyBoneSkeleton(benchmark::State& state) {
    eng::HeadlessGLView* view = sharedView();
    if (!view) {
        state.SkipWithError("no headless GL context");
        return;
    }
    // An opaque white page of 32 x 32 texels, leaving the slot colours as the visible tint.
    std::vector<std::uint8_t> pixels(kPageSide * kPageSide * 4, 255);
    eng::Texture2D* texture = eng::Texture2D::createWithImage(
        eng::Image::createWithPixels(pixels, kPageSide, kPageSide, eng::Image::Format::RGBA8, false));
    texture->retain();
    eng::SkeletonAnimation* node = makeSkeleton(texture);
    // A renderer of the case's own, driven by hand, keeps the director and its scheduler out of
    // the measurement.
    eng::Renderer renderer;
    const long before = bench::allocationCount();
    for (auto _ : state) {
        // The update comes before the visit so that the quads show this frame's pose. The visit
        // has to lie between beginFrame and endFrame, which bracket the batch.
        node->update(kFrame);
        renderer.beginFrame(view);
        node->visit(&renderer, eng::AffineTransform::IDENTITY);
        renderer.endFrame();
    }
    setAllocationCounter(state, before);
    // Taken from the last frame. More than one draw call would mean that the slots no longer batch
    // together.
    state.counters["draws/frame"] = renderer.getLastFrameStats().drawCalls;
    state.counters["quads/frame"] = static_cast<double>(renderer.getLastFrameStats().quads);
    // The node goes before the texture its regions point to, and the drain then clears what
    // remains in the pool.
    node->release();
    texture->release();
    eng::AutoreleasePool::drain();
}
BENCHMARK(BM_UpdateAndDrawThirtyBoneSkeleton);

} // namespace

BENCHMARK_MAIN();
