// Sprite throughput of the engine's node path: N engine sprites of one 1024 x 1024 atlas on one
// layer of a running scene, drawn headless through the director, F timed frames.

#include "BenchRun.hpp"
#include "SpriteBenchScene.hpp"

#include "engine/render/GL.hpp"
#include "engine/render/HeadlessGLView.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <cstdio>

namespace {

// Builds one frame for each atlas cell and then the sprites, so sprites that repeat a cell share
// its frame. The returned vector holds plain pointers and does not itself keep the sprites alive.
std::vector<eng::Sprite*> createSprites(const bench::Options& options, eng::Texture2D* atlas,
                                        eng::Layer* layer) {
    // Straight alpha, blended as the comparison prescribes.
    const eng::BlendFunc blend(eng::BlendFactor::SrcAlpha, eng::BlendFactor::OneMinusSrcAlpha,
                               eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha);
    std::vector<eng::SpriteFrame*> frames;
    for (int cell = 0; cell < bench::kCellCount; ++cell) {
        // Cells are numbered row by row: the remainder gives the column and the integer division
        // the row. The cast comes after the arithmetic so that the division truncates; with 8
        // cells per row, cell 10 would sit in column 2 of row 1.
        const eng::Rect rect(static_cast<float>(cell % bench::kCellsPerRow * bench::kCellSide),
                             static_cast<float>(cell / bench::kCellsPerRow * bench::kCellSide),
                             bench::kCellSide, bench::kCellSide);
        frames.push_back(eng::SpriteFrame::createWithTexture(atlas, rect));
    }
    std::vector<eng::Sprite*> sprites;
    for (int i = 0; i < options.count; ++i) {
        eng::Sprite* sprite =
            eng::Sprite::createWithSpriteFrame(frames[static_cast<std::size_t>(i % bench::kCellCount)]);
        sprite->setBlendFunc(blend);
        layer->addChild(sprite);
        sprites.push_back(sprite);
    }
    return sprites;
}

// Copies each motion to the sprite with the same index, so motions must be at least as long as
// sprites. Motion y counts down from the top while node y counts up: with height 600, a motion at
// y = 100 puts its sprite at 500.
void place(const std::vector<bench::Motion>& motions, const std::vector<eng::Sprite*>& sprites,
           float height) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const bench::Motion& m = motions[i];
        sprites[i]->setPosition(m.x, height - m.y);
        sprites[i]->setRotation(m.angle);
        sprites[i]->setScale(m.scale);
    }
}

} // namespace

int main(int argc, char** argv) {
    bench::Options options;
    if (!bench::parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: engine_sprites N F [WxH]   (env: BENCH_QUAD=<px>, BENCH_DUMP=<file.ppm>)\n");
        return 2;
    }
    eng::HeadlessGLView* view = bench::openView("engine_sprites", options);
    if (!view) {
        return 1;
    }
    const eng::Size frameSize = view->getFrameSize();
    // The design size equals the frame size, so one scene unit covers one pixel and motion
    // positions can be used unscaled.
    view->setDesignResolutionSize(frameSize.width, frameSize.height, eng::ResolutionPolicy::EXACT_FIT);
    view->setClearColor(eng::Color4F(eng::Color4B(bench::kClearColor[0], bench::kClearColor[1],
                                                  bench::kClearColor[2], bench::kClearColor[3])));
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);

    const std::vector<std::uint8_t> texels = bench::atlasTexels();
    eng::Texture2D* atlas = eng::Texture2D::createWithData(
        texels.data(), eng::Texture2D::PixelFormat::RGBA8888, bench::kAtlasSide, bench::kAtlasSide, false);
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    const std::vector<eng::Sprite*> sprites = createSprites(options, atlas, layer);
    std::vector<bench::Motion> motions = bench::createMotions(options);
    director->runWithScene(scene);

    int frame = 0;
    std::uint8_t pixel[4];
    // The order matters: motions advance, the sprites take them over, then the director draws the
    // frame. Reading one pixel back makes GL finish the drawing, so the measured time covers the
    // rendering and not just the queuing of commands.
    auto runFrame = [&] {
        bench::advance(motions, options, frame++);
        place(motions, sprites, frameSize.height);
        director->mainLoop(bench::kFrameTime);
        // The read takes from whichever framebuffer is bound, so the view's own is bound again
        // after the main loop.
        glBindFramebuffer(GL_FRAMEBUFFER, view->getFramebuffer());
        glReadPixels(options.width / 2, options.height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    };
    const double elapsed = bench::timeFrames(runFrame, options.frames);

    // These figures describe the last frame drawn, so they are fetched after the timed run.
    const eng::Renderer::Stats& stats = director->getRenderer()->getLastFrameStats();
    std::fprintf(stderr, "# engine_sprites: draw_calls_per_frame=%u quads_per_frame=%zu\n", stats.drawCalls,
                 stats.quads);
    if (!options.dumpPath.empty()) {
        const eng::Image* last = eng::ScreenCapture::captureImage(view);
        if (!last ||
            !bench::writePpm(options.dumpPath, last->getWidth(), last->getHeight(), last->getData())) {
            // A failed dump is only reported; the timing is still printed and the exit code stays
            // 0.
            std::fprintf(stderr, "# engine_sprites: cannot write %s\n", options.dumpPath.c_str());
        }
    }
    // Elapsed time is in seconds: 600 frames in 3 s print fps=200.00 and ms_per_frame=5.000.
    std::printf("engine_sprites %d %d fps=%.2f ms_per_frame=%.3f\n", options.count, options.frames,
                options.frames / elapsed, elapsed * 1000.0 / options.frames);
    director->reset();
    return 0;
}
