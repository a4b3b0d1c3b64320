// Cost of the pictures the game writes and loads: a 640 x 960 frame encoded as PNG at each
// compression setting, and a straight-alpha atlas page premultiplied for upload. The frame is a game-like
// drawing (pastel gradient, flat round shapes with darker outlines and soft edges); `engine_picture_bench
// FILE.png` encodes a real frame instead.

#include "engine/base/AutoreleasePool.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PremultipliedAlpha.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kShapes = 40;

// Empty means the drawn frame. main sets it before the benchmarks run, because frame() looks at it
// once and keeps the resulting image.
std::string gPictureFile;

struct Disc {
    float x, y, radius;
    std::uint8_t r, g, b;
};

// The scatter comes from remainders instead of a random source, so each run encodes the same
// picture. Disc 10 has its centre at (190, 590), radius 110 and colour (220, 220, 180). The
// channels stay between 150 and 249 and fit a byte.
std::vector<Disc> scatteredDiscs() {
    std::vector<Disc> discs;
    for (int i = 0; i < kShapes; ++i) {
        discs.push_back(
            {static_cast<float>((i * 211) % kWidth), static_cast<float>((i * 347) % kHeight),
             30.0f + static_cast<float>((i * 53) % 90), static_cast<std::uint8_t>(150 + i * 7 % 100),
             static_cast<std::uint8_t>(170 + i * 13 % 80), static_cast<std::uint8_t>(160 + i * 29 % 90)});
    }
    return discs;
}

void paint(std::uint8_t* pixel, const Disc& disc, float distance) {
    const float outline = 4.0f;
    // Coverage fades over the last pixel of the radius. With radius 50, a pixel at distance 49.5
    // is half covered, and from 50 outwards nothing is painted.
    const float edge = std::clamp(disc.radius - distance, 0.0f, 1.0f);
    if (edge <= 0.0f) {
        return;
    }
    // The outline is the outermost 4 pixels of the disc, painted in the disc's own colour at 55
    // percent.
    const bool onOutline = distance > disc.radius - outline;
    const float shade = onOutline ? 0.55f : 1.0f;
    const std::uint8_t colour[3] = {disc.r, disc.g, disc.b};
    for (int c = 0; c < 3; ++c) {
        // Old and new colour are mixed by coverage, so the sum cannot pass 255. Alpha is left
        // alone and the frame stays opaque.
        pixel[c] = static_cast<std::uint8_t>(pixel[c] * (1.0f - edge) + colour[c] * shade * edge);
    }
}

std::vector<std::uint8_t> drawnFrame() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    const std::vector<Disc> discs = scatteredDiscs();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(200 + y * 40 / kHeight);
            pixel[1] = static_cast<std::uint8_t>(225 - y * 30 / kHeight);
            pixel[2] = 245;
            pixel[3] = 255;
            // Each disc is painted over the result of the ones before it, so where two overlap the
            // later one is on top.
            for (const Disc& disc : discs) {
                paint(pixel, disc,
                      std::hypot(static_cast<float>(x) - disc.x, static_cast<float>(y) - disc.y));
            }
        }
    }
    return pixels;
}

const eng::Image* frame() {
    static const eng::Image* shared = [] {
        eng::Image* image =
            gPictureFile.empty()
                ? eng::Image::createWithPixels(drawnFrame(), kWidth, kHeight, eng::Image::Format::RGBA8, true)
                : eng::Image::createWithFile(gPictureFile);
        if (image) {
            // The retain has to come before the drain below, which clears the temporaries of
            // drawing or loading and would otherwise take the image with them.
            image->retain();
        }
        eng::AutoreleasePool::drain();
        return image;
    }();
    return shared;
}

void encodeFrame(benchmark::State& state, eng::Image::PngCompression compression) {
    // The first call draws or loads the picture, so it is made here, outside the timed loop. A
    // file that cannot be loaded gives null and the case is skipped with an error.
    const eng::Image* image = frame();
    if (!image) {
        state.SkipWithError("no picture to encode");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = image->encodePng(false, compression).size();
        benchmark::DoNotOptimize(bytes);
    }
    // Size of the last encoded file. It belongs beside the time, since the settings trade one for
    // the other.
    state.counters["KiB"] = static_cast<double>(bytes) / 1024.0;
}
// The captured names tell the two results apart, as encodeFrame/small and encodeFrame/fast.
BENCHMARK_CAPTURE(encodeFrame, small, eng::Image::PngCompression::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeFrame, fast, eng::Image::PngCompression::Fast)->Unit(benchmark::kMillisecond);

// A 1024 x 1024 atlas page, the largest the title loads: opaque, clear and soft-edged texels.
void BM_PremultiplyAtlasPage(benchmark::State& state) {
    constexpr int kSide = 1024;
    std::vector<std::uint8_t> straight(static_cast<std::size_t>(kSide) * kSide * 4);
    for (std::size_t i = 0; i < straight.size(); ++i) {
        // The cast keeps the low byte, so the first texel is 0, 131, 6, 137. i / 4096 grows by one
        // per row of 1024 texels, which shifts the pattern and brings alphas of both 0 and 255
        // into the page.
        straight[i] = static_cast<std::uint8_t>(i * 131 + i / 4096);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::premultipliedRgba(straight).data());
    }
    // One iteration handles 4 MiB, and from this the library reports a throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(straight.size()));
}
BENCHMARK(BM_PremultiplyAtlasPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Initialize removes the flags it knows from argv, so what is left after the program's name is
    // the optional picture file.
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: engine_picture_bench [benchmark flags] [FRAME.png]\n");
        return 1;
    }
    if (argc == 2) {
        gPictureFile = argv[1];
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
