// Cost of a thousand live particles: the simulation alone, the node's update plus its quads, and
// a whole headless frame through the director. Allocations are counted per frame.
#include "engine/base/AutoreleasePool.hpp"
#include "engine/particles/ParticleConfigReader.hpp"
#include "engine/particles/ParticleEmitter.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/platform/Value.hpp"
#include "engine/render/HeadlessGLView.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"

#include "AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 180 frames are three seconds of effect time, which lets the particle count build up before
// anything is measured.
constexpr int kWarmUpFrames = 180;
const char* const kEffect = "fountain.plist";

// `before` has to be read after the warm-up and right before the timed loop. The library divides
// the difference by the iterations: 600 allocations over 300 frames show as 2.
void setAllocationCounter(benchmark::State& state, long before) {
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}

eng::ParticleConfig readEffect() {
    // The search path stays set after the return, and the node cases depend on that to find the
    // effect by its bare name.
    eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_PARTICLE_FIXTURES});
    eng::Value root;
    eng::ParticleConfig config;
    eng::PlistReader::readFile(kEffect, root);
    eng::ParticleConfigReader::read(root, kEffect, config);
    return config;
}

// The view is made once and retained, so draining the pool between cases does not free it. A
// failed creation is remembered as null too, and both node cases then skip themselves.
eng::HeadlessGLView* sharedView() {
    static eng::HeadlessGLView* view = [] {
        eng::HeadlessGLView* created = eng::HeadlessGLView::create(eng::Size(640.0f, 960.0f));
        if (created) {
            created->retain();
            created->setDesignResolutionSize(640.0f, 960.0f, eng::ResolutionPolicy::SHOW_ALL);
        }
        return created;
    }();
    return view;
}

void BM_SimulateThousandParticles(benchmark::State& state) {
    // The emitter is driven directly, without a node or a GL view, so this case also runs where no
    // context can be made.
    eng::ParticleEmitter emitter(readEffect(), 1);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        emitter.update(kFrame, eng::Vec2::ZERO);
    }
    const long before = bench::allocationCount();
    for (auto _ : state) {
        emitter.update(kFrame, eng::Vec2::ZERO);
        benchmark::DoNotOptimize(emitter.getParticles().data());
    }
    setAllocationCounter(state, before);
    // Counted after the last frame, it shows how many particles the reported time really stands
    // for.
    state.counters["particles"] = static_cast<double>(emitter.getParticleCount());
}
BENCHMARK(BM_SimulateThousandParticles);

// The node's own work in a frame: its update and the quads it hands to the renderer.
void BM_UpdateAndWriteQuadsOfThousandParticles(benchmark::State& state) {
    if (!sharedView()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    // Called for the search path it sets; the configuration it returns is not needed, as the node
    // reads the effect itself.
    readEffect();
    eng::ParticleSystemQuad* system = eng::ParticleSystemQuad::create(kEffect);
    // This reference is the case's own and is given back by the release after the loop. The drain
    // that follows then clears what the pool still holds.
    system->retain();
    system->setPosition(320.0f, 200.0f);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        system->update(kFrame);
    }
    // Four vertices for each particle the system can hold, so 1000 particles need 4000. The buffer
    // is sized before the allocation count is taken and therefore does not show in the result.
    std::vector<eng::Vertex> quads(static_cast<std::size_t>(system->getTotalParticles()) * 4);
    const long before = bench::allocationCount();
    for (auto _ : state) {
        system->update(kFrame);
        system->writeQuads(quads.data(), system->getTotalParticles(), system->getNodeToWorldTransform());
        benchmark::DoNotOptimize(quads.data());
    }
    setAllocationCounter(state, before);
    state.counters["particles"] = static_cast<double>(system->getParticleCount());
    system->release();
    eng::AutoreleasePool::drain();
}
BENCHMARK(BM_UpdateAndWriteQuadsOfThousandParticles);

// A whole frame of a scene holding only the effect: scheduler, update, batching, upload and the
// draw call on Mesa's renderer.
void BM_HeadlessFrameOfThousandParticles(benchmark::State& state) {
    eng::HeadlessGLView* view = sharedView();
    if (!view) {
        state.SkipWithError("no headless GL context");
        return;
    }
    readEffect();
    eng::Director* director = eng::Director::getInstance();
    // The library may call this function several times while it settles on an iteration count, so
    // each call starts from a reset director and hands it the view again.
    director->reset();
    director->setOpenGLView(view);
    eng::Scene* scene = eng::Scene::create();
    eng::ParticleSystemQuad* system = eng::ParticleSystemQuad::create(kEffect);
    system->setPosition(320.0f, 200.0f);
    scene->addChild(system);
    director->runWithScene(scene);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        // The warm-up goes through the main loop, because here the director moves the particles
        // and the case never calls update itself.
        director->mainLoop(kFrame);
    }
    const long before = bench::allocationCount();
    for (auto _ : state) {
        director->mainLoop(kFrame);
    }
    setAllocationCounter(state, before);
    // This case holds no reference of its own to the system, so the count is read before the
    // director is reset.
    state.counters["particles"] = static_cast<double>(system->getParticleCount());
    director->reset();
}
BENCHMARK(BM_HeadlessFrameOfThousandParticles);

} // namespace

BENCHMARK_MAIN();
