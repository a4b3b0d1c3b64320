// Frame time of a typical game screen: a full-screen background and 200 moving sprites from two
// atlases, drawn headless through the director at 640 x 960. The cases differ in how the sprites
// of the two atlases are ordered, which decides the draw calls a frame costs.

#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/Application.hpp"
#include "engine/render/GL.hpp"
#include "engine/render/HeadlessGLView.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kSprites = 200;
constexpr int kAtlasSide = 512;
constexpr int kCellSide = 64;
// 512 / 64 gives 8 cells in a row, so an atlas holds 64 different cells.
constexpr int kCellsPerRow = kAtlasSide / kCellSide;
constexpr float kFrameTime = 1.0f / 60.0f;

// Created on the first call and shared by the cases after that. The extra retain keeps the view
// alive for the whole run, independent of the autorelease pool.
eng::HeadlessGLView* view() {
    static eng::HeadlessGLView* shared = [] {
        eng::GLContextAttrs attributes;
        eng::HeadlessGLView* created = eng::HeadlessGLView::create({kWidth, kHeight}, attributes);
        created->retain();
        created->setDesignResolutionSize(kWidth, kHeight, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(created);
        return created;
    }();
    return shared;
}

// Round, soft-edged cells in the atlas's own hue.
eng::Texture2D* makeAtlas(std::uint8_t hue) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(kAtlasSide) * kAtlasSide * 4);
    for (int y = 0; y < kAtlasSide; ++y) {
        for (int x = 0; x < kAtlasSide; ++x) {
            const float dx = static_cast<float>(x % kCellSide) - 31.5f,
                        dy = static_cast<float>(y % kCellSide) - 31.5f;
            // Coverage is 1 up to 29 texels from the cell's centre and falls to 0 at 30, so a
            // texel at distance 29.5 gets 0.5 and an alpha of 127. The centre is 31.5 because a
            // cell's texels run from 0 to 63.
            const float inside = std::fmin(1.0f, std::fmax(0.0f, 30.0f - std::sqrt(dx * dx + dy * dy)));
            std::uint8_t* texel = &texels[(static_cast<std::size_t>(y) * kAtlasSide + x) * 4];
            texel[0] = hue;
            // Half of x stays within a byte, since x ends at 511.
            texel[1] = static_cast<std::uint8_t>(x / 2);
            texel[2] = static_cast<std::uint8_t>(255 - hue);
            texel[3] = static_cast<std::uint8_t>(255.0f * inside);
        }
    }
    return eng::Texture2D::createWithData(texels.data(), eng::Texture2D::PixelFormat::RGBA8888, kAtlasSide,
                                          kAtlasSide, false);
}

eng::Texture2D* makeBackground() {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* texel = &texels[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            // The row's share ends at 959 / 8 = 119, so red runs from 120 to 239 and green from
            // 200 down to 81 without leaving the byte range.
            texel[0] = static_cast<std::uint8_t>(120 + y / 8);
            texel[1] = static_cast<std::uint8_t>(200 - y / 8);
            texel[2] = static_cast<std::uint8_t>(x / 3);
        }
    }
    return eng::Texture2D::createWithData(texels.data(), eng::Texture2D::PixelFormat::RGB888, kWidth, kHeight,
                                          false);
}

// The index wraps after 64 cells. Index 75 becomes 11, which is column 3 of row 1 and so the
// rectangle at (192, 64).
eng::SpriteFrame* cell(eng::Texture2D* atlas, int index) {
    const int i = index % (kCellsPerRow * kCellsPerRow);
    return eng::SpriteFrame::createWithTexture(
        atlas, eng::Rect(static_cast<float>(i % kCellsPerRow * kCellSide),
                         static_cast<float>(i / kCellsPerRow * kCellSide), kCellSide, kCellSide));
}

// Runs one frame per iteration; `run` sprites in a row come from the same atlas.
void drawFrames(benchmark::State& state, int run) {
    eng::HeadlessGLView* headless = view();
    eng::Director* director = eng::Director::getInstance();
    eng::Texture2D* atlases[2] = {makeAtlas(230), makeAtlas(60)};
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::Sprite* background = eng::Sprite::createWithTexture(makeBackground());
    // Anchored at its corner, the 640 x 960 picture covers the design area from the origin.
    background->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    layer->addChild(background);
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        // Integer division picks the atlas: with a run of 10, sprites 0 to 9 use the first, 10 to
        // 19 the second, and so on in turn. The cell depends on i alone, so the cases differ in
        // atlas order and not in the shapes drawn.
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(cell(atlases[(i / run) % 2], i));
        // The multipliers share no factor with the screen's sides, which spreads the sprites
        // without repeating a column or a row. Sprite 20 lands at (100, 860), the same place in
        // each case.
        sprite->setPosition(static_cast<float>(i * 37 % kWidth), static_cast<float>(i * 91 % kHeight));
        layer->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->runWithScene(scene);
    // One frame is drawn before the clock starts, so the scene's first-frame work stays out of the
    // measurement.
    director->mainLoop(kFrameTime);

    int frame = 0;
    std::uint8_t pixel[4];
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            // Each sprite turns one degree a frame and its scale swings between 0.8 and 1.2,
            // offset by its index. This gives the engine a new transform to work out for each
            // sprite in each frame.
            sprites[i]->setRotation(static_cast<float>((frame + static_cast<int>(i)) % 360));
            sprites[i]->setScale(1.0f +
                                 0.2f * std::sin(static_cast<float>(frame + static_cast<int>(i)) * 0.1f));
        }
        director->mainLoop(kFrameTime);
        // Reading one pixel back makes GL finish the frame inside the iteration. Without it the
        // time could cover little more than queueing the commands. The view's framebuffer is bound
        // first so that the read comes from the target just drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, headless->getFramebuffer());
        glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
    }
    // These are the figures of the last frame, not sums over the iterations. The reference belongs
    // to the director's renderer, so both values are copied into the counters before the reset.
    const eng::Renderer::Stats& stats = director->getRenderer()->getLastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = static_cast<double>(stats.quads);
    director->reset();
}

// Sprites 0 to 99 use one atlas and 100 to 199 the other, a single change of atlas among the
// sprites.
void BM_FrameAtlasesGrouped(benchmark::State& state) {
    drawFrames(state, kSprites / 2);
}
// Twenty runs, so the atlas changes 19 times.
void BM_FrameAtlasesInRunsOf10(benchmark::State& state) {
    drawFrames(state, 10);
}
// Neighbouring sprites never share an atlas: 199 changes, the worst order for batching.
void BM_FrameAtlasesAlternating(benchmark::State& state) {
    drawFrames(state, 1);
}

BENCHMARK(BM_FrameAtlasesGrouped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAtlasesInRunsOf10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAtlasesAlternating)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
