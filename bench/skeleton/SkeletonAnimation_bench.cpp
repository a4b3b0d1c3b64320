// Cost of a skeleton of 30 bones and 30 slots, every bone and slot animated with bezier curves,
// and of a rig posed by constraints (IK, transform, path, physics) with clipped weighted meshes and a
// crossfade: the node's update (time, setup reset, tracks, constraints, world transforms,
// listeners), and a whole headless frame of it through the renderer. Allocations are counted
// per frame.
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

// Eight two-bone legs reaching for animated targets, a transform constraint holding a chain of
// six followers at offsets, six bones on a closed path whose position is animated, a physics
// tail, and a weighted mesh of 24 vertices on each leg, all clipped to a concave U of eight
// corners. "walk" and "run" crossfade over 0.25 s.
std::string constraintRig() {
    std::string bones = R"({"name": "root"}, {"name": "rail", "parent": "root"})";
    std::string slots = R"({"name": "rail", "bone": "rail", "attachment": "rail"}, {"name": "clip", "bone": "root",
        "attachment": "clip"})";
    std::string attachments = R"("clip": {"clip": {"type": "clipping", "end": "leg7", "vertexCount": 8,
        "vertices": [-40, 10, 40, 10, 40, -50, 10, -50, 10, -20, -10, -20, -10, -50, -40, -50]}},
        "rail": {"rail": {"type": "path", "closed": true, "vertexCount": 12,
        "lengths": [50, 100, 150, 200], "vertices": [40, -22, 40, 0, 40, 22, 22, 40, 0, 40, -22, 40,
        -40, 22, -40, 0, -40, -22, -22, -40, 0, -40, 22, -40]}})";
    std::string ik;
    std::string walk;
    std::string run;
    for (int leg = 0; leg < 8; ++leg) {
        const std::string n = std::to_string(leg);
        bones += R"(, {"name": "hip)" + n + R"(", "parent": "root", "x": )" + std::to_string(leg * 8 - 28) +
                 R"(, "length": 20, "rotation": -80}, {"name": "knee)" + n + R"(", "parent": "hip)" + n +
                 R"(", "x": 20, "length": 20}, {"name": "foot)" + n + R"(", "parent": "root", "x": )" +
                 std::to_string(leg * 8 - 24) + R"(, "y": -30})";
        slots += R"(, {"name": "leg)" + n + R"(", "bone": "hip)" + n + R"(", "attachment": "skin"})";
        // Bone indices: root 0, rail 1, then hip, knee and foot per leg. Each vertex is weighted
        // between the hip and the knee by how far along the leg it lies.
        const int hip = 2 + leg * 3;
        std::string vertices;
        std::string uvs;
        std::string triangles;
        for (int v = 0; v < 24; ++v) {
            const float along = static_cast<float>(v / 2) * 40.0f / 11.0f;
            const std::string side = v % 2 == 0 ? "-3" : "3";
            const float weight = along / 40.0f;
            vertices += (v ? ", 2, " : "2, ") + std::to_string(hip) + ", " + std::to_string(along) + ", " +
                        side + ", " + std::to_string(1.0f - weight) + ", " + std::to_string(hip + 1) + ", " +
                        std::to_string(along - 20.0f) + ", " + side + ", " + std::to_string(weight);
            uvs += (v ? ", " : "") + std::to_string(v % 2) + ", " +
                   std::to_string(static_cast<float>(v / 2) / 11.0f);
            if (v + 2 < 24) {
                triangles += (v ? ", " : "") + std::to_string(v) + ", " + std::to_string(v + 1) + ", " +
                             std::to_string(v + 2);
            }
        }
        attachments += R"(, "leg)" + n + R"(": {"skin": {"type": "mesh", "uvs": [)" + uvs +
                       R"(], "triangles": [)" + triangles + R"(], "vertices": [)" + vertices +
                       R"(], "hull": 24}})";
        ik += std::string(leg ? ", " : "") + R"({"name": "leg)" + n + R"(", "order": )" + n +
              R"(, "bones": ["hip)" + n + R"(", "knee)" + n + R"("], "target": "foot)" + n + R"("})";
        walk += std::string(leg ? ", " : "") + R"("foot)" + n +
                R"(": {"translate": [{"x": -8, "curve": [0.25, -8, 0.5, 0, 0.25, 0, 0.5, 6]},
            {"time": 0.5, "x": 8, "y": 6}, {"time": 1, "x": -8}]})";
        run += std::string(leg ? ", " : "") + R"("foot)" + n +
               R"(": {"translate": [{"x": -14}, {"time": 0.25, "x": 14, "y": 10}, {"time": 0.5, "x": -14}]})";
    }
    std::string followers;
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        bones += R"(, {"name": "follow)" + n + R"(", "parent": ")" +
                 (i ? "follow" + std::to_string(i - 1) : "root") +
                 R"(", "x": 5, "length": 5}, {"name": "bead)" + n + R"(", "parent": "root", "length": 6})";
        followers += std::string(i ? ", " : "") + R"("follow)" + n + R"(")";
    }
    std::string beads;
    for (int i = 0; i < 6; ++i) {
        beads += std::string(i ? ", " : "") + R"("bead)" + std::to_string(i) + R"(")";
    }
    bones += R"(, {"name": "tail", "parent": "root", "length": 30, "rotation": 180})";
    return R"({"skeleton": {"spine": "4.2.11"}, "bones": [)" + bones + R"(], "slots": [)" + slots +
           R"(], "ik": [)" + ik + R"(], "transform": [{"name": "follow", "order": 8, "bones": [)" +
           followers +
           R"(], "target": "hip0", "y": 10, "mixRotate": 0.5}],
           "path": [{"name": "beads", "order": 9, "bones": [)" +
           beads +
           R"(], "target": "rail", "rotateMode": "chain", "spacing": 4}],
           "physics": [{"name": "tail", "order": 10, "bone": "tail", "rotate": 1}],
           "skins": [{"name": "default", "attachments": {)" +
           attachments + R"(}}],
           "animations": {"walk": {"bones": {)" +
           walk + R"(}, "path": {"beads": {"position": [{"value": 0}, {"time": 1, "value": 1}]}}},
                          "run": {"bones": {)" +
           run +
           R"(, "root": {"translate": [{"x": -3}, {"time": 0.25, "x": 3}, {"time": 0.5, "x": -3}]}}}}})";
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

// A playing skeleton; with a texture, its regions and meshes are drawn from it.
eng::SkeletonAnimation* makeSkeleton(eng::Texture2D* texture,
                                     const std::string& json = thirtyBoneSkeleton()) {
    eng::TextureRegion region;
    region.texture = texture;
    region.acrossU = 1.0f;
    region.downV = 1.0f;
    region.packedWidth = region.originalWidth = kPageSide;
    region.packedHeight = region.originalHeight = kPageSide;
    const auto data =
        eng::SkeletonJson::read(json, "bench.json", 1.0f, [&](const std::string&) { return &region; });
    eng::SkeletonAnimation* node = eng::SkeletonAnimation::createWithData(data);
    node->retain();
    node->setPosition(64.0f, 64.0f);
    node->setEventListener([](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        benchmark::DoNotOptimize(event.getIntValue());
    });
    if (data->findAnimation("walk")) {
        node->setDefaultMix(0.25f);
        node->setAnimation(0, "walk", true);
    } else {
        node->setAnimation(0, "idle", true);
    }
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

// Frames of update, handing the skeleton to the batcher and the frame's upload and draw calls;
// `beforeUpdate` runs ahead of each update.
template <typename BeforeUpdate>
void updateAndDraw(benchmark::State& state, const std::string& json, int warmUpFrames,
                   BeforeUpdate beforeUpdate) {
    eng::HeadlessGLView* view = sharedView();
    if (!view) {
        state.SkipWithError("no headless GL context");
        return;
    }
    std::vector<std::uint8_t> pixels(kPageSide * kPageSide * 4, 255);
    eng::Texture2D* texture = eng::Texture2D::createWithImage(
        eng::Image::createWithPixels(pixels, kPageSide, kPageSide, eng::Image::Format::RGBA8, false));
    texture->retain();
    eng::SkeletonAnimation* node = makeSkeleton(texture, json);
    eng::Renderer renderer;
    const auto frame = [&] {
        beforeUpdate(node);
        node->update(kFrame);
        renderer.beginFrame(view);
        node->visit(&renderer, eng::AffineTransform::IDENTITY);
        renderer.endFrame();
    };
    for (int i = 0; i < warmUpFrames; ++i) {
        frame();
    }
    const long before = bench::allocationCount();
    for (auto _ : state) {
        frame();
    }
    setAllocationCounter(state, before);
    state.counters["draws/frame"] = renderer.getLastFrameStats().drawCalls;
    state.counters["quads/frame"] = static_cast<double>(renderer.getLastFrameStats().quads);
    node->release();
    texture->release();
    eng::AutoreleasePool::drain();
}

// Update, the 30 quads handed to the batcher, and the frame's one upload and draw call.
void BM_UpdateAndDrawThirtyBoneSkeleton(benchmark::State& state) {
    updateAndDraw(state, thirtyBoneSkeleton(), 0, [](eng::SkeletonAnimation*) {});
}
BENCHMARK(BM_UpdateAndDrawThirtyBoneSkeleton);

// Switches between "walk" and "run" every second, so a quarter of the frames crossfade.
void switchGaitEverySecond(eng::SkeletonAnimation* node, int& frame) {
    constexpr int kFramesPerGait = 60;
    if (++frame % kFramesPerGait == 0) {
        node->setAnimation(0, (frame / kFramesPerGait) % 2 ? "run" : "walk", true);
    }
}

void BM_UpdateConstraintRig(benchmark::State& state) {
    eng::SkeletonAnimation* node = makeSkeleton(nullptr, constraintRig());
    int frame = 0;
    for (int i = 0; i < kWarmUpFrames * 2; ++i) {
        switchGaitEverySecond(node, frame);
        node->update(kFrame);
    }
    const long before = bench::allocationCount();
    for (auto _ : state) {
        switchGaitEverySecond(node, frame);
        node->update(kFrame);
        benchmark::DoNotOptimize(node->findBone("knee7")->getWorldX());
    }
    setAllocationCounter(state, before);
    node->release();
    eng::AutoreleasePool::drain();
}
BENCHMARK(BM_UpdateConstraintRig);

void BM_UpdateAndDrawConstraintRig(benchmark::State& state) {
    int frame = 0;
    updateAndDraw(state, constraintRig(), kWarmUpFrames * 2,
                  [&frame](eng::SkeletonAnimation* node) { switchGaitEverySecond(node, frame); });
}
BENCHMARK(BM_UpdateAndDrawConstraintRig);

} // namespace

BENCHMARK_MAIN();
